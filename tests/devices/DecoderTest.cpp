/*
 * Feeds hand-made bytes and texts straight to the decoders, with no port or driver in between.
 * Some decoders turn one record into values in a single call. The pose filter, the pinch decoder
 * and the packet reader keep state from call to call, so for them the order of the input is part
 * of the test. Much of the input is damaged on purpose, and the expected values show how much of
 * it is dropped and where reading goes on.
 */
#include "Hardware.h"
#include "Matchers.h"
#include "microscribe/ArmGeometry.h"
#include "microscribe/HciPackets.h"
#include "pinch/PinchDecoder.h"
#include "udp/Datagrams.h"
#include "ultrasonic/PoseFilter.h"

#include <sstream>

using namespace korvexDP_base;
using namespace simulators;
using namespace testing;

namespace {

TrackerRecord decoded(const std::string& record) {
    return decodeRecord(asBytes(record).first<TrackerRecord::size>());
}

TEST(TrackerRecord, HasSignedCoordinatesAndUnsignedAngles) {
    // 0xB5 holds the buttons in its low five bits, 0x15, and the out-of-range flag in 0x20. The
    // bytes after it count with seven bits: 0x81, 0x82, 0x83 is 1 * 16384 + 2 * 128 + 3 = 16643.
    // Bit 0x40 at the start of a coordinate makes it negative, while an angle of 0x7F, 0x7F is
    // 16383.
    const TrackerRecord record =
        decoded(bytes({0xB5, 0x3F, 0x7F, 0x7F, 0x40, 0, 0, 0x81, 0x82, 0x83, 0x7F, 0x7F, 1, 0, 0, 1}));
    EXPECT_EQ(record.buttons, 0x15);
    EXPECT_TRUE(record.outOfRange);
    EXPECT_THAT(record.position, ElementsAre(0xFFFFF, -0xFFFFE, 16643));
    EXPECT_THAT(record.angles, ElementsAre(16383, 128, 1));
}

TEST(PoseFilter, IgnoresJitterButNotSlowDrift) {
    PoseFilter filter;
    // The first record is just a reference and gives no pose. Steps of 20 in position and 80 in
    // angle away from it still count as jitter.
    filter.take({0, false, {1000, 2000, 3000}, {400, 400, 400}});
    filter.take({0, false, {1020, 1980, 3020}, {480, 320, 480}});
    EXPECT_THAT(filter.position(), IsAt(0, 0, 0));
    EXPECT_THAT(filter.angles(), IsAt(0, 0, 0));

    // A step of 21 on one axis lets all three coordinates through, at 2000 counts a unit: 1020 /
    // 2000 = 0.51. Angles are judged one by one at 40 counts a degree, so just the middle one
    // changes, to 319 / 40 = 7.975.
    filter.take({0, false, {1020, 1980, 3021}, {480, 319, 480}});
    EXPECT_THAT(filter.position(), IsAt(0.51, 0.99, 1.5105));
    EXPECT_THAT(filter.angles(), IsAt(0, 7.975, 0));

    // After a restart the next record is again a mere reference, and the old pose stays.
    filter.restart();
    filter.take({0, false, {}, {}});
    EXPECT_THAT(filter.position(), IsAt(0.51, 0.99, 1.5105));
}

TEST(PoseFilter, TakesBackTheLastTurnBeforeGoingOutOfRange) {
    PoseFilter filter;
    for (const int pitch : {0, 400, 4000})
        filter.take({0, false, {pitch, 0, 0}, {pitch, 0, 0}});
    // The angle had gone from 10 to 100 degrees. The first out-of-range record brings back 10, the
    // second goes back no further, and the position stays at 4000 / 2000 = 2. The first record
    // back in range changes nothing either; the one after it does.
    for (const bool outOfRange : {true, true, false}) {
        filter.take({0, outOfRange, {9000, 0, 0}, {9000, 0, 0}});
        EXPECT_THAT(filter.angles(), IsAt(10, 0, 0));
        EXPECT_THAT(filter.position(), IsAt(2, 0, 0));
    }
    filter.take({0, false, {9000, 0, 0}, {4000, 0, 0}});
    EXPECT_THAT(filter.angles(), IsAt(100, 0, 0));
    EXPECT_THAT(filter.position(), IsAt(4.5, 0, 0));
}

TEST(PinchDecoder, NamesContactsAsTheyBeginAndEnd) {
    // 0x80 or 0x81 begins a packet and 0x8F ends it; 0x81 also puts two bytes of time before the
    // end. In between come pairs of bytes, left hand then right, with 0x10 for T down to 0x01 for
    // P.
    const std::string thumbs = bytes({0x80, 0x10, 0x10, 0x8F});
    const struct {
        const char* what;
        std::string stream;
        std::vector<std::string> names;
    } cases[] = {
        {"held, then let go", bytes({0x80, 0x18, 0, 0x8F, 0x80, 0x18, 0, 0x8F, 0x80, 0x8F}), {"LT.LI.", "LT.LI.rel"}},
        {"an idle left hand sorts last", bytes({0x80, 0, 0x18, 0x01, 0x10, 0x8F}), {"LP.RT.", "RT.RI."}},
        {"all fingers", bytes({0x80, 0x1F, 0x1F, 0x8F}), {"LT.LI.LM.LR.LP.RT.RI.RM.RR.RP."}},
        {"time stamps", bytes({0x81, 0x10, 0x08, 0x01, 0x02, 0x8F, 0x81, 0x7F, 0x7F, 0x8F}), {"LT.RI.", "LT.RI.rel"}},
        {"one for another", thumbs + bytes({0x80, 0x08, 0x08, 0x8F}), {"LT.RT.", "LI.RI.", "LT.RT.rel"}},
        {"a stray reply", thumbs + bytes({0x82, 'o', 'k', 0x8F}), {"LT.RT.", "LT.RT.rel"}},
        {"a lost header", thumbs + bytes({0x08, 0x08, 0x8F}), {"LT.RT."}},
        {"a lost trailer", bytes({0x80, 0x08, 0x08}) + thumbs, {"LT.RT."}},
        {"a lost hand", thumbs + bytes({0x80, 0x10, 0x08, 0x08, 0x8F, 0x81, 0x8F}), {"LT.RT."}},
        {"a lost pair", thumbs + bytes({0x80, 0x10, 0x08, 0, 0, 0x8F}), {"LT.RT."}},
        {"noise inside", bytes({0x80, 0x10, 0xF3, 0x10, 0x8F}), {}},
        {"bits beside the fingers",
         bytes({0x80, 0x30, 0x08, 0x8F, 0x80, 0x01, 0x48, 0x8F}),
         {"LT.RI.", "LP.RI.", "LT.RI.rel"}},
        {"the same fingers", bytes({0x80, 0x30, 0x08, 0x8F, 0x80, 0x10, 0x68, 0x8F}), {"LT.RI."}},
    };
    // New contacts are named before those that ended. A packet with bytes lost leaves the contacts
    // as they were, while the stray reply ends them. Bits outside the five fingers are ignored, so
    // a change in them alone is no new contact.
    for (const auto& [what, stream, expected] : cases) {
        PinchFramer framer;
        PinchContacts contacts;
        std::vector<std::string> names;
        for (const std::uint8_t byte : asBytes(stream))
            if (const auto packet = framer.take(byte))
                std::ranges::move(contacts.take(*packet), std::back_inserter(names));
        EXPECT_EQ(names, expected) << what;
    }
}

/// What the reader says about some bytes, other than that it needs more.
std::vector<HciResult> feed(HciPacketReader& reader, const std::string& stream) {
    std::vector<HciResult> results;
    for (const std::uint8_t byte : asBytes(stream))
        if (const HciResult result = reader.take(byte); result != HciResult::NotYetComplete)
            results.push_back(result);
    return results;
}

TEST(HciPackets, RequestsAndLengths) {
    // Counts are rounded up to a group that a report can hold: one encoder asks for the group of
    // 5, and five analogs ask for the group of 8.
    EXPECT_EQ(reportRequest(false, 0, 6), 0x03);
    EXPECT_EQ(reportRequest(true, 2, 7), 0x26);
    EXPECT_EQ(reportRequest(false, 3, 1), 0x09);
    EXPECT_EQ(reportRequest(false, 5, 0), 0x0C);
    // 0x8E means a byte of buttons, 8 analogs with one byte for their low bits, and 7 encoders of
    // two bytes: 1 + 8 + 1 + 14 = 24. Bit 0x20 adds two bytes of time.
    const std::pair<int, std::size_t> lengths[] = {{0x80, 1},  {0x83, 13}, {0xA3, 15}, {0x8E, 24},
                                                   {0xAE, 26}, {0xC1, 12}, {0xC2, 0},  {0xC4, 1},
                                                   {0xC6, 24}, {0xCF, 0},  {0xD2, 1},  {0xD4, 1}};
    for (const auto& [command, length] : lengths)
        EXPECT_EQ(packetLength(command), length) << command;
    for (const int command : {0xC0, 0xC3, 0xC7, 0xCE, 0xD0, 0xD1, 0xD3})
        EXPECT_EQ(packetLength(command), std::nullopt) << command;
}

TEST(HciPackets, ReadingsHoldWhatTheLastPacketCarried) {
    HciPacketReader reader;
    const HciReadings& readings = reader.readings();
    // Two-byte numbers in a report have seven bits a byte, so 2, 1 is 257. An analog is its byte
    // doubled plus its bit of 0x41, which is set for the first and the seventh: 1 * 2 + 1 = 3 and
    // 7 * 2 + 1 = 15.
    feed(reader, bytes({0xAD, 5, 2, 1, 1, 2, 3, 4, 5, 6, 7, 8, 0x41, 1, 2, 0, 0, 0, 0, 0, 0, 0x7F, 0x7F}));
    EXPECT_EQ(readings.buttons, 5);
    EXPECT_EQ(readings.timeStamp, 257);
    EXPECT_THAT(readings.analogs, ElementsAre(3, 4, 6, 8, 10, 12, 15, 16));
    EXPECT_THAT(readings.encoders, ElementsAre(130, 0, 0, 0, 16383));

    // The home reference uses whole bytes, so 1, 0 is 256 here. It outlasts the marker packet,
    // while the time and encoders of the earlier report are gone.
    feed(reader, bytes({0xC1, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0xD2, 42}));
    EXPECT_THAT(readings.homeReference, ElementsAre(65535, 256, 0, 0, 0, 9));
    EXPECT_EQ(readings.marker, 42);
    EXPECT_EQ(readings.timeStamp, std::nullopt);
    EXPECT_THAT(readings.encoders, IsEmpty());
}

TEST(HciPackets, ReaderFindsTheNextPacketAfterABadOne) {
    const std::pair<std::string, int> faults[] = {
        {"A", 1}, {"AB", 2}, {"\xC8some long text", 1}, {bytes({0xC5}), 1}, {bytes({0xE0, 0x83}), 1}};
    for (const auto& [fault, complaints] : faults) {
        HciPacketReader reader;
        EXPECT_EQ(feed(reader, fault), std::vector(complaints, HciResult::CorruptedPacket));
        // Whatever state the fault left, the next report must be read whole and a new stray byte
        // be complained of again.
        EXPECT_THAT(feed(reader, armReport(1, {7}) + "A"), ElementsAre(HciResult::Success, HciResult::CorruptedPacket));
        EXPECT_EQ(reader.readings().encoders.at(0), 7);
    }
}

TEST(ArmGeometry, ChainsTheLinksOfABentArm) {
    const std::string block = armBlock({0, -0x4000, 0, 0x4000, -0x4000, 0x2000}, {0, 1000, 10000, 500, 0, 250},
                                       {8000, 0, -1000, 9000, 300, 5000});
    const auto geometry = ArmGeometry::decode(asBytes(block), asBytes(bytes({0x08, 0})), LengthUnit::Inches);
    JointAngles angles{10, 20, 30, 40, 50, 60};
    for (float& angle : angles)
        angle = osg::DegreesToRadians(angle);
    const osg::Matrixf tip = geometry.value().tipMatrix(angles);
    // Worked out apart, as a product of single turns and shifts.
    const float expected[] = {-0.9162f,  -0.22726f, 0.33005f, 18.87684f, 0.37495f, -0.19554f, 0.90619f, 5.95799f,
                              -0.14141f, 0.954f,    0.26437f, 11.30991f, 0,        0,         0,        1};
    // The shift is the last number of each of the first three rows, so this matrix is laid out for
    // column vectors, unlike osg's usual one.
    EXPECT_THAT(std::vector(tip.ptr(), tip.ptr() + 16), Pointwise(FloatNear(1e-4f), expected));
}

TEST(ArmGeometry, EachConventionGivesBackItsThreeTurns) {
    using enum OrientationConvention;
    // In osg the left factor of a product turns first. YxzFixed stands for z * x * y, so go by the
    // product and not by the name. The angles come back in the order x, y, z for all three.
    const osg::Quat x(0.3, osg::X_AXIS), y(-0.5, osg::Y_AXIS), z(2.0, osg::Z_AXIS);
    for (const auto& [convention, turn] :
         {std::pair(XyzFixed, x * y * z), {ZyxFixed, z * y * x}, {YxzFixed, z * x * y}})
        EXPECT_THAT(anglesOf(osg::Matrixf(turn.inverse()), convention), IsAt(0.3, -0.5, 2.0));
}

TEST(ArmGeometry, TipFileCorrectsTheLastLinks) {
    // Values in the file are inches, so 0.5 becomes 12.7 mm, and D4Delta enters with its sign
    // reversed. A keyword without a value leaves the earlier one in force. The last line is broken
    // after 199 characters, so A5Delta is read as an entry of its own.
    std::istringstream file("D5Delta 7\nD5Delta = 0.5\r\nD5Delta =\n\nd4delta 9\nD4Delta=1\nD4Delta" +
                            std::string(192, ' ') + "A5Delta -2");
    ArmGeometry geometry;
    geometry.applyTipFile(file, LengthUnit::Millimetres);
    EXPECT_THAT(geometry.offsets, ElementsAre(0, 0, 0, 0, FloatEq(-25.4f), FloatEq(12.7f)));
    EXPECT_THAT(geometry.lengths, ElementsAre(0, 0, 0, 0, 0, FloatEq(-50.8f)));
}

const TrackerSpace plainSpace{{0, 0, 0}, {1, 1, 1}};

TEST(BirdsDatagram, MapsEachSensorIntoTheHostsAxes) {
    const auto poses =
        decodeBirdsDatagram(birdsDatagram({"28 5 -20 1 0 0 0 1 0 0 0 1", "+18 1e-50 -3e1 0 1 0 -1 0 0 0 0 1",
                                           "0 0 0\t0 1 0\n0 0 1 1 0 0", "0 0 0 1 0 0 0 1 0 0 0 1"}),
                            {{18, 0, -30}, {0.2f, 0.2f, 0.5f}});
    ASSERT_TRUE(poses);
    // The origin is subtracted in the tracker's axes, then the host's x, y, z are the tracker's
    // -y, -z, x, scaled by host axis. Here z is (28 - 18) * 0.5 = 5, y is -(-20 + 30) * 0.2 = -2
    // and x is -5 * 0.2 = -1.
    EXPECT_THAT((*poses)[0], FieldsAre(IsAt(-1, -2, 5), IsRotation(1, 0, 0, 0)));
    EXPECT_THAT((*poses)[1], FieldsAre(IsAt(0, 0, 0), IsRotation(0.707107, 0, 0.707107, 0)));
    EXPECT_THAT((*poses)[2], FieldsAre(IsAt(0, -6, -9), IsRotation(0.5, 0.5, 0.5, 0.5)));
}

TEST(BirdsDatagram, IsAllOrNothing) {
    const std::string good = "1 2 3 1 0 0 0 1 0 0 0 1";
    // One bad number in the last sensor refuses all four. 3e38 still fits a float, but nine times
    // as much does not.
    for (const std::string x : {"", "one", "nan", "inf", "1e39", "3e38"})
        EXPECT_FALSE(decodeBirdsDatagram(birdsDatagram({good, good, good, x + good.substr(1)}), {{}, {9, 9, 9}})) << x;
    const std::string whole = birdsDatagram({good, good, good, good});
    for (std::size_t length = 0; length <= whole.rfind("bird"); ++length)
        EXPECT_FALSE(decodeBirdsDatagram(whole.substr(0, length), plainSpace)) << length;
}

TEST(UltratrakFrame, MapsARecordIntoTheHostsAxes) {
    SensorPoses poses;
    // a0 1 is sensor 0 and a1 2 is sensor 3: twice the digit, plus the number less one. A sign is
    // enough to part numbers that touch, as in 1.16e+02-8.0e+00.
    decodeUltratrakFrame(ultratrakFrame({"a0 1 67 100 -20 0 0 0", "a1 2 7.5e+01 1.16e+02-8.0e+00 10 20 30"}),
                         {{-67, -100, 20}, {0.125f, 0.125f, 0.25f}}, poses);
    EXPECT_THAT(poses[0], FieldsAre(IsAt(-2, -3, 0), IsRotation(-0.755538, -0.158514, 0.459171, 0.439542)));
    EXPECT_THAT(poses[3],
                FieldsAre(IsAt(0.573699, -0.294743, -0.480242), IsRotation(-0.723403, -0.425545, 0.302897, 0.4515)));
}

TEST(UltratrakFrame, OnlySoundRecordsChangeTheirSensors) {
    const std::string pose = " 1 2 3 4 5 66";
    const std::string two = ultratrakFrame({"a0 1" + pose, "a0 2" + pose});
    const auto withSizes = [&](std::string sizes) {
        return two.substr(0, 8) + sizes.append(56 - sizes.size(), ' ') + two.substr(64);
    };
    // Two records make 64 + 2 * 90 = 244 bytes. An unknown sensor or a bad number skips its
    // record, but a wrong first letter ends the reading. A number cut off by the end, 6 of 66, is
    // not taken, as more digits might follow. A frame size beyond the data is cut to it, and a
    // record size of zero or a negative size yields nothing, even where -26 + 90 would land on a
    // record.
    const std::pair<std::string, std::string> framesAndSensors[] = {
        {ultratrakFrame({"a1 2" + pose, "a1 1" + pose, "a0 2" + pose, "a0 1" + pose}), "0123"},
        {ultratrakFrame({"a2 1" + pose, "a0 0" + pose, "a- 1" + pose, "a1 1" + pose}), "2"},
        {ultratrakFrame({"a0 1" + pose, "b0 2" + pose, "a1 1" + pose}), "0"},
        {ultratrakFrame({"a0 1 1 2 3", "a0 2 1 2 x 4 5 6", "a1 1 nan 2 3 4 5 6", "a1 2" + pose}), "3"},
        {two.substr(0, two.rfind("66") + 1), "0"},
        {two.substr(0, two.rfind("66") + 3), "01"},
        {withSizes("FrameSize 154 HeaderSize 64 RecordSize 90"), "0"},
        {withSizes("FrameSize 2147483647 HeaderSize 64 RecordSize 90"), "01"},
        {withSizes("FrameSize 244 HeaderSize 64 RecordSize 2147483647"), "0"},
        {withSizes("FrameSize 244 HeaderSize 64 RecordSize 0"), ""},
        {withSizes("FrameSize 244 HeaderSize 154 RecordSize -90"), ""},
        {withSizes("FrameSize 244 HeaderSize -26 RecordSize 90"), ""},
        {withSizes("FrameSize 9999 HeaderSize 5000 RecordSize 90"), ""},
        {withSizes("FrameSize 244 HeaderSize 64"), ""},
    };
    for (const auto& [frame, expected] : framesAndSensors) {
        SensorPoses poses;
        decodeUltratrakFrame(frame, plainSpace, poses);
        std::string changed;
        // The test poses have no zero coordinate, so a position other than the initial zero marks
        // a sensor that was written.
        for (std::size_t sensor = 0; sensor < poses.size(); ++sensor)
            if (poses[sensor].position != osg::Vec3f())
                changed += std::to_string(sensor);
        EXPECT_EQ(changed, expected) << frame;
    }
}

} // namespace
