/*
 * Runs the tracker device against a scripted VRPN server and checks which poses arrive at one
 * output pin. A test adds the device, lets the server greet it while frames run, and then sends
 * poses. The poses come in the order sent, so a good one at the end shows that those before it
 * were dealt with. The recorded poses lie in one shared vector, which has to be cleared before a
 * new count.
 */
#include "ServedHost.h"

#include <gmock/gmock.h>

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using Pose = korvex::MessageSensorTransformation;

namespace {

const std::string posePin = "De|0#Sensor_Transformation";

struct OptiTrack : testing::Test, ServedHost {
    void setSensorCount(int count) { host.send("De|0#SetSensorCount", korvex::MessageInt{count}); }

    /// Reports a hundred bodies, the first one last, and gives the number of sensors that passed them on.
    int countSensors() {
        poses.clear();
        // Sensor 0 is sent last, so its arrival ends the wait: with three sensors, bodies 2, 1 and
        // 0 come through and the count is 3. The x is body + 1 because a pose at the origin would
        // be skipped as lost.
        for (int body = 99; body >= 0; --body)
            server.send(server.script.pose({static_cast<char>('0' + body)}, {body + 1.0, 0, 0}));
        runUntil(frame, [&] { return !poses.empty() && poses.back().sensor == 0; });
        for (const Pose& pose : poses)
            EXPECT_EQ(pose.position.x(), pose.sensor + 1);
        return static_cast<int>(poses.size());
    }

    /// Does something from inside the delivery of the next pose.
    void onNextPose(std::function<void()> action) {
        // The watch stays registered after the action. The flag is cleared before the action runs,
        // so later poses pass by without repeating it.
        host.world.getEventDispatcherPtr()->watch(posePin, [once = std::make_shared<bool>(true), action](const auto&) {
            if (std::exchange(*once, false))
                action();
        });
    }

    std::vector<Pose>& poses = host.record<Pose>(posePin);
};

TEST_F(OptiTrack, MapsPositionsAndSkipsLostOrNonFiniteOnes) {
    addTracker("<OriginPosition>1 2 3</OriginPosition><Scale>2</Scale><TranslateMapping>1 1 -1</TranslateMapping>");
    server.greet(frame);
    // The value 1e300 does not fit a float, while 3e38 does until the scale of 2 takes it past the
    // float limit of about 3.4e38.
    for (const double x : {0.0, double{NAN}, double{INFINITY}, 1e300, 3e38})
        server.send(server.script.pose("0", {x, 0, 0}));
    server.send(server.script.pose("0", {1, 1, 1}, {0, NAN, 0, 1}));
    // The origin is added before scaling: (1 + 1) * 2 = 4, (1 + 2) * 2 = 6 and (1 + 3) * 2 * -1 =
    // -8.
    server.send(server.script.pose("2", {1, 1, 1}, {0.6, 0, 0, 0.8}));
    awaitCount(poses, 1);
    EXPECT_THAT(poses, ElementsAre(Pose{2, {4, 6, -8}, {0.6, 0, 0, 0.8}}));
}

TEST_F(OptiTrack, WithoutParametersHasThreeSensorsAndSendsPositionsAsTheyCome) {
    addTracker("");
    server.greet(frame);
    EXPECT_EQ(countSensors(), 3);
    poses.clear();
    server.send(server.script.pose("1", {0.5, -2, 4}));
    awaitCount(poses, 1);
    EXPECT_THAT(poses, ElementsAre(Pose{1, {0.5, -2, 4}, {0, 0, 0, 1}}));
}

TEST_F(OptiTrack, HasFromOneToNinetyNineSensors) {
    EXPECT_THAT(captureOutput([&] { addTracker("<SensorCount>100</SensorCount>"); }).err, HasSubstr("value (100)"));
    server.greet(frame);
    EXPECT_EQ(countSensors(), 3);
    for (const int count : {5, 2, 99, 1}) {
        setSensorCount(count);
        EXPECT_EQ(countSensors(), count);
    }
    // A count of -1 is shown as a 32-bit unsigned number. Refused values leave the last good
    // count, 1, in force.
    for (const auto& [count, shown] : {std::pair{0, "0"}, {100, "100"}, {-1, "4294967295"}})
        EXPECT_EQ(captureOutput([&, count = count] { setSensorCount(count); }).err,
                  "Ignoring wrong value (" + std::string(shown) +
                      "). Optitrack device support only 1 to 99 sensors.\n");
    EXPECT_EQ(countSensors(), 1);
}

TEST_F(OptiTrack, AReportMayRemoveItsOwnSensor) {
    addTracker("<SensorCount>20</SensorCount>");
    server.greet(frame);
    // Sensor 19 reports first, and its delivery cuts the count to 2, so sensors 18 to 2 are gone
    // before their bodies are read.
    onNextPose([&] { setSensorCount(2); });
    EXPECT_EQ(countSensors(), 3); // Sensors 19, 1 and 0.
}

TEST_F(OptiTrack, ClosesEvenFromInsideAReportAndOpensAgain) {
    korvex::Device& device = addTracker("");
    server.greet(frame);
    onNextPose([&] { EXPECT_EQ(device.closeDevice(), 0); });
    const std::string pose = server.script.pose("0", {1, 1, 1});
    // Both poses go out in one send, so the second may already be waiting when the first closes
    // the device. It must not be delivered.
    server.send(pose + server.script.pose("1", {1, 1, 1}));
    runUntil(frame, [&] { return server.hasClientLeft(); });
    // The device is closed here, yet the count is kept and holds after it opens again.
    setSensorCount(4);
    host.frames();
    EXPECT_EQ(poses.size(), 1);

    EXPECT_EQ(device.openDevice(), 1);
    server.greet(frame);
    EXPECT_EQ(countSensors(), 4);
}

TEST_F(OptiTrack, SaysSoWhenTheAddressIsMalformed) {
    const Output output = captureOutput([&] { addDevice("OptiTrack", "<ServerAddress>lab:port</ServerAddress>"); });
    EXPECT_THAT(output.err, HasSubstr("\"lab:port\" is not the address of a VRPN server"));
    setSensorCount(5);
    host.frames();
}

} // namespace
