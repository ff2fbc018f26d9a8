/*
 * Plays whole scenes with a scripted tracker and fake remotes, from body positions and key presses
 * to strokes, carried art and a game score. The scene is loaded first, then connect ties it to the
 * server, and only then may track and button be used, as both go through the host pointer set
 * there. Each input is followed by a frame, so the scene has reacted before the next one.
 */
#include "../game/Gallery.h"
#include "FakeRemotes.h"
#include "IsAt.h"
#include "ScriptedServer.h"
#include "Studio.h"

#include <core/Stroke.h>

#include <gmock/gmock.h>

using namespace test;

namespace {

/// The tracker and the remotes of a scene that is loaded after them.
struct TrackedScene : testing::Test {
    void connect(TestHost& loaded) {
        host = &loaded;
        poses = &host->record<korvex::MessageSensorTransformation>("De|1#Sensor_Transformation");
        server.greet([this] { host->frames(); });
    }

    /// Reports a body at the place in the room that stands for this point of the scene.
    void track(const std::string& body, const osg::Vec3f& point) {
        // One metre in the room is 15 units in the scene, and a height of 1.3 m is the scene's
        // zero: (3, 0, 0) is sent as (0.2, 1.3, 0). The scene's origin is therefore not sent as
        // the all-zero position that the tracker takes for a lost body.
        const osg::Vec3f metres = point / 15 + osg::Vec3f(0, 1.3F, 0);
        server.send(server.script.pose(body, {metres.x(), metres.y(), metres.z()}));
        // The device alone, so that a slow network costs no time in the scene.
        poses->clear();
        runUntil([this] { host->world.getDeviceManagerPtr()->update(); }, [this] { return !poses->empty(); });
        host->frames();
    }

    void button(std::size_t remote, xwii_event_keys key, bool down) {
        // Press and release each get a frame of their own, so the scene sees both states.
        remotes[remote].key(key, down);
        host->frames();
    }
    void click(xwii_event_keys key) {
        button(0, key, true);
        button(0, key, false);
    }

    // The server and the remotes are built before a test makes its scene, and they outlive it.
    ScriptedServer server{ScriptedServer::standardPort};
    FakeRemotes remotes{2};
    TestHost* host = nullptr;
    std::vector<korvex::MessageSensorTransformation>* poses = nullptr;
};

using test::IsAt;

const osg::Vec3Array& samplesOf(std::size_t stroke) {
    return *Studio::object<APQUENVARA::Stroke>(stroke).getPositions();
}

TEST_F(TrackedScene, OneHandPaintsAStrokeAndTheOtherCarriesItAway) {
    Studio studio({}, "data/scenes/art-tracked.xml");
    connect(studio);
    track("0", {-2, 0, 1});
    button(0, XWII_KEY_B, true);
    for (const float x : {-1, 0, 1, 2})
        track("0", {x, x + 2, 1});
    button(0, XWII_KEY_B, false);
    // The button is up again, so this move must not lengthen the stroke, which still ends at (2,
    // 4, 1).
    track("0", {0, 0, 0});
    ASSERT_EQ(studio.objects().size(), 1);
    EXPECT_THAT(samplesOf(0).front(), IsAt(osg::Vec3f(-2, 0, 1)));
    EXPECT_THAT(samplesOf(0).back(), IsAt(osg::Vec3f(2, 4, 1)));

    track("1", {1, 1, 1});
    button(1, XWII_KEY_B, true);
    track("1", {3, 1, 1});
    button(1, XWII_KEY_B, false);
    // The art moves by the way the hand went while the button was down: (3, 1, 1) - (1, 1, 1) =
    // (2, 0, 0).
    EXPECT_THAT(studio.artArea().getPosition(), IsAt(osg::Vec3f(2, 0, 0)));
}

TEST_F(TrackedScene, TheMotionVisualizationAsksTheTrackerForMoreBodies) {
    Studio studio("Ctrl_MotionVisualization", "data/scenes/art-tracked.xml");
    connect(studio);
    studio.click("SensorCount;4");
    // Bodies are counted from 0, so body 3 needs the count of four that was just chosen. Without
    // it, track would wait for a pose that never comes.
    track("3", {3, 0, 0});
    button(0, XWII_KEY_B, true);
    track("3", {3, 2, 0});
    button(0, XWII_KEY_B, false);
    ASSERT_EQ(studio.objects().size(), 4);
    EXPECT_THAT(samplesOf(3).back(), IsAt(osg::Vec3f(3, 2, 0)));
}

TEST_F(TrackedScene, AShotOfTheGunScoresOnlyWhenItPointsAtTheTarget) {
    Gallery gallery("data/scenes/game-tracked.xml");
    connect(gallery);
    click(XWII_KEY_A);
    gallery.pass(3.5);
    const osg::Vec3f rear(2, -1, 10);
    track("0", rear);
    const std::pair<osg::Vec3f, const char*> shots[] = {{{0, 5, 0}, "Score: 0"}, {{}, "Score: 1"}};
    for (const auto& [error, score] : shots) {
        // The rear of the gun stays put, and the front lies a fifth of the eye-to-target vector
        // away from it. The barrel is thus parallel to the line of sight. An error of 5 upwards
        // tilts it off the target and the score stays 0, while no error gives 1.
        track("1", rear + (gallery.bullseye() + error - gallery.eye()) * 0.2F);
        click(XWII_KEY_B);
        EXPECT_THAT(gallery.status(), testing::EndsWith(score));
    }
}

} // namespace
