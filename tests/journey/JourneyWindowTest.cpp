// A first visit to the studio, by mouse and keys alone: every technique and every tool, then a save, a new start, a
// load and the exports. Set KORVEX_PICTURES to a folder to see each step.

#include "GuiUser.h"
#include "Studio.h"
#include "attractors/PerlinLines.h"
#include "strings/HookList.h"

#include <gmock/gmock.h>

using namespace APQUENVARA;
using test::Studio;

namespace {

/// Places in the window, in pixels.
using Path = std::vector<osg::Vec2f>;

Path spiral(const osg::Vec2f& centre, float fromRadius, float toRadius, float turns) {
    constexpr int steps = 14;
    Path path;
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        const float angle = share * turns * 2 * osg::PIf;
        path.push_back(centre + osg::Vec2f(std::cos(angle), -std::sin(angle)) * std::lerp(fromRadius, toRadius, share));
    }
    return path;
}

/// The program from its start to its end.
struct Visit : korvex::Replay {
    struct Start {
        explicit Start(Replay& host) { host.loadScene("data/scenes/art.xml"); }
    } start{*this};
    test::User user{*this};
    test::GuiUser gui{*this, &user};

    /// The work's objects as a file would hold them.
    static std::string work() {
        korvex::XmlDocument document("Work");
        for (int type = 1; type <= ControllerType::PolyhedraSculptures; ++type)
            if (type != ControllerType::PerlinLines)
                Studio::environment().getControllerByType(type)->save(document.root());
        return document.toString();
    }

    /// Takes a tool from the panel, and drags it along a path where it must change the work.
    void use(const std::string& tool, const Path& path) {
        gui.click(tool);
        const std::string before = work();
        gui.drag(path);
        EXPECT_NE(work(), before) << Studio::controller().getCaption() << ": " << tool;
    }
};

const osg::Vec2f middle(640, 469);
const osg::Vec2f nothingThere(700, 100);

void paint(Visit& visit) {
    visit.gui.click("PaintColour", {0.06F, 0.35F});
    const Path shell = spiral({400, 220}, 15, 90, 1.4F);
    visit.use("Tool_Brush", shell);
    visit.use("Tool_Tongs", {shell[7], shell[7] + osg::Vec2f(-10, 20)});
    const Path slip{{560, 200}, {600, 220}, {640, 200}};
    visit.use("Tool_Brush", slip);
    visit.use("Tool_Eraser", {slip[1]});
    visit.user.look("journey-1-painting");

    visit.gui.click("switchContext@Ctrl_MotionVisualization");
    visit.use("Tool_Brush", {{560, 170}, {620, 130}, {690, 170}, {760, 130}});
    visit.user.look("journey-2-motion");
}

void shapeAnAttractor(Visit& visit) {
    visit.gui.click("switchContext@Ctrl_Attractor");
    visit.gui.click("Julia");
    visit.use("Tool_MagicWand", {middle, middle + osg::Vec2f(120, 0)});

    visit.gui.click("Tool_Slice");
    visit.gui.moveTo(middle);
    const osg::ref_ptr<osg::Image> whole = visit.user.look("journey-3-attractor");
    visit.user.press();
    // The spiral, which lies well above the hand, is sliced away.
    const auto isOrange = [](const osg::Vec4f& colour) { return colour.r() > colour.b() + 0.4F; };
    EXPECT_LT(test::shareOf(*visit.user.look("journey-3-slice"), isOrange), test::shareOf(*whole, isOrange) - 0.002);
    visit.user.release();

    visit.use("Tool_Eraser", {middle});
    visit.gui.click("Lorenz");
    visit.use("Tool_Tongs", {middle, {1050, 330}});
}

void steerPerlinLines(Visit& visit) {
    visit.gui.click("switchContext@Ctrl_PerlinLines");
    visit.gui.click("speed", {0.95F, 0.5F});
    visit.gui.drag({middle});
    ASSERT_EQ(Studio::objects().size(), 1U);
    const Steering& steering = Studio::object<PerlinLines>().bundle.steering;
    visit.frames(10);

    visit.gui.click("Tool_Magnet");
    visit.gui.drag({middle});
    EXPECT_TRUE(steering.placedMagnet);
    visit.user.look("journey-4-lines");

    visit.gui.click("start/pause");
    visit.gui.click("Tool_Wand");
    const osg::Vec3f head = Studio::object().getChild(0)->getBound().center();
    visit.gui.drag({visit.gui.pixelOf(head)});
    EXPECT_TRUE(steering.target);
}

void stringASculpture(Visit& visit) {
    visit.gui.click("switchContext@Ctrl_StringSculptures");
    const Path bow = spiral({380, 560}, 90, 90, 0.5F);
    const Path keel = spiral({380, 600}, -70, -70, 0.5F);
    visit.use("Tool_Brush_Round_2", bow);
    visit.use("Tool_Brush_Round_2", keel);
    for (const Path& hoop : {bow, keel})
        visit.use("Tool_Selector", {hoop[1], hoop[7], hoop[13]});
    visit.use("Tool_Rotation", {keel[7], keel[7] + osg::Vec2f(8, 0)});

    visit.gui.click("Tool_Hook");
    visit.gui.drag({bow[7]});
    EXPECT_EQ(HookList::getInstance().getHooks().size(), 1U);
    const std::string atRest = Visit::work();
    visit.gui.click("PlaybackPlayPauseIcon");
    visit.user.look("journey-5-strings");
    visit.gui.click("PlaybackPlayPauseIcon");
    EXPECT_EQ(Visit::work(), atRest);
}

void carveAPolyhedron(Visit& visit) {
    visit.gui.click("switchContext@Ctrl_PolyhedraSculptures");
    visit.gui.chooseAt(nothingThere, {"Create new Sculpture ...", "Dodecahedron"});
    const osg::Vec2f face = middle + osg::Vec2f(0, 10);
    const auto on = [&](float x, float y) { return face + osg::Vec2f(x, -y); };
    visit.use("Tool_Brush", {on(30, 0), on(95, 25), on(150, 65), on(215, 80), on(280, 55)});
    visit.use("Tool_Knife", {on(225, 135), on(262, 0)});
    visit.use("Tool_Magnet", {on(150, 65), on(140, 110)});
    visit.gui.chooseAt(face, {"Show / Hide ...", "Component Symmetries ...", "Whole Sculpture"});
    visit.use("Tool_SymmetrySelector", {face});
    visit.gui.click("ResetFacePlaneSymmetries");
    visit.use("Tool_Tongs", {face, on(110, 0)});
    visit.user.look("journey-6-polyhedra");
}

} // namespace

TEST(JourneyWindow, AWorkOfAllTechniquesIsMadeSavedGotBackAndExported) {
    const test::Sandbox sandbox;
    const test::VirtualDisplay display;
    std::string made;
    {
        Visit visit;
        for (const auto step : {paint, shapeAnAttractor, steerPerlinLines, stringASculpture, carveAPolyhedron})
            step(visit);
        visit.gui.chooseAt(nothingThere, {"Scene", "Save", "qv_scene#001.xml"});
        made = Visit::work();
        visit.user.key("ctrl+q");
        EXPECT_EQ(visit.world.getExitStatus(), 0);
    }

    Visit visit;
    visit.gui.chooseAt(nothingThere, {"Scene", "Load", "qv_scene#001.xml"});
    EXPECT_EQ(Visit::work(), made);
    visit.user.look("journey-7-loaded");
    for (const std::string format : {"3ds", "obj", "fbx", "stl"}) {
        visit.gui.chooseAt(nothingThere, {"Scene", "Export", "Export to ." + format});
        EXPECT_GT(test::readFile(Studio::userData + "QV-Scene." + format).size(), 100'000U) << format;
    }
}
