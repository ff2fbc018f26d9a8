/*
 * Runs the complete art scene in a window on a virtual display and works it with mouse and
 * keyboard events. The GuiUser finds items on the screen and moves the pointer there, and the User
 * presses, drags, types and takes pictures. Results are read from the scene's objects, from the
 * GUI's items, from saved files and from the pixels of the window. The pointer is parked in open
 * space between steps, because what lies under it decides which menu opens and whether a press
 * paints.
 */
#include "GuiUser.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
namespace fs = std::filesystem;

const fs::path userData = "data/Quenvara/UserData";
const osg::Vec2f openSpace(760, 160), strokeStart(520, 400);

/// The art studio as a user has it: a real window, worked through the X server alone.
class StudioWindow : public Test {
protected:
    // Looked up by its ID at each call, so the tests hold no reference to it across the loading of
    // a scene.
    korvex::EnvironmentObject& area() { return *host.world.getScenePtr()->getEnvironmentObject(6062101); }
    unsigned pieces() { return area().getNumChildren() - furniture; }

    /// A level stroke through the middle of the window.
    void paint() {
        hand.moveTo(strokeStart);
        user.press();
        // Four steps of 60 pixels take the stroke from x = 520 to 760, and the tool sees positions
        // in between, not just the two ends.
        for (int step = 0; step < 4; ++step)
            user.moveBy(60, 0);
        user.release();
        hand.moveTo(openSpace);
    }

    void mainMenu(std::initializer_list<std::string_view> way) {
        // The right button opens the menu of whatever is under the pointer, so the way into the
        // main menu starts away from any stroke.
        hand.moveTo(openSpace);
        user.click(3);
        hand.choose(way);
    }

    /// How many pixels have the green of a new stroke, right of the panel and its colour picker.
    int strokePixels(const std::string& name) {
        const osg::ref_ptr picture = user.look(name);
        int count = 0;
        for (unsigned y = 300; y < 500; ++y) {
            for (unsigned x = 400; x < 900; ++x) {
                const osg::Vec4f colour = picture->getColor(x, y);
                // Green has to exceed both other channels by a quarter: (0.3, 0.8, 0.3) counts,
                // while a grey of any brightness does not. The comparison adds 0 or 1.
                count += colour.g() > colour.r() + 0.25F && colour.g() > colour.b() + 0.25F;
            }
        }
        return count;
    }

    // Members are built in this order and destroyed in reverse, so the display is there before the
    // host opens its window and until after it has closed.
    test::VirtualDisplay display;
    test::TestHost host{"data/scenes/art.xml"};
    test::User user{host};
    test::GuiUser hand{host, &user};
    // What the area holds before any work, which pieces() subtracts. It is declared after host
    // because area() reads the host's scene.
    const unsigned furniture = area().getNumChildren();
};

TEST_F(StudioWindow, WorkIsSavedLoadedAndExportedThroughTheMenus) {
    paint();
    const int painted = strokePixels("studio-stroke");
    ASSERT_GT(painted, 500);
    mainMenu({"Scene", "Save"});
    user.look("studio-menu");
    hand.click("qv_scene#001.xml");
    EXPECT_TRUE(hand.sees("Quenvara: Scene saved."));

    mainMenu({"Scene", "New", "newScene@Ctrl_FreeHandPainting"});
    EXPECT_EQ(strokePixels("studio-new"), 0);
    mainMenu({"Scene", "Load", "qv_scene#001.xml"});
    // Allows a twentieth either way: 1000 painted pixels may come back as 950 to 1050.
    EXPECT_NEAR(strokePixels("studio-loaded"), painted, painted / 20);

    mainMenu({"Scene", "Export", "Export to .obj"});
    // A line that starts with "f" is a face in the OBJ format, so surfaces were written and not
    // just points.
    EXPECT_THAT(test::readFile(userData / "QV-Scene.obj"), HasSubstr("\nf "));
    EXPECT_EQ(pieces(), 1U) << "no click on a menu has painted";
}

TEST_F(StudioWindow, ViewOptionsChangeWhatIsSeen) {
    paint();
    mainMenu({"View", "SwitchModeTrigger"});
    EXPECT_EQ(hand.gui().getLayoutString(), "FHP - Audience Mode");
    mainMenu({"View", "Switch to Author mode"});
    user.key("h");
    EXPECT_FALSE(hand.sees("Tool_Brush"));
    user.key("h");
    EXPECT_TRUE(hand.sees("Tool_Brush"));

    const int filled = strokePixels("studio-filled");
    mainMenu({"View", "SwitchRenderingMethod"});
    EXPECT_NE(strokePixels("studio-wire-frame"), filled);

    // The icon on the panel has to follow the rotation even when a menu entry starts it. The reset
    // then has to stop the rotation as well as undo it, or the orientation would not stay at zero.
    const auto& icon = dynamic_cast<APGUI::Icon&>(*hand.gui().getItembyName("AutorotationTrigger"));
    mainMenu({"View", "Start Auto-rotation"});
    EXPECT_EQ(icon.getState(), APGUI::Icon::running);
    EXPECT_FALSE(area().getOrientation().zeroRotation());
    hand.click("ResetQVArea");
    EXPECT_EQ(icon.getState(), APGUI::Icon::atRest);
    EXPECT_TRUE(area().getOrientation().zeroRotation());
}

TEST_F(StudioWindow, AreaIsGrabbedTurnedScaledAndPutBack) {
    const float depth = hand.gui().findOnScreen("DepthGauge").value().y();
    // Button 4 is the wheel turned up in X, and button 2 below is the middle one.
    user.click(4);
    EXPECT_LT(hand.gui().findOnScreen("DepthGauge").value().y(), depth);

    user.press(2);
    user.moveBy(100, 0);
    user.release(2);
    EXPECT_NEAR(area().getPosition().x(), 2.3, 0.1);

    // The keys are held down by one command and let go by another, so they stay down during the
    // drag.
    user.xdotool("keydown space keydown ctrl");
    user.moveBy(200, 0);
    user.xdotool("keyup ctrl keyup space");
    // 200 pixels make an eighth of a turn: the x of the turned Z axis is the sine of 45 degrees,
    // about 0.71.
    EXPECT_NEAR((area().getOrientation() * osg::Z_AXIS).x(), std::sqrt(0.5), 0.05);

    user.xdotool("keydown plus");
    user.xdotool("keyup plus");
    const float grown = area().getScale().x();
    EXPECT_GT(grown, 1);
    user.xdotool("keydown minus");
    user.xdotool("keyup minus");
    EXPECT_LT(area().getScale().x(), grown);

    user.key("Home");
    // An identity matrix covers the shift, the turn and the scale of the steps above at once.
    EXPECT_TRUE(area().getMatrix().isIdentity());
}

TEST_F(StudioWindow, ClickOnTheGuiNeverReachesATool) {
    hand.click("AutorotationFaster");
    // A press that starts on an icon stays with the GUI even when the button comes up over the
    // canvas, so it leaves no piece.
    hand.pointAt("Tool_Brush");
    user.press();
    hand.moveTo(strokeStart);
    user.release();
    user.click(3);
    hand.moveTo(openSpace);
    // This click in open space closes the menu that the right button opened, and it must not paint
    // either.
    user.click();
    EXPECT_FALSE(hand.sees("Scene"));
    EXPECT_EQ(pieces(), 0U);

    // Nor does a stroke that ends on an icon press it.
    user.press();
    hand.pointAt("Tool_Eraser");
    user.release();
    // The stroke began in open space, so it belongs to the brush and leaves its piece, and the
    // eraser is not chosen.
    EXPECT_EQ(pieces(), 1U);
    EXPECT_EQ(hand.gui().getCurrentTool(), "ToolBrush");
    user.key("Tab");
    EXPECT_EQ(hand.gui().getCurrentTool(), "ToolTongs");
}

TEST_F(StudioWindow, RightButtonOpensTheMenuOfWhatIsPointedAtEvenAfterAnEscape) {
    paint();
    mainMenu({"Scene"});
    user.key("Escape");
    // 120 pixels along is x = 640, the middle of the stroke from 520 to 760.
    hand.moveTo(strokeStart + osg::Vec2f(120, 0));
    user.click(3);
    EXPECT_FALSE(hand.sees("Scene"));
    hand.choose({"Color", "EvokeColorPicker@0"});
    // A hue of 0.02 is about 7 degrees, a red, so no pixel passes as green afterwards.
    hand.click("HSLColorPicker", {0.02F, 0.5F});
    user.look("studio-picker");
    hand.click("Done");
    hand.moveTo(openSpace);
    EXPECT_EQ(strokePixels("studio-recoloured"), 0);
    EXPECT_EQ(pieces(), 1U);
}

TEST_F(StudioWindow, EachTechniqueIsOneClickAwayAndShowsItsOwnPanel) {
    // The studio starts in free-hand painting, which therefore comes last: each click is a real
    // change of panel.
    const std::pair<std::string, const char*> techniques[] = {
        {"Ctrl_MotionVisualization", "MV - Author Mode"},
        {"Ctrl_Attractor", "Attractors"},
        {"Ctrl_PerlinLines", "PerlinLines"},
        {"Ctrl_StringSculptures", "SS - Advanced"},
        {"Ctrl_PolyhedraSculptures", "PolyhedraSculptures"},
        {"Ctrl_FreeHandPainting", "FHP - Author Mode"},
    };
    for (const auto& [controller, layout] : techniques) {
        hand.click("switchContext@" + controller);
        EXPECT_EQ(hand.gui().getLayoutString(), layout);
        user.look("studio-" + controller);
    }
}

TEST_F(StudioWindow, BackFromTheAudienceTheTechniquesOwnPanelShowsAgain) {
    hand.click("switchContext@Ctrl_StringSculptures");
    hand.click("Tool_Hook");
    // The pointer is parked here before both compared pictures, so neither its cursor nor a
    // highlighted icon makes them differ.
    hand.moveTo(openSpace);
    const osg::ref_ptr before = user.look("studio-strings-author");

    mainMenu({"View", "Switch to Audience mode"});
    hand.moveTo(openSpace);
    user.look("studio-strings-audience");
    EXPECT_FALSE(hand.sees("Tool_Hook"));

    mainMenu({"View", "Switch to Author mode"});
    hand.moveTo(openSpace);
    for (const char* icon : {"Tool_Hook", "Tool_Selector", "Tool_Rotation"})
        EXPECT_TRUE(hand.sees(icon)) << icon;
    EXPECT_EQ(hand.gui().getCurrentTool(), "ToolHook");
    EXPECT_LT(test::shareChanged(*before, *user.look("studio-strings-back")), 0.01);
}

TEST_F(StudioWindow, PanelAndKeysReachTheFilesAndSayWhatWentWrong) {
    // No quick save has been written yet, so the file is missing and the panel has to say so.
    hand.click("Scene_Quickload");
    EXPECT_TRUE(hand.sees("Quenvara plug-in: ERROR in loading file: 'data/Quenvara/UserData/Quicksave.xml'. "
                          "File doesn't exists"));
    // Saves the empty area before the stroke, so no pieces after F9 proves that the saved state
    // replaced the painted one.
    user.key("F5");
    paint();
    user.key("F9");
    EXPECT_EQ(pieces(), 0U);

    hand.click("LoadTemplate@Vase.obj");
    EXPECT_EQ(pieces(), 1U);
    // Well-formed XML without the expected node, so the import fails on the content and not on the
    // parsing.
    test::writeFile(userData / "modeller_scene_01.xml", "<Recording/>");
    hand.click("Import");
    EXPECT_TRUE(hand.sees("Import failed - 'Scene' node missing."));
    user.look("studio-messages");
}

} // namespace
