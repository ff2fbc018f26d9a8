/*
 * Plays the game in a real window on a virtual display, with mouse input from a simulated user,
 * and checks both the messages and the rendered pictures. Game time is moved on in leaps, because
 * drawing is too slow for steps of a sixtieth of a second. The display is created first in each
 * test, so it is destroyed last, after the window or process that uses it.
 */
#include "Desktop.h"
#include "Gallery.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
using test::Gallery;

// X numbers the mouse buttons 1 left, 2 middle, 3 right.
constexpr int rightButton = 3;

/// Drawing takes far longer than a game step, so the clock leaps.
void leap(Gallery& gallery, double seconds) {
    korvex::Timer::instance()->step(seconds);
    gallery.frames(1);
}

/// Brings the crosshair over the point as a player would: move, look, correct.
void steerTo(test::User& user, Gallery& gallery, const osg::Vec3f& point) {
    const korvex::AvatarView& view = gallery.world.getActualAvatarView();
    // The gap is cut to whole pixels and mouse travel need not match crosshair travel, so the
    // remaining distance is measured afresh each time. The point must be in view, because the
    // screen position is used unchecked.
    for (int correction = 0; correction < 4; ++correction) {
        const osg::Vec2f gap = *view.toScreen(point) - *view.toScreen(gallery.crosshair().getPosition());
        user.moveBy(static_cast<int>(gap.x()), static_cast<int>(gap.y()));
    }
}

/// The share of the square around the point, 60 pixels wide, that is the target's red.
double redAround(const osg::Image& picture, Gallery& gallery, const osg::Vec3f& point) {
    constexpr int side = 60;
    const osg::Vec2f corner = *gallery.world.getActualAvatarView().toScreen(point) - osg::Vec2f(side, side) / 2;
    int red = 0;
    for (int i = 0; i < side * side; ++i) {
        // Screen positions count from the top and the picture's rows from the bottom, hence the
        // subtraction from its height. The square must lie inside the picture, so the point needs
        // about 30 pixels to the edges.
        const osg::Vec4f colour = picture.getColor(corner.x() + i % side, picture.t() - corner.y() - i / side);
        red += colour.r() > 0.6f && colour.g() < 0.35f;
    }
    return static_cast<double>(red) / (side * side);
}

TEST(GameWindow, TheMouseStartsALevelAimsAndScores) {
    const test::VirtualDisplay display;
    Gallery gallery;
    test::User user(gallery);
    const osg::ref_ptr<osg::Image> waiting = user.look("game-start");
    const auto isLettering = [](const osg::Vec4f& c) { return c.r() == 1 && c.g() == 1 && c.b() == 1; };
    EXPECT_GT(test::shareOf(*waiting, isLettering), 0.002);

    // The left button must not start a level, so the invitation has to stay.
    user.click();
    EXPECT_THAT(gallery.message(), EndsWith("to begin."));
    user.click(rightButton);
    EXPECT_EQ(gallery.message(), "Level 1");
    // The first leap covers the countdown and the second gives the target time to stand up.
    leap(gallery, 3);
    leap(gallery, 0.4);
    // The earlier picture has no red at this place, so the red in the new one comes from the
    // target. A share of 0.25 is 900 of the 3600 pixels.
    EXPECT_EQ(redAround(*waiting, gallery, gallery.bullseye()), 0);
    EXPECT_GT(redAround(*user.look("game-target"), gallery, gallery.bullseye()), 0.25);

    steerTo(user, gallery, gallery.bullseye());
    // Pressed without letting go, to show that the press alone fires.
    user.press();
    EXPECT_THAT(gallery.status(), EndsWith("Score: 1"));
    user.look("game-hit");

    // Letting go is no shot, even with the crosshair on the next target.
    leap(gallery, 0.3);
    leap(gallery, 0.4);
    steerTo(user, gallery, gallery.bullseye());
    user.release();
    EXPECT_THAT(gallery.status(), EndsWith("Score: 1"));
    // This hit proves that the crosshair was on the target when the button was released, so the
    // unchanged score really meant no shot.
    user.click();
    EXPECT_THAT(gallery.status(), EndsWith("Score: 2"));

    // With the earlier leaps of 0.4, 0.3 and 0.4 seconds the level is now at least 21.1 seconds
    // old, past its 21.
    leap(gallery, 20);
    gallery.frames(1);
    EXPECT_THAT(gallery.message(), StartsWith("Score: 2\n"));
    user.look("game-result");
}

TEST(GameWindow, TheProgramQuitsWithStatusZero) {
    const test::VirtualDisplay display;
    const test::Sandbox sandbox;
    test::Process program({test::programPath("korvex"), "data/scenes/game.xml"});
    ASSERT_TRUE(test::eventually([&] {
        // Repeated until the program is gone, since input sent before its window is ready is lost.
        // The right click starts a level, so the program has to quit from a running game.
        display.xdotool("mousemove 600 400 click 3 key ctrl+q");
        return !program.isRunning();
    }));
    EXPECT_EQ(program.finish(), 0);
    EXPECT_EQ(program.output().err, "");
}

} // namespace
