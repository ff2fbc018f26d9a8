/*
 * Runs the physics on two level hoops, one strung below the other, and measures how they fall,
 * swing, stretch and come back. A click starts the simulation, frames advance it, and a second
 * click stops it and puts the hoops back. Expected values come from simple mechanics, with
 * tolerances for the solver. Other tests check which menus, tools and panels work while it runs,
 * and that erasing or clearing leaves no joints behind.
 */
#include "SculptureStudio.h"

#include "core/Utils.h"

#include <gmock/gmock.h>
#include <gui/Controller.h>

using namespace APQUENVARA;
using namespace testing;

namespace {

constexpr float groundLevel = -4.95F;

struct Simulation : Test, test::SculptureStudio {
    /// Two level hoops, one strung under the other.
    Simulation() {
        // Both hoops exist before this body runs, although they are declared further down. The
        // order of the sectors makes the upper hoop the first end of each string.
        addSector(upper);
        addSector(lower);
    }

    static std::string layout() { return Utils::findGUIController()->getLayoutString(); }

    /// The most that a string is longer than it was, as a share of that length.
    static float stretchSince(const std::vector<float>& before) {
        const std::vector<float> now = stringLengths();
        // Starting from 0, shortened strings count as no stretch. A string that grows from 2 to
        // 2.1 gives 0.05.
        float most = 0;
        for (std::size_t i = 0; i < before.size(); ++i)
            most = std::max(most, now.at(i) / before[i] - 1);
        return most;
    }

    Hoop& upper = addHoop({0, 6, 0}, level);
    Hoop& lower = addHoop({0, 4, 0}, level);
};

} // namespace

TEST_F(Simulation, AfterALongPauseHoopsFallAtGAndComeToRestOnTheGround) {
    // An hour goes by before the start, and the simulation must not try to catch up on it.
    korvex::Timer::instance()->step(3600);
    click("simulation");
    // A frame shows the step that the frame before it began.
    frames(31);
    // The 31 frames show 30 steps, which is half a second at 60 steps a second: 9.81 * 0.25 / 2 is
    // a fall of about 1.23.
    EXPECT_NEAR(6 - upper.getPosition().y(), 9.81 * 0.5 * 0.5 / 2, 0.02);
    EXPECT_NEAR(upper.getPosition().z(), -0.5, 1e-3);

    korvex::Timer::instance()->step(3600);
    frames(2);
    EXPECT_GT(upper.getPosition().y(), 3.5);
    frames(300);
    EXPECT_NEAR(lower.getPosition().y(), groundLevel + lower.getDiameter(), 0.03);
}

TEST_F(Simulation, ASculptureSwingsFromItsHookWhereverTheArtAreaStands) {
    // The second pose moves, turns and shrinks the art area, so the same limits must hold under
    // all three changes.
    const AreaPose areas[] = {{}, {{2, 3, -1}, osg::Quat(0.6, osg::Vec3f(1, 2, 1)), {0.6F, 0.6F, 0.6F}}};
    hangHook(upper, 0);
    for (const AreaPose& area : areas) {
        area.applyTo(artArea());
        const std::vector<osg::Vec3f> atRest = strings();
        const std::vector<float> lengths = stringLengths();
        const osg::Vec3f pivot = pointOf(upper, 0);
        const osg::Vec3f farSide = pointOf(upper, pointCount / 2);

        click("PlaybackPlayPauseIcon");
        EXPECT_EQ(layout(), "SS - Simulation");
        // One joint for each of the 40 strings and one for the hook.
        EXPECT_EQ(physx().getJointCount(), 41);
        frames(2);
        EXPECT_LT((pointOf(upper, pointCount / 2) - farSide).length(), 0.05);
        for (int frame = 0; frame < 60; ++frame) {
            frames();
            ASSERT_LT((pointOf(upper, 0) - pivot).length(), 0.02);
            ASSERT_LT(stretchSince(lengths), 0.01);
        }
        EXPECT_LT(pointOf(upper, pointCount / 2).y(), farSide.y() - 1);

        click("PlaybackPlayPauseIcon");
        frames(2);
        EXPECT_EQ(layout(), "SS - Advanced");
        // Compared exactly: stopping has to restore the poses from before the start, not merely
        // come close. The next pose relies on it.
        EXPECT_EQ(strings(), atRest);
    }
}

TEST_F(Simulation, SpringyStringsGive) {
    for (const std::size_t point : {10, 40, 70})
        hangHook(upper, point);
    const std::vector<float> lengths = stringLengths();
    click("springiness;1000");
    click("damper;500");
    click("simulation");
    // Gives the springs time to settle. The load of about 14813 newtons on 40 springs of 1000
    // stretches them by 0.37, a share of 0.185 of their length of 2.
    frames(240);
    // The lower hoop is 50 spheres of 30.2 kg, on 40 springs 2 long.
    EXPECT_NEAR(stretchSince(lengths), 50 * 30.2 * 9.81 / (40 * 1000) / 2, 0.03);
}

TEST_F(Simulation, TheTongsCarryABodyAndWhatHangsFromIt) {
    click("simulation");
    const osg::Vec3f grip = pointOf(upper, 30);
    hand(0, grip);
    press();
    // The hand covers 3 units in steps of 0.025, slowly enough for the lower hoop to follow on its
    // strings.
    for (int frame = 0; frame <= 120; ++frame)
        moveTo(grip + osg::X_AXIS * (frame / 40.0F));
    release();
    frames(2);
    EXPECT_NEAR(upper.getPosition().x(), 3, 0.2);
    EXPECT_NEAR(upper.getPosition().y(), 6, 0.2);
    EXPECT_LT((lower.getPosition() - upper.getPosition()).length(), 2.3);
}

TEST_F(Simulation, AHoopPaintedMeanwhileFallsOnceItIsDoneAndReturnsOnStopping) {
    click("simulation");
    click("Tool_Brush_Round_2");
    moveTo({6, 5, 0});
    press();
    const osg::Vec3f frozen = upper.getPosition();
    for (const float x : {6.F, 7.F, 8.F})
        moveTo({x, 5, 0});
    // While the brush is pressed the other hoops stand still.
    EXPECT_EQ(upper.getPosition(), frozen);
    release();
    frames(30);
    // A painted hoop's position starts at the origin wherever its points are, so half a second of
    // falling takes it below -1.
    EXPECT_LT(object(2).getPosition().y(), -1);
    click("simulation");
    EXPECT_EQ(object(2).getPosition(), osg::Vec3f());
}

TEST_F(Simulation, HooksAndSettingsAreLockedButHoopsCanGo) {
    hangHook(upper, 0);
    click("simulation");
    // Sent straight to the hook, past the menu, so the hook itself has to refuse while the
    // simulation runs.
    hooks()[0]->GUIItemClicked("delete");
    moveTo(pointOf(lower, 30));
    EXPECT_EQ(test::outline(*openMenu()), "(disabled)");
    click("disabled");
    click("Tool_Hook");
    clickTool("deleteAll");
    frames();
    EXPECT_THAT(hooks(), SizeIs(1));

    click("Tool_Eraser");
    drag({pointOf(lower, 30)});
    EXPECT_THAT(objects(), SizeIs(1));
    // The 40 strings went with the lower hoop, and the hook's joint is left.
    EXPECT_EQ(physx().getJointCount(), 1);
    // The world ends with a step under way.
}

TEST_F(Simulation, ClearingEndsItWithoutTakingAnotherTechniquesPanel) {
    hangHook(upper, 0);
    click("simulation");
    frames(3);
    click("switchContext@Ctrl_FreeHandPainting");
    const std::string paintingLayout = layout();
    environment().clearArtwork();
    frames(3);
    // Ending the simulation would normally bring back a sculpture panel, but the painting
    // technique is now in front and must keep its own.
    EXPECT_EQ(layout(), paintingLayout);
    EXPECT_FALSE(physx().isSimulating());
    EXPECT_EQ(physx().getJointCount(), 0);
    EXPECT_THAT(hooks(), IsEmpty());
}

TEST_F(Simulation, TheAudienceSetsItSwingingFromItsOwnPanelAndKeepsThatPanel) {
    hangHook(upper, 0);
    click("SwitchModeTrigger");
    click("PlaybackPlayPauseIcon");
    frames(3);
    EXPECT_TRUE(physx().isSimulating());
    EXPECT_EQ(layout(), "FHP - Audience Mode");
    click("SwitchModeTrigger");
    // The simulation is still running, so leaving the audience mode leads to its panel and not to
    // the advanced one.
    EXPECT_EQ(layout(), "SS - Simulation");
}

TEST_F(Simulation, WithoutAPhysicsSceneItSaysSoAndDoesNotStart) {
    physx().release();
    EXPECT_THAT(test::captureOutput([&] { click("simulation"); }).err, HasSubstr("no physics scene"));
    frames(10);
    EXPECT_EQ(layout(), "SS - Advanced");
    EXPECT_EQ(upper.getPosition(), osg::Vec3f(0, 6, 0));
}
