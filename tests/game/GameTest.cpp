/*
 * Plays the game through button, hand and mouse messages and judges it by the scene graph: texts,
 * visibility, positions and tilt. Gallery runs 60 frames to the second of game time, so the tests
 * can name exact moments. Most tests enter a level with startLevel(), which stops half a second
 * after the countdown of three seconds. Checks made at half seconds stay clear of the moments when
 * the clock or the prompt changes. The last tests cover a failed start, the plugin's exported
 * functions and a replay in a process of its own.
 */
#include "Gallery.h"

#include <os/SharedLibrary.h>

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace testing;
using test::Gallery;

const std::string pressStart = "Press RIGHT BUTTON or BUTTON A\n";
/// On the wall, where no target ever is.
const osg::Vec3f besideTheTargets(8.5f, 5.5f, -10);
// The x positions at which the sliding target turns round.
constexpr float leftTurn = -5.95525f, rightTurn = 4.97466f;

std::string statusLine(int time, int score) {
    return "Time: " + std::to_string(time) + " Score: " + std::to_string(score);
}

/// In quarter turns: 0 lying, 1 upright.
double tiltOf(const korvex::EnvironmentObject& object) {
    // For a turn about the x axis alone, x and w are the sine and cosine of half the angle. At 45
    // degrees atan2 gives 22.5, doubled 45, which is 0.5 quarter turns.
    return 2 * std::atan2(object.getOrientation().x(), object.getOrientation().w()) / osg::PI_2;
}

MATCHER_P(IsAt, place, "") {
    return (arg.getPosition() - place).length() < 1e-4f;
}

void expectCountdown(Gallery& gallery, int level, int score) {
    gallery.press("Start");
    // The prompts are read 0.5, 1.5 and 2.5 seconds after the button. On return 3.5 seconds have
    // passed, so the level is half a second old, as after startLevel().
    gallery.pass(0.5);
    for (const std::string& prompt :
         {"Level " + std::to_string(level), std::string("Ready!!!"), std::string("Go!!!")}) {
        EXPECT_EQ(gallery.message(), prompt);
        EXPECT_EQ(gallery.status(), statusLine(21, score));
        EXPECT_FALSE(gallery.target().isVisible());
        gallery.pass(1);
    }
    EXPECT_EQ(gallery.message(), "");
}

TEST(Game, ACampaignOfFiveLevelsEndsWithItsScoreAndStartsAgain) {
    Gallery gallery;
    EXPECT_EQ(gallery.message(), pressStart + "to begin.");
    EXPECT_EQ(gallery.status(), "Time: - Score: 0");

    int score = 0;
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        expectCountdown(gallery, level, score);
        // One shot a second, of which every third goes wide.
        for (int time = 21; time > 0; --time) {
            ASSERT_EQ(gallery.status(), statusLine(time, score));
            const bool hit = time % 3 != 0;
            gallery.shootAt(hit ? gallery.bullseye() : besideTheTargets);
            // A hit earns the level's number and a miss costs one less, so misses are free in the
            // first level. With 14 hits and 7 misses, level n brings 14n - 7(n - 1) = 7n + 7
            // points. The five levels add up to 14 + 21 + 28 + 35 + 42 = 140.
            score += hit ? level : 1 - level;
            gallery.pass(1);
        }
        EXPECT_EQ(gallery.status(), statusLine(0, score));
        EXPECT_FALSE(gallery.target().isVisible());
        // The fifth level ends with the campaign's message instead, which is checked after the
        // loop.
        if (level < 5) {
            EXPECT_EQ(gallery.message(),
                      "Score: " + std::to_string(score) + '\n' + pressStart + "to start next level.");
        }
    }
    EXPECT_EQ(gallery.message(), "END OF GAME\nScore: 140\n" + pressStart + "to restart campaign.");
    // Starting again goes back to the first level and drops the old score.
    expectCountdown(gallery, 1, 0);
}

TEST(Game, ButtonsCountOnlyInTheirPhaseWhateverTheirValue) {
    Gallery gallery;
    gallery.startLevel();
    // The level was half a second old, so it is over by now, with no shot fired and a score of 0.
    gallery.pass(21);
    // In the second level a stray shot would cost a point, and a second start would set the clock back.
    gallery.shootAt(besideTheTargets);
    // Starts the second level although the value is false: the message counts, not what it
    // carries.
    gallery.press("Start", false);
    gallery.pass(2.5);
    // Both come during the countdown, 2.5 seconds after the start, and must do nothing.
    gallery.press("Trigger");
    gallery.press("Start");
    gallery.pass(2);
    gallery.press("Start");
    gallery.frames(1);
    // 4.5 seconds after the start the level is 1.5 seconds old, so the clock shows 20. A restart
    // at either press would show 21, and a counted shot would show -1.
    EXPECT_EQ(gallery.status(), statusLine(20, 0));

    // The aim is still beside the targets, so this shot misses and costs the second level's one
    // point.
    gallery.press("Trigger", false);
    gallery.frames(1);
    EXPECT_EQ(gallery.status(), statusLine(20, -1));
}

TEST(Game, AHitTargetFallsInPiecesAndRisesAgain) {
    Gallery gallery;
    gallery.startLevel();
    // Kept from before the shot, because the target may rise in another place.
    const osg::Vec3f place = gallery.target().getPosition();
    gallery.shootAt(gallery.bullseye());
    gallery.press("Trigger"); // The pieces are no target.
    gallery.pass(0.05);
    EXPECT_EQ(gallery.status(), statusLine(21, 1));
    EXPECT_FALSE(gallery.target().isVisible());
    ASSERT_TRUE(gallery.wreck());
    EXPECT_THAT(*gallery.wreck(), IsAt(place));
    // The pass of 0.05 seconds is three frames. A tilt of 0.75 by then is what an even fall
    // lasting 0.2 seconds gives.
    EXPECT_NEAR(tiltOf(*gallery.wreck()), 0.75, 0.01);

    gallery.pass(0.3);
    EXPECT_FALSE(gallery.wreck());
    EXPECT_TRUE(gallery.target().isVisible());
    // 0.35 seconds after the hit the pieces are gone and the new target is about half way up.
    EXPECT_NEAR(tiltOf(gallery.target()), 0.5, 0.06);
    const osg::Vec3f next = gallery.target().getPosition();
    gallery.pass(2);
    EXPECT_NEAR(tiltOf(gallery.target()), 1, 1e-5);
    // In the first level the target does not slide, so two seconds later it stands where it rose.
    EXPECT_THAT(gallery.target(), IsAt(next));
}

TEST(Game, TheTargetSlidesToAndFroAtTheLevelsSpeed) {
    Gallery gallery;
    // Plays through two levels without a shot to reach the third, where the target moves 3 units a
    // second.
    for (int level = 1; level <= 2; ++level) {
        gallery.startLevel();
        gallery.pass(21);
    }
    gallery.startLevel();
    constexpr float step = 3.f / Gallery::framesPerSecond;
    std::set<float> visited;
    // 12 seconds at 3 units a second cover 36 units. There and back is about 21.9, so both ends
    // are reached wherever the target starts, and the level's clock does not run out.
    for (int frame = 0; frame < 12 * Gallery::framesPerSecond; ++frame) {
        const float before = gallery.target().getPosition().x();
        gallery.frames(1);
        const float moved = std::abs(gallery.target().getPosition().x() - before);
        // The frame in which the target turns may show a different step, so only frames that begin
        // between the two ends are measured.
        if (before > leftTurn && before < rightTurn) {
            ASSERT_NEAR(moved, step, 1e-4);
        }
        visited.insert(before);
    }
    // The set is sorted, so its ends are the outermost places seen. They may miss the exact
    // turning point by up to one frame's step.
    EXPECT_NEAR(*visited.begin(), leftTurn, step);
    EXPECT_NEAR(*visited.rbegin(), rightTurn, step);
}

TEST(Game, NothingShieldsTheTargetAnywhereOnItsTracks) {
    Gallery gallery;
    gallery.startLevel();
    for (const float y : {-3.60344f, 1.435f}) {
        for (const float x : {leftTurn, -0.8f, rightTurn}) {
            for (const osg::Vec3f& offset : {osg::Vec3f(1.3f, 0, 0), {-1.3f, 0, 0}, {0, 1.3f, 0}, {0, -1.3f, 0}}) {
                // Placed by hand, since the game chooses its own places. In the first level the
                // target then stays put for the shot.
                gallery.target().setPosition(x, y, -10);
                // The last frame left the crosshair's ring right where this shot will go.
                gallery.aimAt(gallery.bullseye() + offset + osg::Vec3f(0.53f, 0, 0));
                gallery.frames(1);
                gallery.shootAt(gallery.bullseye() + offset);
                ASSERT_TRUE(gallery.wreck()) << x + offset.x() << ' ' << y + offset.y();
                // Long enough for the next target to stand upright. The 24 shots take 24 * 0.6
                // seconds and 24 single frames, about 14.8 seconds, which fits into one level.
                gallery.pass(0.6);
            }
        }
    }
}

TEST(Game, AGunHeldBackwardsHitsOnlyIfNothingIsBehindThePlayer) {
    Gallery gallery;
    gallery.startLevel();
    const osg::ref_ptr obstacle = new korvex::EnvironmentObject;
    ASSERT_TRUE(obstacle->loadGeometry("data/Tirovane/models/target.obj"));
    // As far behind the eye as the bullseye is in front of it, so the line from the eye to this
    // point, drawn backwards, meets the bullseye.
    obstacle->setPosition(gallery.eye() * 2 - gallery.bullseye());
    gallery.world.getScenePtr()->addEnvironmentObject(obstacle);

    gallery.shootAt(obstacle->getPosition());
    EXPECT_FALSE(gallery.wreck());
    // The aim stays the same. Once hidden, the obstacle no longer stops the shot, and the backward
    // line reaches the target.
    obstacle->hide();
    gallery.press("Trigger");
    EXPECT_TRUE(gallery.wreck());
}

TEST(Game, TheCrosshairFollowsTheLastAimWithinItsLimits) {
    Gallery gallery;
    const auto expectAt = [&](float x, float y) {
        gallery.frames(1);
        EXPECT_THAT(gallery.crosshair(), IsAt(osg::Vec3f(x, y, -8.4f))) << x << ' ' << y;
    };
    const auto move = [&](float x, float y) { gallery.send(Gallery::game + "#Mouse", korvex::MessageVec2{{x, y}}); };
    // From the eye to the plane z = -8.4, in which the crosshair moves. A slope times this
    // distance is the crosshair's offset.
    const float distance = gallery.eye().z() + 8.4f;
    expectAt(0, 0);

    move(0.1f, 0);
    // Must leave no trace. If it stuck to the aim, the place expected next would not be finite.
    move(NAN, INFINITY);
    move(0.2f, 0.15f);
    expectAt(0.1f * distance, 0.05f * distance);

    gallery.hand(0, {1, 1, 1});
    // From the first hand to the second the direction is -0.1, 0, -1, so the crosshair lies 0.1 *
    // distance to the left. That both hands are away from the middle does not shift it.
    gallery.hand(1, {0.9f, 1, 0});
    expectAt(-0.1f * distance, 0);
    EXPECT_EQ(test::captureOutput([&] {
                  gallery.hand(2, {5, 5, 5});
              }).err,
              "Tirovane::processEvent() - unsupported sensor number: 2\n");
    expectAt(-0.1f * distance, 0);
    // This direction has no z part and does not meet the crosshair's plane, so the last place is
    // kept.
    gallery.hand(1, {2, 1, 1}); // along the wall
    expectAt(-0.1f * distance, 0);

    move(10, 10);
    // The limits differ by direction: 9 to either side, but 6 up and 5 down.
    expectAt(9, 6);
    move(-20, -20);
    expectAt(-9, -5);
}

TEST(Game, WithAModelMissingItSaysSoAndNeverRuns) {
    test::TestHost host;
    std::filesystem::remove("data/Tirovane/models/wall.obj");
    korvex::Ability* game = host.world.createAbility("Tirovane", "Tirovane", nullptr);
    const test::Output output = test::captureOutput([&] {
        EXPECT_FALSE(game->initialize(nullptr));
        for (const char* pin : {"#Start", "#Trigger"}) {
            host.send(Gallery::game + pin, korvex::MessageBool{true});
            // Four seconds after each button outlast the three of a countdown, so a game that ran
            // after all would have time to show it. The output must still end with the loading
            // error.
            host.frames(4 * Gallery::framesPerSecond);
        }
    });
    EXPECT_THAT(output.err, EndsWith("createNewObject: Cannot load geometry \"data/Tirovane/models/wall.obj\"\n"));
    EXPECT_EQ(host.world.getScenePtr()->getObjectCount(), 1);
}

TEST(Game, ThePluginOffersItsOneAbilityByItsExactName) {
    const os::SharedLibrary plugin(test::programPath("../lib/libkorvexAP_Tirovane.so"));
    const char* const* names = plugin.find<const char* const*()>("getAbilityList")();
    // The list ends with a null pointer, so the second entry proves that there is just one name.
    EXPECT_STREQ(names[0], "Tirovane");
    EXPECT_EQ(names[1], nullptr);
    const auto describe = plugin.find<const char*(const char*)>("getAbilityDescription");
    EXPECT_STREQ(describe("Tirovane"), "3D Tirovane game.");
    // Case matters: the lower-case name gets an empty description and no instance.
    EXPECT_STREQ(describe("tirovane"), "");
    EXPECT_EQ(plugin.find<korvex::Ability*(const char*)>("getAbilityInstance")("tirovane"), nullptr);
}

TEST(Game, AReplayThatEndsInMidLevelQuitsCleanly) {
    const test::Sandbox sandbox;
    // At 60 frames a second, 220 frames are about 3.7 seconds, enough to pass the countdown and be
    // inside the level. The shot comes two frames before the script ends.
    test::writeFile("script", "frames 1\nsend " + Gallery::game +
                                  "#Start bool true\nframes 220\nhand 1 0.1 0.1 -1\nsend " + Gallery::game +
                                  "#Trigger bool true\nframes 2\n");
    test::Process replay({test::programPath("korvex-replay"), "data/scenes/game.xml", "script"});
    EXPECT_EQ(replay.finish(), 0);
    EXPECT_EQ(replay.output().err, "");
}

} // namespace
