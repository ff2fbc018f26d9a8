/*
 * Checks attractors and Perlin lines by what is seen: a simulated user works the window on a
 * virtual display, and pictures of it are measured by the share of pixels of a certain colour or
 * of pixels that changed. Each threshold is set against a picture of the same view, empty or
 * unchanged, or against the share of the whole object. A click on a panel takes the pointer away,
 * so the tests move it back to the art before they go on.
 */
#include "Finders.h"
#include "GuiUser.h"
#include "attractors/PerlinLines.h"

#include <gtest/gtest.h>
#include <osgParticle/ParticleSystem>

namespace APQUENVARA {
namespace {

/// Only the art is that colourful, and the blue of the panels' chosen icons, which is not counted.
bool isVivid(const osg::Vec4f& colour) {
    // Pure red has a spread of 1 and counts. A panel blue such as (0.1, 0.5, 0.9) is spread widely
    // too, but rises from red over green to blue and is left out.
    const auto [least, most] = std::minmax({colour.r(), colour.g(), colour.b()});
    return most - least > 0.45f && !(colour.r() < colour.g() && colour.g() < colour.b());
}

class AttractorsWindow : public testing::Test {
protected:
    /// The share of the window that art covers.
    double artShown(const std::string& name) {
        // A picture taken while points are still being computed would show too little.
        studio.finishClouds();
        return test::shareOf(*user.look("attractors-" + name), isVivid);
    }

    const osg::Vec2f centre{640, 450};
    // The order matters: the display must exist before the studio opens its window, and both users
    // refer to the studio. Destruction runs the other way round.
    test::VirtualDisplay display;
    test::Studio studio;
    test::User user{studio};
    test::GuiUser gui{studio, &user};
};

TEST_F(AttractorsWindow, EverySystemIsSeenAndCanBeErased) {
    gui.click("switchContext@Ctrl_Attractor");
    gui.click("Tool_Eraser");
    gui.moveTo(centre + osg::Vec2f(0, 20));
    // The empty window stays below half of what each system has to show later.
    ASSERT_LT(artShown("empty"), 0.0005);
    for (const std::string system : {"Lorenz", "Lorenz84", "Rossler", "Pickover", "Ikeda", "Julia"}) {
        // The last from the main menu, the others from the panel.
        if (system == "Julia")
            gui.chooseAt(centre, {"create-submenu", system});
        else
            gui.click(system);
        // Brings the eraser back over the art, for the picture as well as for the click that
        // erases.
        gui.moveTo(centre + osg::Vec2f(0, 20));
        EXPECT_GT(artShown(system), 0.001) << system;
        user.click();
        // Stops on a failed erasure, because what is left would count towards the next system's
        // share.
        ASSERT_TRUE(studio.objects().empty()) << system;
    }
}

TEST_F(AttractorsWindow, TheSliceCutsWhileHeldAndTheWandShapes) {
    gui.click("switchContext@Ctrl_Attractor");
    gui.click("Julia");
    gui.click("Tool_Slice");
    gui.moveTo(centre);
    const double whole = artShown("whole");
    user.press();
    const double slice = artShown("slice");
    // A slice must be visible, yet much smaller than the whole. These limits are fractions of the
    // whole, so they do not depend on how large the object appears.
    EXPECT_GT(slice, whole / 50);
    EXPECT_LT(slice, whole / 4);
    user.release();
    EXPECT_NEAR(artShown("whole"), whole, whole / 50);

    gui.click("Tool_MagicWand");
    user.key("t");
    gui.click("precision", {0.25f, 0.5f});
    user.key("Escape");
    gui.moveTo(centre);
    // Taken before the drag, with the wand already chosen, so that the comparison shows mostly the
    // change of shape.
    const auto ball = user.look("attractors-ball");
    user.press();
    user.moveBy(-300, 0);
    user.release();
    EXPECT_GT(test::shareChanged(*ball, *user.look("attractors-shaped")), whole / 2);
}

TEST_F(AttractorsWindow, PerlinLinesTrailParticlesAndShowTheirGuides) {
    gui.click("switchContext@Ctrl_PerlinLines");
    gui.click("speed", {0.97f, 0.5f});
    gui.moveTo({400, 400});
    user.click();
    gui.click("start");
    gui.click("bounding");
    studio.frames(20);
    EXPECT_GT(artShown("lines"), 0.002);
    for (const auto* system : test::findAll<osgParticle::ParticleSystem>(studio.artArea()))
        EXPECT_GT(system->numParticles() - system->numDeadParticles(), 0);

    gui.click("Tool_Magnet");
    gui.moveTo({800, 350});
    user.click();
    gui.moveTo({500, 350});
    const auto guided = user.look("attractors-magnet");
    gui.click("bounding");
    EXPECT_GT(test::shareChanged(*guided, *user.look("attractors-unbounded")), 0.1);

    // The wand picks the first bundle where it shows, and leads it to the hand.
    const auto pointOf = [&](std::size_t bundle, std::optional<int> index = {}) {
        const LineBundle& lines = studio.object<PerlinLines>(bundle).bundle;
        return AreaPose::of(studio.artArea()).toWorld((*lines.curves().front())[index.value_or(lines.window()->head)]);
    };
    // The lines must stand still between working out a pixel and clicking there; they run on once
    // the wand has hold of one.
    gui.click("start/pause");
    gui.click("Tool_Wand");
    const LineBundle& first = studio.object<PerlinLines>().bundle;
    const int spacing = first.active().interpolationCount / 2; // Of the boxes to point at.
    // Rounds down to a box and goes two further, which is always past the tail. With a spacing of
    // 10 and a tail at 25 this gives (2 + 2) * 10 = 40.
    gui.moveTo(gui.pixelOf(pointOf(0, (first.window()->first / spacing + 2) * spacing)));
    user.click();
    gui.click("start/pause");
    gui.moveTo({700, 250});
    // Asks the sensors where the hand is now. It does not move again, so the goal holds for all
    // the frames below.
    const auto hand = studio.send("Wr#Ab|navigation::Sensors#SensorPosition", korvex::MessageInt{0});
    const osg::Vec3f goal = std::get<korvex::MessageVec3>(hand.value()).value;
    studio.frames(100);
    user.look("attractors-led");
    float farthest = 0;
    // After 100 frames to get there, the head has to stay near the hand for 50 more, so merely
    // passing by is not enough.
    for (int frame = 0; frame < 50; ++frame, studio.frames())
        farthest = std::max(farthest, (pointOf(0) - goal).length());
    EXPECT_LT(farthest, 2);
    // The other bundles must keep away, or the wand would have led more than the one it picked.
    for (std::size_t bundle = 1; bundle < studio.objects().size(); ++bundle)
        EXPECT_GT((pointOf(bundle) - goal).length(), 10) << bundle;
}

TEST_F(AttractorsWindow, TheSmokeShowsItsTexture) {
    // Point sprites on the particles' texture unit make every particle a flat grey square on Mesa's software
    // renderer, though the particles are quads.
    const auto isSmoke = [](const osg::Vec4f& colour) {
        return std::min({colour.r(), colour.g(), colour.b()}) > 0.85f;
    };
    gui.click("switchContext@Ctrl_PerlinLines");
    gui.moveTo(centre);
    // The view is brought nearer before the first picture, so that both pictures share it and
    // differ by the smoke.
    for (int nearer = 0; nearer < 30; ++nearer)
        user.click(5);
    const double clear = test::shareOf(*user.look("attractors-clear"), isSmoke);
    user.click();
    studio.frames(100);
    // What was bright already, without any smoke, is subtracted.
    EXPECT_GT(test::shareOf(*user.look("attractors-smoke"), isSmoke) - clear, 0.0005);
}

} // namespace
} // namespace APQUENVARA
