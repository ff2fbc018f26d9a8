/*
 * Drives the navigation plugins through a test host: poses and mouse messages go in by pin name,
 * and answers, recorded values and scene objects are checked. The fixture's scene feeds the
 * mouse's right output to sensor 0 and its left to sensor 1, so a device or the mouse can move a
 * hand. Mouse messages are steps that add up, not places, so their order within a test matters.
 */
#include "TestHost.h"

#include <gmock/gmock.h>

namespace {

using namespace korvex;
using namespace testing;

const std::string sensors = "Wr#Ab|navigation::Sensors#";
const std::string tracker = "Wr#Ab|navigation::KMTracker#";

class Hands : public Test {
protected:
    void SetUp() override {
        test::writeFile("face.obj", "v -1 -1 0\nv 1 -1 0\nv 0 1 0\nf 1 2 3\n");
        host.loadSceneText(R"(<Scene>
          <Alias Name="sensors" For="Wr#Ab|navigation::Sensors"/>
          <Alias Name="mouse" For="Wr#Ab|navigation::KMTracker"/>
          <Object ID="1100001"/>
          <Object ID="1100002"/>
          <Object ID="7" Model="face.obj"><Position>0 1.5 -5</Position></Object>
          <Ability Plugin="navigation" Name="Sensors"/>
          <Ability Plugin="navigation" Name="KMTracker"/>
          <Connect From="*#Sensor_Transformation" To="sensors#Sensor_Transformation"/>
          <Connect From="mouse#PositionRight" To="sensors#Sensor_0_position"/>
          <Connect From="mouse#OrientationRight" To="sensors#Sensor_0_orientation"/>
          <Connect From="mouse#PositionLeft" To="sensors#Sensor_1_position"/>
          <Connect From="mouse#OrientationLeft" To="sensors#Sensor_1_orientation"/>
        </Scene>)");
    }

    template <class Reply>
    Reply ask(const std::string& pin, int sensor) {
        // A pin that does not answer, or answers with another type, throws here and fails the
        // test.
        return std::get<Reply>(host.send(sensors + pin, MessageInt{sensor}).value());
    }
    MessageSensorTransformation pose(int sensor) {
        return ask<MessageSensorTransformation>("SensorTransformation", sensor);
    }
    float offScreenBy(int sensor, osg::Vec2f pixel) {
        return (host.world.getActualAvatarView().toScreen(pose(sensor).position).value() - pixel).length();
    }
    // A step of 1 is half the window: from the middle (640, 400), 0.5 right and 0.5 up lead to
    // (960, 200).
    void mouse(float x, float y) { host.send(tracker + "MousePosition", MessageVec2{{x, y}}); }

    test::TestHost host;
};

TEST_F(Hands, PoseInEitherFormMovesThePointerGoesOnAndIsAnswered) {
    const auto& positions = host.recordValues<osg::Vec3f>(sensors + "Sensor_1_position");
    host.frames(5);
    EXPECT_EQ(positions.size(), 1U) << "the start pose, once";

    const osg::Quat turn(0, 1, 0, 0);
    host.hand(1, {1, 2, 3}, turn);
    host.send(sensors + "Sensor_1_position", MessageVec3{{4, 5, 6}});
    // NaN and a quaternion of length 0 make no pose. Sensor 1 stays at (4, 5, 6) and keeps the
    // turn, which the message with just a position left alone.
    host.hand(1, {NAN, 0, 0}, {0, 0, 0, 0});
    host.hand(99, {});
    host.frames(5);

    EXPECT_THAT(positions, ElementsAre(_, osg::Vec3f(1, 2, 3), osg::Vec3f(4, 5, 6)));
    EXPECT_EQ(pose(1), (MessageSensorTransformation{1, {4, 5, 6}, turn, Timer::instance()->tick()}));
    EXPECT_EQ(ask<MessageVec3>("SensorPosition", 1).value, osg::Vec3f(4, 5, 6));
    const EnvironmentObject& pointer = *host.world.getScenePtr()->getEnvironmentObject(1100002);
    EXPECT_EQ(pointer.getPosition(), osg::Vec3f(4, 5, 6));
    EXPECT_EQ(pointer.getOrientation(), turn);
    EXPECT_EQ(host.send(sensors + "SensorTransformation", MessageInt{-1}), std::nullopt);
}

TEST_F(Hands, DevicesOwnTimeStampIsKept) {
    host.send(sensors + "Sensor_Transformation", MessageSensorTransformation{0, {}, {}, 42});
    EXPECT_EQ(pose(0).tick, 42);
}

TEST_F(Hands, FurtherSensorsRideOnTheFirstHandUntilADeviceFeedsThem) {
    host.hand(0, {5, 5, 5});
    host.hand(8, {-9, 0, 0});
    // Sensors 2 to 7 have had no device, so they stay within 2 units of hand 0, yet more than 1
    // unit from the sensor before, so that neighbours do not coincide.
    for (int sensor = 2; sensor < 8; ++sensor) {
        EXPECT_EQ(pose(sensor).sensor, sensor);
        EXPECT_LT((pose(sensor).position - pose(0).position).length(), 2);
        EXPECT_GT((pose(sensor).position - pose(sensor - 1).position).length(), 1);
    }
    EXPECT_EQ(pose(8).position, osg::Vec3f(-9, 0, 0));
}

TEST_F(Hands, PointAlongTheLineOfSight) {
    EXPECT_EQ(ask<MessageObjectID>("SelectedObjectID", 0).value, 7U);
    EXPECT_EQ(ask<MessageObjectID>("SelectedObjectID", 1).value, 7U);
    mouse(0.5F, 0);
    EXPECT_EQ(ask<MessageObjectID>("SelectedObjectID", 0).value, 0U);
}

TEST_F(Hands, MouseMovesThemPixelForPixelAtAnyDepthAndNeverOutOfView) {
    mouse(0.5F, 0.5F);
    for (int notch = 0; notch < 200; ++notch)
        host.send(tracker + "MouseScroll", MessageString{"Down"});
    EXPECT_GT(pose(0).position.z(), 10);
    EXPECT_LT(pose(1).position.z(), pose(0).position.z());
    EXPECT_LT(offScreenBy(0, {960, 200}), 0.1);
    EXPECT_LT(offScreenBy(1, {960, 200}), 0.1);

    // The NaN must not spoil the height. Sideways, 0.5 plus 9 stops at the edge, 1, and the step
    // back by 1 then leads to the middle, 640. Without that stop the hand would stay far outside.
    mouse(9, NAN);
    mouse(9, 0);
    mouse(-1, 0);
    EXPECT_LT(offScreenBy(0, {640, 200}), 0.1);
}

TEST_F(Hands, MouseTurnsThemOnlyWhileControlIsHeld) {
    host.send(tracker + "Key", MessageString{"LeftControl"});
    mouse(0.2F, 0);
    EXPECT_LT(offScreenBy(0, {640, 400}), 0.1);
    const osg::Quat turned = pose(1).orientation;
    EXPECT_GT((turned * osg::Z_AXIS).x(), 0.2) << "the near side follows the mouse";

    // While the key was down the step turned the hands in place. After its release the same step
    // moves them by 0.2 x 640 = 128 pixels and leaves the turn.
    host.send(tracker + "Key", MessageString{"LeftControl.rel"});
    mouse(0.2F, 0);
    EXPECT_EQ(pose(1).orientation, turned);
    EXPECT_LT(offScreenBy(0, {768, 400}), 0.1);

    host.send(tracker + "Key", MessageString{"Home"});
    EXPECT_EQ(pose(1).orientation, osg::Quat());
}

} // namespace
