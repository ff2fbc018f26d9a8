/*
 * Checks what the plugin offers to a host, how its environment starts from very small scenes, and
 * some helper functions. bareScene and controller put the scene texts together. These are loaded
 * into a fresh host inside the test, or by a separate korvex-replay process where start-up is
 * meant to fail, and the error output is then searched for the expected lines. The helper tests
 * call their functions directly.
 */
#include "Studio.h"
#include "core/ArtWorkFolder.h"
#include "core/Menus.h"
#include "core/Utils.h"
#include "core/colorGradient.h"

#include <os/SharedLibrary.h>

#include <gmock/gmock.h>

using namespace APQUENVARA;
using testing::HasSubstr;

namespace {

/// Just the environment: no GUI, no hands, no pointer objects.
std::string bareScene(const std::string& parameters) {
    return "<Scene><Object ID='6062101'><Ability Plugin='Quenvara' Name='QVEnvironment'><Parameters>" + parameters +
           "</Parameters></Ability></Object></Scene>";
}

std::string controller(const std::string& name) {
    return "<Controller><Name>" + name + "</Name></Controller>";
}

} // namespace

TEST(Plugin, MakesEveryAbilityItListsAndThePolyhedraController) {
    test::TestHost host;
    const os::SharedLibrary library(os::SharedLibrary::platformFolder() / "libkorvexAP_Quenvara.so");
    std::vector<std::string> names;
    // The list is an array of C strings that ends with a null pointer.
    for (const char* const* name = library.find<const char* const*()>("getAbilityList")(); *name; ++name)
        names.emplace_back(*name);
    // Hosts read the list in order, and the polyhedra controller stays off it although it can be made.
    ASSERT_THAT(names, testing::ElementsAre("QVEnvironment", "Ctrl_FreeHandPainting", "Ctrl_MotionVisualization",
                                            "Ctrl_Attractor", "Ctrl_PerlinLines", "Ctrl_StringSculptures", "ToolBrush",
                                            "ToolEraser", "ToolHook", "ToolMagicWand", "ToolMagnet", "ToolRotation",
                                            "ToolSelector", "ToolSlice", "ToolTongs", "ToolPSBrush", "ToolPSSelector",
                                            "ToolKnife"));
    names.emplace_back("Ctrl_PolyhedraSculptures");

    korvex::PluginManager& plugins = *host.world.getPluginManagerPtr();
    for (const std::string& name : names) {
        const auto ability = plugins.getAbilityInstance("Quenvara", name);
        ASSERT_TRUE(ability) << name;
        EXPECT_EQ(ability->getPluginName() + "::" + ability->getAbilityName(), "Quenvara::" + name);
    }
    const auto polyhedra = plugins.getAbilityInstance("Quenvara", "Ctrl_PolyhedraSculptures");
    EXPECT_EQ(dynamic_cast<Controller&>(*polyhedra).getType(), 6);
    // Names have to match exactly: an empty one, another case, a trailing space or an unknown name
    // yields nothing.
    for (const char* name : {"", "toolbrush", "ToolBrush ", "PLNestTool"})
        EXPECT_FALSE(plugins.getAbilityInstance("Quenvara", name)) << name;
    EXPECT_FALSE(library.find<korvex::Ability*(const char*)>("getAbilityInstance")(nullptr));
}

TEST(StartUp, WithoutAControllerTheProgramSaysWhyAndFails) {
    const test::Sandbox sandbox;
    test::writeFile("script", "frames 2\n");
    // The first scene has no controllers node. The second names two real abilities that do not
    // serve as controllers, one of them the environment itself, which inside itself has no
    // controllers to start with.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "Loading failed - Controllers node missing. \nExiting KORVEX\n"},
        {"<Controllers>" + controller("ToolBrush") + controller("QVEnvironment") + "</Controllers>",
         "Unable to create ability: 'QVEnvironment'. Initialization failed!\n"
         "No _controllers defined in Quenvara ability parameters.\nExiting KORVEX\n"
         "Unknown type of controller: ''\nLoading Controllers failed. Exiting KORVEX\n"},
    };
    for (const auto& [parameters, said] : cases) {
        test::writeFile("scene.xml", bareScene(parameters));
        // Failure ends the program with status 1, so it runs as a process of its own, where its
        // exit cannot take the tests along.
        test::Process program({test::programPath("korvex-replay"), "scene.xml", "script"});
        EXPECT_EQ(program.finish(), 1);
        EXPECT_THAT(program.output().err, HasSubstr(said));
    }
}

TEST(StartUp, TheNamedControllerIsCurrentElseTheFirst) {
    const std::string two = controller("Ctrl_Attractor") + controller("Nonsense") + controller("Ctrl_PerlinLines");
    // Ctrl_StringSculptures is a real controller but not among those listed, so the first one
    // takes over. In the other case the unknown name in the middle must not keep Ctrl_PerlinLines
    // from loading.
    for (const auto& [named, current] :
         {std::pair{"Ctrl_PerlinLines", "Ctrl_PerlinLines"}, std::pair{"Ctrl_StringSculptures", "Ctrl_Attractor"}}) {
        test::TestHost host;
        const test::Output output = test::captureOutput([&] {
            host.loadSceneText(bareScene("<Controllers>" + two + "<DefaultController>" + named +
                                         "</DefaultController></Controllers>"));
        });
        EXPECT_EQ(test::Studio::controller().getAbilityName(), current);
        // The message must appear exactly when the named controller is not the current one. The
        // std::string makes this a comparison of texts rather than of addresses.
        EXPECT_EQ(output.err.find("Default controller was not found. Ctrl_Attractor was set as default.") !=
                      output.err.npos,
                  std::string(named) != current);
    }
}

TEST(StartUp, ASceneWithoutGuiHandsOrPointersOnlyGivesErrorLines) {
    for (const char* name : {"Ctrl_FreeHandPainting", "Ctrl_MotionVisualization", "Ctrl_Attractor", "Ctrl_PerlinLines",
                             "Ctrl_StringSculptures", "Ctrl_PolyhedraSculptures"}) {
        test::TestHost host;
        const test::Output output = test::captureOutput([&] {
            host.loadSceneText(bareScene("<Controllers>" + controller(name) + "</Controllers>"));
            host.frames();
            // Each round presses and releases with the current tool before it switches to the
            // next, so that the absent objects are missed by one tool after another.
            for (int tool = 0; tool < 6; ++tool)
                for (const char* pin : {"SwitchGUIVisibility", "Sensor_0_actionMain", "SwitchTool"})
                    for (const bool value : {true, false}) {
                        host.send(test::Studio::address + '#' + pin, korvex::MessageBool{value});
                        host.frames();
                    }
        });
        EXPECT_THAT(output.err, HasSubstr("The scene has no pointer object 1100002.")) << name;
        EXPECT_THAT(output.err, HasSubstr("GUI Controller ability doesn't exist.\n  Wrong XML scene definition?\n"));
        EXPECT_THAT(output.err, HasSubstr("answer for request 'SelectedObjectID' not received."));
    }
}

TEST(Helpers, TheNextSceneNameFollowsTheHighestNumber) {
    // The highest number decides, not the last name or the count of files. A leading ~ does not
    // hide a file, and fewer than three digits still count, but letters and negative numbers do
    // not. The result is padded to three digits and grows to four after 999.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{}, "001"},
        {{"qv_scene#007.xml", "qv_scene#001.xml", "other.xml"}, "008"},
        {{"~qv_scene#012.xml", "qv_scene#3.xml", "qv_scene#x.xml", "qv_scene#-40.xml"}, "013"},
        {{"qv_scene#999.xml"}, "1000"},
    };
    for (const auto& [names, number] : cases)
        EXPECT_EQ(getNextSceneName(names), "qv_scene#" + number + ".xml");
}

TEST(Helpers, AnIntervalMayWrapAround) {
    EXPECT_TRUE(Utils::isBetween(0.2, 0.2, 0.8));
    EXPECT_FALSE(Utils::isBetween(0.9, 0.2, 0.8));
    // A lower bound above the upper one makes the interval wrap: it runs from 0.8 up and on again
    // to 0.2, so 0.9 is inside and 0.5 is not.
    EXPECT_TRUE(Utils::isBetween(0.9, 0.8, 0.2));
    EXPECT_FALSE(Utils::isBetween(0.5, 0.8, 0.2));
    // A wrapped interval tested as "not between 0.2 and 0.8" would let NaN in.
    EXPECT_FALSE(Utils::isBetween(NAN, 0.8, 0.2));
}

TEST(Helpers, AGradientBlendsNeighboursAndRefusesWhatIsOutside) {
    const colorGradient gradient{{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}};
    // The three colours stand at 0, 0.5 and 1, so 0.25 is half red and half green. At 1 there is
    // no next neighbour left to blend with.
    EXPECT_EQ(gradient.getColor(0.25), osg::Vec4f(0.5F, 0.5F, 0, 1));
    EXPECT_EQ(gradient.getColor(1), osg::Vec4f(0, 0, 1, 1));
    for (const double outside : {-0.1, 1.1, std::nan("")})
        EXPECT_THAT(test::captureOutput([&] { EXPECT_EQ(gradient.getColor(outside), osg::Vec4f(0, 0, 0, 1)); }).err,
                    HasSubstr("Only values in range"));
}

TEST(Helpers, APointIsProjectedAlongTheLineOfSight) {
    korvex::World world;
    world.getActualAvatarView().position = {0, 0, 10};
    const osg::ref_ptr<korvex::EnvironmentObject> node = new korvex::EnvironmentObject;
    const osg::Plane plane(0, 0, 1, 0);
    const auto project = [&] { return Utils::projectOnPlane({1, 2, 5}, plane, node.get()); };
    EXPECT_THAT(test::captureOutput(project).err, HasSubstr("No transform node parents..."));

    world.getScenePtr()->addEnvironmentObject(node.get());
    node->setPosition(1, 0, -5);
    node->setScale(2, 2, 2);
    // Point and eye are in world coordinates, plane and result in the node's. The plane lies at
    // world z = -5, where the line from (0, 0, 10) through (1, 2, 5) arrives at (3, 6, -5). In the
    // node that is ((3 - 1) / 2, 6 / 2, 0) = (1, 3, 0).
    EXPECT_LT((project() - osg::Vec3f(1, 3, 0)).length(), 1e-5F);
    // At 11 the plane is behind the eye, and at -100 it is 22 times as far away as the point. Both
    // give the zero vector.
    for (const float outOfReach : {11.0F, -100.0F}) {
        node->setPosition(1, 0, outOfReach);
        EXPECT_EQ(project(), osg::Vec3f());
    }
}

TEST(Helpers, SliderTextsAreReadLenientlyAndOnlyTrueRepeatsAreDropped) {
    EXPECT_FALSE(parseSliderMove("plain"));
    EXPECT_EQ(parseSliderMove("size;0.5;7"), (SliderMove{"size", 0.5F}));
    // An empty name is kept, and a value that is missing, not a number or too large for a float
    // becomes 0.
    for (const char* text : {";", ";x", ";nan", ";1e99"})
        EXPECT_EQ(parseSliderMove(text), (SliderMove{"", 0})) << text;

    SliderFilter filter;
    EXPECT_TRUE(filter.hasValueChanged("a", 1));
    EXPECT_FALSE(filter.hasValueChanged("a", 1));
    EXPECT_TRUE(filter.hasValueChanged("b", 1));
}
