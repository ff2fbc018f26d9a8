/*
 * Drives the head tracker and mouse drivers against simulated ultrasonic units and checks what the
 * drivers publish, print and send. The fixture starts recording positions and orientations before
 * a test loads a device, so the first frame's values are kept too. A test then queues one answer,
 * runs one frame and looks at the newest recorded value or at the tracker's own getters. Commands
 * are checked afterwards through the unit's log of received bytes.
 */
#include "DeviceTest.h"
#include "L3DMouse.h"

using namespace korvexDP_base;
using namespace simulators;
using namespace testing;

namespace {

// A bit of the record's first byte. The same byte carries the mouse buttons, so the two can be
// combined, as in outOfRange | 0x01.
constexpr int outOfRange = 0x20;
// 2000 counts make one unit of length and 40 counts one degree, so this is the place 1, 2, 3 with
// the angles 10, 20, 30. The mouse keeps these axes, while the head tracker turns x, y, z into x,
// -z, y and gives 1, -3, 2.
const std::string moved = trackerRecord(0, {2000, 4000, 6000}, {400, 800, 1200});

struct Ultrasonic : DeviceTest {
    /// One frame in which the unit gives this answer.
    std::string report(const std::string& answer) {
        // The answer waits in a queue until the driver asks. If a frame did not poll the unit, the
        // answer would be left over for a later one.
        unit.answerOnce(unit.report, answer);
        return frames();
    }

    /// What the tracker copies of its position and its angles into arrays that hold 7.
    static std::pair<std::array<float, 3>, std::array<float, 3>> copied(const LHeadTracker& tracker) {
        std::pair<std::array<float, 3>, std::array<float, 3>> values;
        // No pose in these tests contains a 7, so a 7 that is still there shows that the tracker
        // left the array alone. The return value cannot show it, for it is 0 in either case.
        values.first.fill(7);
        values.second.fill(7);
        EXPECT_EQ(tracker.getTranslate(values.first.data()), 0);
        EXPECT_EQ(tracker.getRotate(values.second.data()), 0);
        return values;
    }

    UltrasonicUnit unit;
    // A reference, not a copy, so that it shows the values which arrive during later frames.
    std::vector<osg::Vec3f>& positions = host.recordValues<osg::Vec3f>("De|0#Position");
    std::vector<osg::Quat>& orientations = host.recordValues<osg::Quat>("De|0#Orientation");
};

TEST_F(Ultrasonic, HeadTrackerGoesFromHandshakeToPose) {
    const auto output = load("LHeadTracker", unit.path(),
                             "<OriginPosition>1 2 3</OriginPosition><TranslateMapping>1 2 4</TranslateMapping>");
    EXPECT_THAT(output, FieldsAre("reset ....\nswitched the control unit to the Demand reporting mode ....\n", ""));
    EXPECT_EQ(unit.baud(), 19200);
    frames();
    report(moved);
    // The record gives 1, -3, 2. Subtracting the origin 1, 2, 3 leaves 0, -5, -1, and the mapping
    // 1, 2, 4 multiplies that to 0, -10, -4.
    EXPECT_THAT(positions, ElementsAre(IsAt(0, 0, 0), IsAt(0, -10, -4)));
    EXPECT_THAT(orientations, ElementsAre(IsRotation(0, 0, 0, 1), IsRotation(0.038135, -0.268536, 0.189308, 0.943714)));

    auto& tracker = *device<LHeadTracker>("LHeadTracker");
    // The arrays get the position after the origin is subtracted but before the mapping is
    // applied, and the angles in degrees.
    EXPECT_THAT(copied(tracker), FieldsAre(ElementsAre(0, -5, -1), ElementsAre(10, 20, 30)));
    EXPECT_THAT(tracker.getRotate(), IsAt(0, 0, 0));
    tracker.setSlaveTransmitterType(0);
    frames();
    // The log also fixes the order: reset, self-test and demand mode while loading, then one
    // request a frame, with the transmitter setting between the second and the third.
    EXPECT_EQ(unit.received(), "*R*\x05*D*d*d" + bytes({0x2A, 0x24, 0x02, 0x01, 0x00}) + "*d");
    EXPECT_EQ(closeDevices(), "closing Logitech Head Tracker\n");
}

TEST_F(Ultrasonic, TrackingResumesAfterEachKindOfTrouble) {
    load("LHeadTracker", unit.path());
    frames();
    // After each trouble the last published position must still be the old one, and the next good
    // record must be published at once.
    const std::function<void()> troubles[] = {
        [&] { EXPECT_EQ(report(moved.substr(0, 9)), "X\n"); },
        [&] { unit.send("late bytes"); },
        [&] {
            // The good record that directly follows an out-of-range one is not published either.
            // If it were, the last position would be 1, -3, 2.
            report(trackerRecord(outOfRange));
            report(moved);
        },
        [&] {
            unit.unplug();
            EXPECT_EQ(frames(2), "X\nX\n");
            unit.plugIn();
        },
    };
    int x = 0;
    for (const auto& trouble : troubles) {
        trouble();
        EXPECT_THAT(positions.back(), IsAt(x, 0, 0));
        // x is raised before use, so each round expects a new place: 2000 counts give 1, then 4000
        // give 2. A stale value cannot pass for a fresh one.
        report(trackerRecord(0, {++x * 2000, 0, 0}));
        EXPECT_THAT(positions.back(), IsAt(x, 0, 0));
    }
}

TEST_F(Ultrasonic, UnitThatFailsItsSelfTestIsNotUsed) {
    // The first reply differs from the passing 0xBF 0x3F in a single bit of its second byte. The
    // second reply ends after one byte.
    const std::pair<std::string, std::string> diagnoses[] = {{bytes({0xBF, 0x3D}), "EEPROM test failed.\n"},
                                                             {bytes({0xBF}), "Head tracker diagnostic failed.\n"}};
    for (const auto& [diagnosis, complaint] : diagnoses) {
        // Only one self-test fails. A driver that simply asked again would get the usual good
        // reply, and the device would exist.
        unit.answerOnce(unit.selfTest, diagnosis);
        EXPECT_THAT(load("LHeadTracker", unit.path()).err,
                    StartsWith(complaint + "Can't init Logitech control unit. Turn off & on and try again.\n"));
        EXPECT_FALSE(device("LHeadTracker"));
    }
}

TEST_F(Ultrasonic, SecondUnitStandsInWhileTheFirstIsOutOfRange) {
    UltrasonicUnit second;
    host.world.getDeviceManagerPtr()->addDevice(std::make_unique<LHeadTracker>(unit.path(), second.path()), nullptr);
    const auto* tracker = device<LHeadTracker>("LHeadTracker_Dual");
    ASSERT_TRUE(tracker);
    frames();
    // A lasting answer, because the second unit is asked in both of the following frames. With
    // answerOnce it would be back at the origin when the first unit drops out.
    second.answer(second.report, trackerRecord(0, {8000, 0, 0}));
    report(moved);
    EXPECT_THAT(tracker->getTranslate(), IsAt(1, -3, 2));
    report(trackerRecord(outOfRange));
    EXPECT_THAT(tracker->getTranslate(), IsAt(4, 0, 0));
    // The substitute position shows up in getTranslate() alone. The arrays stay untouched, and the
    // last published position is still the first unit's.
    EXPECT_THAT(copied(*tracker), FieldsAre(Each(7), Each(7)));
    EXPECT_THAT(positions.back(), IsAt(1, -3, 2));
    EXPECT_EQ(second.received(), unit.received());
    EXPECT_EQ(closeDevices(), "closing Logitech Head Tracker Dual\n");
}

TEST_F(Ultrasonic, MouseHasItsOwnAxesAndSendsButtonsAsTheyChange) {
    std::string events;
    for (const std::string button : {"Left", "Middle", "Right", "Suspend", "Mouse_stand"})
        host.world.getEventDispatcherPtr()->watch("De|0#Button_" + button, [&events, button](const auto& message) {
            events += (std::get<korvex::MessageBool>(message).value ? "+" : "-") + button;
        });
    load("L3DMouse", unit.path(), "<OriginPosition>0 0 1</OriginPosition>");
    frames();
    report(moved);
    EXPECT_THAT(positions.back(), IsAt(1, 2, 2));
    // The head tracker's quaternion for the same record is this one with the same change of axes:
    // x, -z, y.
    EXPECT_THAT(orientations.back(), IsRotation(0.038135, 0.189308, 0.268536, 0.943714));

    // Only changes are sent. A record that lacks a byte releases nothing, an out-of-range record
    // still counts for the buttons, and 0x1B keeps the bit 0x01 set, so Right is not sent again.
    const std::pair<std::string, std::string> steps[] = {{trackerRecord(0x04), "+Left"},
                                                         {trackerRecord(0x04), ""},
                                                         {trackerRecord(0).substr(1), ""},
                                                         {trackerRecord(outOfRange | 0x01), "+Right-Left"},
                                                         {trackerRecord(0x1B), "+Middle+Suspend+Mouse_stand"}};
    for (const auto& [record, expected] : steps) {
        report(record);
        EXPECT_EQ(std::exchange(events, ""), expected);
    }
    // The unit answers this command with silence, so the count of requests is the only sign that
    // it came.
    EXPECT_TRUE(unit.await("*D"));
    EXPECT_EQ(closeDevices(), "closing Logitech 3DMouse\n");
}

TEST(HeadTrackerAngles, ComeBackFromTheirMatrix) {
    // With y at a quarter turn, x and z turn about the same axis and only their combination can be
    // recovered. The whole 0.3 must then come back in x, with z at 0.
    for (const osg::Vec3f angles : {osg::Vec3f(0.3f, -0.5f, 2), osg::Vec3f(0.3f, osg::PI_2f, 0)}) {
        const auto rotation =
            osg::Matrixd::rotate(angles.x(), osg::X_AXIS, angles.y(), osg::Y_AXIS, angles.z(), osg::Z_AXIS);
        EXPECT_LT((LHeadTracker::getEuler(rotation) - osg::Vec4f(angles, 1)).length(), 1e-4f);
    }
}

} // namespace
