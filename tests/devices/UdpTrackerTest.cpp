/*
 * Sends datagrams to the two UDP tracker drivers in a running host and compares the positions and
 * rotations recorded for the first and the last of four sensors. The records belong to the host
 * and grow as frames run, so their length also shows how often a driver has sent.
 */
#include "DeviceTest.h"

using namespace simulators;
using namespace testing;

namespace {

/// Sensor N is at `x` + N along the tracker's own x axis.
std::string birdsAt(int x) {
    std::array<std::string, 4> sensors;
    for (std::string& numbers : sensors)
        numbers = std::to_string(x++) + " 5 -20 1 0 0 0 1 0 0 0 1";
    return birdsDatagram(sensors);
}

struct UdpTrackers : DeviceTest {
    std::vector<osg::Vec3f>& positionsOf(int sensor) {
        return host.recordValues<osg::Vec3f>("De|0#Position_sensor_" + std::to_string(sensor));
    }

    // Must stay above `portName`, which is made from it.
    const std::uint16_t port = freeUdpPort();
    const std::string portName = std::to_string(port);
    std::vector<osg::Vec3f>& first = positionsOf(0);
    std::vector<osg::Vec3f>& last = positionsOf(3);
    std::vector<osg::Quat>& lastTurns = host.recordValues<osg::Quat>("De|0#Orientation_sensor_3");
};

TEST_F(UdpTrackers, BirdsSendTheNewestDatagramOnceAndOnlyIfSound) {
    load("NestOfBirds", portName);
    frames();
    // All 29 datagrams wait for one frame, and only the last, with x = 28, may be sent. The empty
    // one after it must not hide it.
    for (int x = 0; x <= 28; ++x)
        sendDatagram(port, birdsAt(x));
    sendDatagram(port, "");
    frames(2);
    // One datagram is cut short and one is far too long; neither may add a pose.
    for (const std::string& bad : {birdsAt(1).substr(0, 100), std::string(5000, '7')}) {
        sendDatagram(port, bad);
        frames();
    }
    sendDatagram(port, birdsAt(18), "127.0.0.2");
    frames();
    // The tracker's x becomes z as (x - 18) / 5: 28 gives 2 and 18 gives 0. The last sensor is 3
    // further along, hence 2.6 and 0.6.
    EXPECT_THAT(first, ElementsAre(IsAt(-1, -2, 2), IsAt(-1, -2, 0)));
    EXPECT_THAT(last, ElementsAre(IsAt(-1, -2, 2.6), IsAt(-1, -2, 0.6)));
    EXPECT_THAT(lastTurns, AllOf(SizeIs(2), Each(IsRotation(1, 0, 0, 0))));
    EXPECT_EQ(closeDevices(), "closing Nest of Birds Tracker\n");
}

TEST_F(UdpTrackers, BirdsTakeTheirParameters) {
    load("NestOfBirds", portName, "<OriginPosition>1 2 3</OriginPosition><TranslateMapping>1 2 3</TranslateMapping>");
    sendDatagram(port, birdsAt(2));
    frames();
    // From 2 5 -20 the origin 1 2 3 is taken off, leaving 1 3 -23. The axes are then turned and
    // scaled: -3 * 1, 23 * 2 and 1 * 3.
    EXPECT_THAT(first, ElementsAre(IsAt(-3, 46, 3)));
}

TEST_F(UdpTrackers, UltratrakSendsTheLastKnownPosesInEveryFrame) {
    load("Ultratrak", portName);
    frames();
    sendDatagram(port, ultratrakFrame({"a0 1 9 9 9 9 9 9"}));
    // Replaces the datagram before it within the same frame, so the first sensor stays at zero.
    sendDatagram(port, ultratrakFrame({"a1 2 67 100 -20 0 0 0"}));
    frames();
    // The sizes do not fit the text, so the frame is ignored and the known poses are sent again.
    sendDatagram(port, "Frame 1 FrameSize 9999 HeaderSize 60 RecordSize 0");
    frames();
    EXPECT_THAT(first, AllOf(SizeIs(3), Each(IsAt(0, 0, 0))));
    EXPECT_THAT(last, ElementsAre(IsAt(0, 0, 0), IsAt(-2, -3, 0), IsAt(-2, -3, 0)));
    EXPECT_THAT(lastTurns.back(), IsRotation(-0.755538, -0.158514, 0.459171, 0.439542));
    EXPECT_EQ(closeDevices(), "");
}

TEST_F(UdpTrackers, OneTrackersFailureOrClosingLeavesTheOthersAlone) {
    load("NestOfBirds", portName);
    EXPECT_THAT(load("Ultratrak", portName).err, StartsWith("Probl\uFFFD s pojmenov\uFFFD\uFFFD soketu. (UDP port " +
                                                            portName + ": Address already in use)\n"));
    EXPECT_FALSE(device("Ultratrak"));

    const std::string otherPort = std::to_string(freeUdpPort());
    load("Ultratrak", otherPort);
    // Closing must free the port, since the next driver is opened on it.
    device("Ultratrak")->closeDevice();
    EXPECT_EQ(load("NestOfBirds", otherPort).err, "");

    sendDatagram(port, birdsAt(28));
    frames();
    EXPECT_THAT(first, SizeIs(1));
}

TEST_F(UdpTrackers, PortThatIsNoNumberIsPointedOut) {
    EXPECT_THAT(load("NestOfBirds", "COM1").err, HasSubstr("'COM1' is no port from 1 to 65535"));
}

} // namespace
