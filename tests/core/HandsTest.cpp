/*
 * Drives a whole studio by the messages its input pins receive and checks what the hands do to the
 * art area, its objects and the tools. A test places the hand, sends button states or clicks, runs
 * frames and then reads matrices, highlights or visible cursors. Each test gets a new studio with
 * its fixture, while the steps inside a test build on one another. Points are row vectors, so the
 * innermost matrix is multiplied first.
 */
#include "Ball.h"
#include "IsAt.h"
#include "core/Utils.h"

#include <gui/Controller.h>

#include <gmock/gmock.h>

using namespace APQUENVARA;
using korvex::MessageBool;
using test::Ball;
using test::IsAt;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const osg::Quat quarterTurn(osg::PI_2, osg::Z_AXIS);
const osg::Vec3f nowhere(0, 8, 0);

struct Hands : testing::Test, test::Studio {
    void hold(const std::string& pin, bool down) { sendTo(pin, MessageBool{down}); }

    /// Carries the art area from one pose of the hand to another.
    void carryArea(const osg::Vec3f& from, const osg::Vec3f& to, const osg::Quat& turn = {}) {
        // The hand has to be in place before the button goes down, as the area is carried from the
        // pose it has then.
        moveTo(from);
        hold("Sensor_1_actionMain", true);
        moveTo(to, turn);
        hold("Sensor_1_actionMain", false);
    }

    // Scaling advances by frames while the pin is held, so count is the number of one-percent
    // steps.
    void scaleArea(const std::string& pin, int count) {
        hold(pin, true);
        frames(count);
        hold(pin, false);
    }

    // Adds one for each visible environment object below the pointer object and skips children of
    // other types. The loaded scene must have that pointer object, as the lookup's result is used
    // directly.
    static int shownCursors() {
        const osg::Group& pointer = *korvex::world().getScenePtr()->getEnvironmentObject(CursorParentObjectID);
        int count = 0;
        for (unsigned index = 0; index < pointer.getNumChildren(); ++index)
            if (const auto* cursor = dynamic_cast<const korvex::EnvironmentObject*>(pointer.getChild(index)))
                count += cursor->isVisible();
        return count;
    }
};

} // namespace

TEST_F(Hands, TheAreaTurnsAboutTheHandThatGrabsItAndTheHandsAreSeenFromThere) {
    // The area's origin lies (-2, 0, 0) from the hand. A quarter turn makes that (0, -2, 0), which
    // from the hand's new place (2, 1, 0) gives (2, -1, 0). The hand at (2, 3, 0) is then (0, 4,
    // 0) away, or (4, 0, 0) once turned back into the area.
    carryArea({2, 0, 0}, {2, 1, 0}, quarterTurn);
    moveTo({2, 3, 0});
    EXPECT_THAT(artArea().getPosition(), IsAt(2, -1, 0));
    EXPECT_THAT(environment().getSensor0Local().position, IsAt(4, 0, 0));

    // The reset acts on the release of the pin, not on the press.
    hold("ResetQVArea", true);
    EXPECT_FALSE(artArea().getMatrix().isIdentity());
    hold("ResetQVArea", false);
    EXPECT_TRUE(artArea().getMatrix().isIdentity());
}

TEST_F(Hands, ScalingGrowsByAPercentAFrameAboutTheHand) {
    moveTo({3, 0, 0});
    scaleArea("ScaleQVAreaIncrease", 10);
    frames(5);
    EXPECT_NEAR(artArea().getScale().y(), std::pow(1.01, 10), 1e-5);
    EXPECT_THAT(osg::Vec3f(3, 0, 0) * artArea().getMatrix(), IsAt(3, 0, 0));

    // Away from the origin, and both ways, the point under the hand stays under it.
    carryArea({3, 0, 0}, {1, 2, 0}, quarterTurn);
    for (const char* pin : {"ScaleQVAreaDecrease", "ScaleQVAreaIncrease"}) {
        SCOPED_TRACE(pin);
        const osg::Vec3f hand(2, 1, -1);
        moveTo(hand);
        const osg::Vec3f underTheHand = hand * osg::Matrix::inverse(artArea().getMatrix());
        scaleArea(pin, 20);
        EXPECT_THAT(underTheHand * artArea().getMatrix(), IsAt(hand));
    }

    // A percent less 12000 times over would come to about 1e-52, which is zero as a float. The
    // scale has to stay a normal number, or the area's matrix could no longer be inverted.
    scaleArea("ScaleQVAreaDecrease", 12000);
    EXPECT_TRUE(std::isnormal(artArea().getScale().x()));
}

TEST_F(Hands, AutoRotationFollowsTheClockButNotALongPause) {
    const auto angle = [] { return 2 * std::asin(artArea().getOrientation().y()); };
    // The steps add up to 3, and 60 frames at that speed turn by 0.3 radians, 0.005 a frame.
    for (const int step : {1, 1, 2, -1})
        sendTo("ChangeAutoRotationSpeed", korvex::MessageInt{step});
    hold("Autorotation", true);
    frames(60);
    EXPECT_NEAR(angle(), 0.3, 1e-9);
    // The clock jumps 40 seconds ahead, yet the next frame must not make up for them.
    korvex::Timer::instance()->step(40);
    frames();
    EXPECT_NEAR(angle(), 0.3, 1e-9);
    click("AutorotationTrigger");
    frames(10);
    EXPECT_NEAR(angle(), 0.3, 1e-9);
}

TEST_F(Hands, WhatIsPointedAtIsHighlightedUntilTheHandLeavesOrTheAreaIsReset) {
    const auto ball = Ball::addAt({});
    const osg::ref_ptr<korvex::EnvironmentObject> part = new korvex::EnvironmentObject;
    part->addChild(test::makeSphere());
    part->setPosition(4, 0, 0);
    ball->addEOChild(part.get());

    for (const osg::Vec3f& place : {osg::Vec3f(), osg::Vec3f(4, 0, 0)}) {
        moveTo(place);
        EXPECT_TRUE(ball->highlighted);
        moveTo(nowhere);
        EXPECT_FALSE(ball->highlighted);
    }

    click("Tool_Tongs");
    moveTo({});
    hand(1, nowhere);
    frames();
    EXPECT_TRUE(ball->highlighted) << "by the first hand";
    // Just the release is sent, and the highlight has to go at once, without a frame in between.
    hold("ResetQVArea", false);
    EXPECT_FALSE(ball->highlighted);
    frames();
    click("Tool_Brush");
    EXPECT_FALSE(ball->highlighted);
}

TEST_F(Hands, AnObjectsMenuKeepsItsObjectUntilTheClick) {
    const auto ball = Ball::addAt({});
    moveTo({});
    EXPECT_EQ(test::outline(*openMenu()), "bounce");
    moveTo(nowhere);
    const std::string longName(5000, 'x');
    // Slider texts leave the menu tied to the ball, while the plain text bounce is the click that
    // ends it, so again is not heard. The 5000 letters must arrive uncut.
    for (const std::string& text :
         {std::string("size;2"), longName + ";3", std::string("bounce"), std::string("again")})
        click(text);
    EXPECT_THAT(ball->heard, ElementsAre("size=2", longName + "=3", "bounce"));

    moveTo({});
    openMenu();
    // The test's own reference keeps the ball alive, so its list can still be read.
    artArea().removeEOChild(ball.get());
    click("size;4");
    click("bounce");
    EXPECT_EQ(ball->heard.size(), 3U) << "it is gone";
}

TEST_F(Hands, SelectionAndGuiComeBackWhenTheLastButtonIsReleased) {
    const auto ball = Ball::addAt({});
    click("Tool_Tongs");
    moveTo(nowhere);
    press();
    hold("Sensor_1_actionMain", true);
    hold("Sensor_1_actionMain", false);
    moveTo({});
    EXPECT_FALSE(ball->highlighted);
    EXPECT_FALSE(Utils::findGUIController()->isEnabled());

    release();
    frames();
    EXPECT_TRUE(ball->highlighted);
    EXPECT_TRUE(Utils::findGUIController()->isEnabled());
}

TEST_F(Hands, TheTongsCarryAnObjectWithTheHandWhereverTheAreaStands) {
    const auto ball = Ball::addAt({2, 0, 0});
    moveTo({});
    scaleArea("ScaleQVAreaIncrease", 30);
    carryArea({}, {1, 0, 0}, quarterTurn);
    const auto inWorld = [&](const osg::Vec3f& point) { return point * ball->getMatrix() * artArea().getMatrix(); };
    const osg::Vec3f grip = inWorld({0.5F, 0, 0});
    const osg::Vec3f centre = inWorld({});

    click("Tool_Tongs");
    moveTo(grip);
    press();
    moveTo({-3, 1, 2}, quarterTurn);
    release();
    moveTo(nowhere);
    EXPECT_THAT(inWorld({0.5F, 0, 0}), IsAt(-3, 1, 2));
    // The gripped point ends up at the hand, and the centre keeps its offset from that point,
    // turned as the hand was.
    EXPECT_THAT(inWorld({}), IsAt(osg::Vec3f(-3, 1, 2) + quarterTurn * (centre - grip)));

    EXPECT_EQ(test::captureOutput([&] { drag({nowhere, {}}); }).out, "Tongs tool - no object to manipulate.\n");
}

TEST_F(Hands, TongsAndEraserLeaveAloneWhatIsNoPieceOfArt) {
    const osg::ref_ptr<korvex::EnvironmentObject> prop = new korvex::EnvironmentObject;
    prop->addChild(test::makeSphere());
    artArea().addEOChild(prop.get());
    const auto ball = Ball::addAt({4, 0, 0});

    for (const char* tool : {"Tool_Tongs", "Tool_Eraser"}) {
        click(tool);
        EXPECT_THAT(test::captureOutput([&] { drag({{}, {1, 1, 1}}); }).err, HasSubstr(" PoA objects..."));
    }
    // Both drags went by (1, 1, 1), so an identity matrix shows that neither tool moved the prop.
    // The eraser is still chosen for the ball below.
    EXPECT_TRUE(prop->getMatrix().isIdentity());
    drag({{4, 0, 0}});
    EXPECT_EQ(ball->getState(), PoA::MarkedForRemoval);
}

TEST_F(Hands, AChangeUnderAHeldButtonEndsTheActionFirst) {
    // Scene_Quickload in the list needs a stored scene.
    save();
    for (const char* change :
         {"Tool_Brush", "switchContext@Ctrl_Attractor", "newScene@Ctrl_FreeHandPainting", "Scene_Quickload"}) {
        const auto ball = Ball::addAt({});
        click("switchContext@Ctrl_FreeHandPainting");
        click("Tool_Tongs");
        moveTo({});
        press();
        moveTo({1, 0, 0});
        click(change);
        moveTo({2, 0, 0});
        release();
        moveTo({3, 0, 0});
        // The ball stays where it was when the change came; neither the later moves nor the
        // release may reach it.
        EXPECT_THAT(ball->getPosition(), IsAt(1, 0, 0)) << change;
        artArea().removeEOChild(ball.get());
    }
}

TEST_F(Hands, OnlyTheCurrentTechniqueHasAToolOn) {
    const std::array techniques{"Ctrl_FreeHandPainting", "Ctrl_MotionVisualization", "Ctrl_Attractor",
                                "Ctrl_PerlinLines",      "Ctrl_StringSculptures",    "Ctrl_PolyhedraSculptures"};
    for (const char* command : {"switchContext@", "newScene@"})
        for (const std::string technique : techniques) {
            click(command + technique);
            EXPECT_EQ(shownCursors(), 1) << command << technique;
            hold("SwitchTool", true);
            EXPECT_EQ(shownCursors(), 1) << command << technique;
        }
}

TEST_F(Hands, AColourForATechniqueThatHasNoneIsReported) {
    click("switchContext@Ctrl_Attractor");
    EXPECT_THAT(test::captureOutput([&] {
                    sendTo("Colour", korvex::MessageVec4{{1, 0, 0, 1}});
                }).err,
                HasSubstr("The method or operation is not implemented."));
}
