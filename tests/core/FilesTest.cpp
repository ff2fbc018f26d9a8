/*
 * Works the studio through its menu commands, messages and files on disk, and checks menus, panel
 * layouts, saved text, printed messages and the art area's pose. The fixture removes the user data
 * folder before each of its tests, so a file found there was written by the test or by the studio
 * during it. Where messages matter, output is captured around the action that should cause them.
 * The last test does without the fixture, because it has to change the scene's files before they
 * are loaded.
 */
#include "Ball.h"
#include "IsAt.h"
#include "core/ArtWorkFolder.h"
#include "core/Menus.h"
#include "core/Utils.h"

#include <osg/PolygonMode>

#include <gmock/gmock.h>
#include <gui/Controller.h>

using namespace APQUENVARA;
using test::captureOutput;
using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

namespace {

std::string artWork(const std::string& parameters) {
    return "<Quenvara><QV-Parameters>" + parameters + "</QV-Parameters><Contexts/></Quenvara>";
}

struct Files : testing::Test, test::Studio {
    Files() { fs::remove_all(userData); }

    void paint() { drag({{0, 0, 0}, {1, 1, 0}, {2, 0, 1}}); }
    void choose(const std::string& item) {
        // Puts the hand well off the stroke that paint leaves near the origin. A missing entry
        // fails the test but ends just this function, so the click is left out and the caller goes
        // on.
        moveTo({0, 8, 0});
        ASSERT_TRUE(test::findEntry(*openMenu(), item)) << item;
        click(item);
    }
};

} // namespace

TEST_F(Files, TheMainMenuShowsThePresentState) {
    EXPECT_THAT(test::outline(*openMenu()), HasSubstr("LoadSubMenu(dummy) SaveSubMenu(SaveArtWork@qv_scene#001.xml)"));
    click("AutorotationTrigger");
    // The last name makes folder.xml a folder, so neither it nor notes.txt may be offered.
    for (const char* name : {"~demo.xml", "qv_scene#007.xml", "notes.txt", "folder.xml/file"})
        test::writeFile(userData + name, "");

    const auto menu = openMenu();
    const auto forEachTechnique = [](const std::string& command) {
        std::string items;
        for (const char* name : {"FreeHandPainting", "MotionVisualization", "Attractor", "PerlinLines",
                                 "StringSculptures", "PolyhedraSculptures"})
            items += (items.empty() ? "" : " ") + command + "@Ctrl_" + name;
        return items;
    };
    // The new name offered for saving is one above the highest number found, 7 + 1 = 8, although
    // lower ones are free. The file with a tilde can be loaded but is not offered for saving.
    EXPECT_EQ(test::outline(*menu),
              "PoASubMenu(dummy ClearAllPoAs) dummy SceneSubMenu(NewSubMenu(" + forEachTechnique("newScene") +
                  ") LoadSubMenu(LoadArtWork@qv_scene#007.xml LoadArtWork@~demo.xml) "
                  "SaveSubMenu(SaveArtWork@qv_scene#008.xml SaveArtWork@qv_scene#007.xml) "
                  "ExportSubMenu(ExportToFile3ds ExportToFileObj ExportToFileFbx ExportToFileStl)) "
                  "ViewSubMenu(AutorotationTrigger SwitchRenderingMethod CastShadowsTrigger SwitchModeTrigger) "
                  "ContextSubMenu(" +
                  forEachTechnique("switchContext") + ")");
    EXPECT_EQ(test::findEntry(*menu, "LoadArtWork@~demo.xml")->caption, "demo.xml");
    EXPECT_EQ(test::findEntry(*menu, "AutorotationTrigger")->caption, "Stop Auto-rotation");
    EXPECT_EQ(dynamic_cast<const korvexUtils::MenuItem&>(*test::findEntry(*menu, "switchContext@Ctrl_FreeHandPainting"))
                  .colour,
              MenuColour::current);
}

TEST_F(Files, TheViewOptionsGoRound) {
    const osg::Group& root = *world.getScenePtr()->getRoot();
    const unsigned plain = root.getNumChildren();
    const auto& layouts = recordValues<std::string>(address + "#SwitchLayout");
    using Mode = osg::PolygonMode;
    // Each round throws both switches. The drawing goes through three states and the mode through
    // two, so the third round ends with the audience's layout again.
    for (const auto& [mode, overlays] : {std::pair{Mode::LINE, 0U}, {Mode::FILL, 1U}, {Mode::FILL, 0U}}) {
        choose("SwitchRenderingMethod");
        choose("SwitchModeTrigger");
        const auto* attribute = artArea().getStateSet()->getAttribute(osg::StateAttribute::POLYGONMODE);
        EXPECT_EQ(dynamic_cast<const Mode&>(*attribute).getMode(Mode::FRONT), mode);
        EXPECT_EQ(root.getNumChildren(), plain + overlays);
    }
    EXPECT_THAT(layouts, testing::ElementsAre("FHP - Audience Mode", "FHP - Author Mode", "FHP - Audience Mode"));
}

TEST_F(Files, BackFromTheAudienceTheAuthorHasTheTechniquesOwnPanel) {
    const auto& layouts = recordValues<std::string>(address + "#SwitchLayout");
    std::vector<std::string> expected;
    for (const auto& [technique, panel] : {std::pair{"Ctrl_MotionVisualization", "MV - Author Mode"},
                                           {"Ctrl_Attractor", "Attractors"},
                                           {"Ctrl_PerlinLines", "PerlinLines"},
                                           {"Ctrl_StringSculptures", "SS - Advanced"},
                                           {"Ctrl_PolyhedraSculptures", "PolyhedraSculptures"}}) {
        choose(std::string("switchContext@") + technique);
        choose("SwitchModeTrigger");
        choose("SwitchModeTrigger");
        // Two messages for each technique: switching to it sends no layout message of its own.
        expected.insert(expected.end(), {"FHP - Audience Mode", panel});
        EXPECT_EQ(Utils::findGUIController()->getLayoutString(), panel);
    }
    EXPECT_EQ(layouts, expected);
}

TEST_F(Files, PuttingATechniqueOnEndsTheAudienceMode) {
    save();
    const auto& layouts = recordValues<std::string>(address + "#SwitchLayout");
    // The second command names the technique that is already on, which must end the audience mode
    // too.
    for (const char* command : {"switchContext@Ctrl_StringSculptures", "switchContext@Ctrl_StringSculptures",
                                "newScene@Ctrl_Attractor", "Scene_Quickload"}) {
        choose("SwitchModeTrigger");
        ASSERT_EQ(test::findEntry(*openMenu(), "SwitchModeTrigger")->caption, "Switch to Author mode");
        click(command);
        EXPECT_NE(Utils::findGUIController()->getLayoutString(), "FHP - Audience Mode") << command;
        EXPECT_EQ(test::findEntry(*openMenu(), "SwitchModeTrigger")->caption, "Switch to Audience mode") << command;
    }
    EXPECT_EQ(layouts, std::vector<std::string>(4, "FHP - Audience Mode"));
}

TEST_F(Files, TheAudienceHidesAndGetsBackItsOwnPanel) {
    choose("switchContext@Ctrl_Attractor");
    choose("SwitchModeTrigger");
    for (const char* shown : {"Empty", "FHP - Audience Mode", "Empty"}) {
        sendTo("SwitchGUIVisibility", korvex::MessageBool{true});
        EXPECT_EQ(Utils::findGUIController()->getLayoutString(), shown);
    }
    choose("SwitchModeTrigger");
    EXPECT_EQ(Utils::findGUIController()->getLayoutString(), "Attractors");
}

TEST_F(Files, AFileBringsBackTimeTechniqueAndPose) {
    // The quaternion has length 1, as 0.36 + 0.64 = 1, so it can come back from a save unchanged.
    const std::string parameters = "<DefaultContext>Ctrl_Attractor</DefaultContext>"
                                   "<QVArea-Position>1 2.5 -3</QVArea-Position>"
                                   "<QVArea-Rotation>0 0.6 0 0.8</QVArea-Rotation><QVArea-Scale>2 2 2</QVArea-Scale>";
    paint();
    Controller& painting = controller();
    load(artWork("<ArtTime>100</ArtTime>" + parameters));
    frames(29);

    EXPECT_TRUE(painting.getPoAs().empty());
    EXPECT_FALSE(painting.isTurnedOn());
    EXPECT_TRUE(controller().isTurnedOn());
    EXPECT_THAT(save(), HasSubstr(artWork("<ArtTime>100.5</ArtTime>" + parameters)));
}

TEST_F(Files, AnImportedPoseIsShownAtOnceAndTheNextGrabGoesOnFromIt) {
    test::writeFile(userData + "modeller_scene_01.xml", "<Modeller><Scene><QVArea-Position>5 0 0</QVArea-Position>"
                                                        "<QVArea-Scale>2 2 2</QVArea-Scale></Scene></Modeller>");
    sendTo("Import", korvex::MessageBool{true});
    // Reads the matrix afresh on each call. With scale 2 and position 5, the point at 1 on the x
    // axis appears at 1 * 2 + 5 = 7.
    const auto shown = [&](const osg::Vec3f& point) { return point * artArea().getMatrix(); };
    EXPECT_THAT(shown({0, 0, 0}), test::IsAt(5, 0, 0));
    EXPECT_THAT(shown({1, 0, 0}), test::IsAt(7, 0, 0));

    moveTo({1, 1, 0});
    sendTo("Sensor_1_actionMain", korvex::MessageBool{true});
    // The hand moves by 0.1 while the button is held, so both points must move by 0.1 from where
    // the import put them; a grab that went on from the earlier pose would throw them back.
    moveTo({1.1F, 1, 0});
    sendTo("Sensor_1_actionMain", korvex::MessageBool{false});
    EXPECT_THAT(shown({0, 0, 0}), test::IsAt(5.1, 0, 0));
    EXPECT_THAT(shown({1, 0, 0}), test::IsAt(7.1, 0, 0));
}

TEST_F(Files, AFileMayBeCalledAnything) {
    paint();
    // These names hold characters with a meaning in commands, @ before an argument and ; before a
    // slider's value, and the byte FF, which valid UTF-8 never contains.
    for (const std::string name :
         {"qv_scene#001.xml", "a;b.xml", "LoadArtWork newScene@x.xml", "\xC5\xBE\xFF%20.xml"}) {
        // The menu offers existing files to save over, so an empty one is made first for choose to
        // find.
        test::writeFile(userData + name, "");
        choose("SaveArtWork@" + name);
        choose("newScene@Ctrl_FreeHandPainting");
        ASSERT_TRUE(objects().empty());
        choose("LoadArtWork@" + name);
        ASSERT_EQ(objects().size(), 1U) << name;
    }
}

TEST_F(Files, ARefusedFileLeavesTheWorkAsItWas) {
    paint();
    const PoA* stroke = &object();
    const std::string recording = "modeller_scene_01.xml";
    const std::vector<std::array<std::string, 3>> cases{
        {"Quicksave.xml", "", "ERROR in loading file: 'data/Quenvara/UserData/Quicksave.xml'. File doesn't exists"},
        {"Quicksave.xml", "<Quenvara>\n<QV-Para", "Quicksave.xml:2: "},
        {"Quicksave.xml", "<Quenvara><Contexts/></Quenvara>", "   Loading failed - 'QV-Parameters' node missing. \n"},
        {"Quicksave.xml", "<Quenvara><QV-Parameters/></Quenvara>", "   Loading failed - 'Contexts' node missing. \n"},
        {recording, "", "ERROR in importing file: 'data/Quenvara/UserData/modeller_scene_01.xml'. File doesn't exists"},
        {recording, "<a", recording + ":1: "},
        {recording, "<a/>", "   Import failed - 'Scene' node missing. \n"},
    };
    for (const auto& [name, text, said] : cases) {
        if (!text.empty())
            test::writeFile(userData + name, text);
        const test::Output output = captureOutput(
            [&] { name == recording ? sendTo("Import", korvex::MessageBool{false}) : click("Scene_Quickload"); });
        EXPECT_THAT(output.err, HasSubstr(said));
        ASSERT_EQ(objects().size(), 1U) << said;
        EXPECT_EQ(&object(), stroke);
        EXPECT_TRUE(controller().isTurnedOn());
    }
}

TEST_F(Files, OddParametersAreReportedAndTheStudioStaysUsable) {
    // None of these scales can be undone: 0 has no inverse, nan is no number, and 1 / 1e-42
    // exceeds the largest float, about 3.4e38. Four zeros likewise describe no rotation, so the
    // pose must stay as it was.
    for (const std::string scale : {"0 0 0", "1 nan 1", "1e-42 1 1"}) {
        const test::Output output = captureOutput([&] {
            load(artWork("<DefaultContext>Ctrl_Clay</DefaultContext><QVArea-Scale>" + scale + "</QVArea-Scale>" +
                         "<QVArea-Rotation>0 0 0 0</QVArea-Rotation>"));
        });
        EXPECT_THAT(output.err, HasSubstr("Unknown type of controller: 'Ctrl_Clay'"));
        EXPECT_THAT(output.err, HasSubstr("QVArea-Scale"));
        EXPECT_TRUE(artArea().getMatrix().isIdentity());
        EXPECT_TRUE(controller().isTurnedOn());
    }
    test::writeFile(userData + "modeller_scene_01.xml", "<Modeller><Scene/></Modeller>");
    sendTo("Import", korvex::MessageBool{true});
    EXPECT_TRUE(controller().isTurnedOn());
}

TEST_F(Files, AFailedSaveOrExportSaysSoAndClaimsNoSuccess) {
    paint();
    // Possible because the fixture has removed the folder; a plain file of that name makes opening
    // anything below it fail.
    test::writeFile("data/Quenvara/UserData", "a file in the folder's place");
    const test::Output output = captureOutput([&] {
        click("Scene_Quicksave");
        click("ExportToFileStl");
    });
    EXPECT_THAT(output.err, HasSubstr("data/Quenvara/UserData/Quicksave.xml: Not a directory"));
    EXPECT_THAT(output.err, HasSubstr("...export failed!"));
    EXPECT_THAT(output.out, Not(testing::AnyOf(HasSubstr("saved"), HasSubstr("done"))));
}

TEST_F(Files, ArgumentsCannotLeadOutOfTheirFolder) {
    test::writeFile("data/Quenvara/outside.xml", artWork(""));
    // A path through UserData/.. leads nowhere unless UserData exists; without the folder the
    // commands would fail for that reason alone.
    fs::create_directories(userData);
    paint();
    const unsigned children = artArea().getNumChildren();
    for (const char* command : {"SaveArtWork@../outside.xml", "LoadArtWork@../outside.xml", "SaveArtWork@",
                                "SaveArtWork", "LoadTemplate@../Models/Pointer0.osg", "newScene"})
        EXPECT_THAT(captureOutput([&] { click(command); }).err, HasSubstr("processMenuCommand - ")) << command;
    EXPECT_EQ(test::readFile("data/Quenvara/outside.xml"), artWork(""));
    EXPECT_EQ(artArea().getNumChildren(), children);
}

TEST_F(Files, ATemplateIsOnlyAGuideAndOutlastsTheWork) {
    const unsigned children = artArea().getNumChildren();
    EXPECT_THAT(captureOutput([&] { click("LoadTemplate@None.obj"); }).err,
                HasSubstr("Template can't be loaded from file: data/Quenvara/Templates/None.obj"));
    click("LoadTemplate@Vase.obj");
    click("newScene@Ctrl_FreeHandPainting");
    ASSERT_EQ(artArea().getNumChildren(), children + 1);
    EXPECT_EQ(world.getScenePtr()->pick({0, 0, 24}, artArea().getChild(children)->getBound().center()), 0U);
}

TEST_F(Files, EachPeriodSavesOnceEvenWhenAFrameJumpsOverIt) {
    const auto savesAfter = [&](double seconds) {
        korvex::Timer::instance()->step(seconds);
        const std::string printed = captureOutput([&] { frames(3); }).out;
        // One save prints three lines, so a third of the line count is the number of saves.
        return std::ranges::count(printed, '\n') / 3;
    };
    paint();
    // With a period of 120 seconds, 118 is too early, 123 is past the first, 223 is short of the
    // next, and 1223 has jumped over several yet must give one save.
    EXPECT_EQ(savesAfter(118), 0);
    EXPECT_EQ(savesAfter(5), 1);
    EXPECT_EQ(savesAfter(100), 0);
    EXPECT_EQ(savesAfter(1000), 1);

    const std::vector<std::string> names = listFiles(autoSaveFolder, ".xml");
    ASSERT_FALSE(names.empty());
    EXPECT_THAT(names[0], testing::MatchesRegex("QV_autosave_.._.._....__.._.._..\\.xml"));
    load(test::readFile(autoSaveFolder + names[0]));
    EXPECT_EQ(objects().size(), 1U);
}

TEST(AutoSave, APeriodOfZeroOrLessTurnsItOff) {
    for (const std::string period : {"0", "-5"}) {
        test::TestHost host;
        std::string studio = test::readFile("data/scenes/parts/studio.xml");
        // The text found begins with the bracket, so the three digits start one character later.
        // The new period has to be in the file before loadScene reads it.
        test::writeFile("data/scenes/parts/studio.xml", studio.replace(studio.find(">120<") + 1, 3, period));
        host.loadScene("data/scenes/art.xml");
        // Long enough, since a period of 0 or less taken at its word would be due in every frame.
        host.frames(600);
        EXPECT_TRUE(fs::is_empty(autoSaveFolder));
    }
}
