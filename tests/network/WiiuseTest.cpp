/*
 * Tests the layer that turns the raw events of a remote into a record of buttons, angles, camera
 * and expansions. A test queues events on the fake remote, polls, and reads the record, which is
 * overwritten by later polls. Polling returns zero when there is nothing more to tell, and the
 * record's event says what the last poll found.
 */
#include "FakeRemotes.h"

#include <wiiuse/Remotes.h>

#include <gmock/gmock.h>

using namespace wiiuse;
using testing::ElementsAre;

namespace {

struct Wiiuse : testing::Test {
    void SetUp() override {
        ASSERT_EQ(wiiuse_find(records, 1, 0), 1);
        ASSERT_EQ(wiiuse_connect(records, 1), 1);
        // Connecting leaves a status event behind. It is taken out here so that a test meets only
        // the events it causes.
        ASSERT_THAT(pollAll(), ElementsAre(Event::Status));
    }
    // This body runs before the members are destroyed, so the fake remote is still there for the
    // cleanup.
    ~Wiiuse() override { wiiuse_cleanup(records, 1); }

    /// The buttons that are down, held and released after one poll.
    std::array<unsigned, 3> pollButtons() {
        wiiuse_poll(records, 1);
        return {record.buttons, record.heldButtons, record.releasedButtons};
    }
    std::vector<Event> pollAll() {
        std::vector<Event> events;
        // There is one record, so each successful poll adds one event.
        while (wiiuse_poll(records, 1) != 0)
            events.push_back(record.event);
        return events;
    }

    test::FakeRemotes paired{1};
    xwii_iface& remote = paired[0];
    // Members are built in this order: the fake remote first, then the records, then the reference
    // into them.
    wiimote_t** records = wiiuse_init(1);
    wiimote_t& record = *records[0];
};

TEST_F(Wiiuse, AClickBetweenTwoPollsIsNotLost) {
    remote.key(XWII_KEY_B, true);
    remote.key(XWII_KEY_A, true);
    remote.key(XWII_KEY_A, false);
    // A is already up again, but the first poll still shows it as down and keeps its release for
    // the second. B is new in the first poll and counts as held from the second on.
    EXPECT_THAT(pollButtons(), ElementsAre(ButtonA | ButtonB, 0, 0));
    EXPECT_THAT(pollButtons(), ElementsAre(ButtonB, ButtonB, ButtonA));
    EXPECT_THAT(pollButtons(), ElementsAre(ButtonB, ButtonB, 0));
    EXPECT_EQ(record.event, Event::None);
}

TEST_F(Wiiuse, ARemoteThatIsLostReleasesItsButtonsFirst) {
    remote.key(XWII_KEY_B, true);
    pollButtons();
    remote.switchOff();
    // The loss takes two polls: the first lets go of B as ordinary input, and the second tells of
    // the disconnection. Code that waits for releases is thus not left with a button stuck down.
    EXPECT_THAT(pollButtons(), ElementsAre(0, 0, ButtonB));
    EXPECT_EQ(record.event, Event::Input);
    EXPECT_THAT(pollAll(), ElementsAre(Event::Disconnect));
    EXPECT_FALSE(record.state & CameraInUse);
    wiiuse_rumble(&record, true);
    EXPECT_TRUE(remote.motorCommands.empty());
}

TEST_F(Wiiuse, GravityGivesRollAndPitch) {
    const struct {
        xwii_event_abs force;
        // In the third case y and z are equal in size and y is negative, which gives a pitch of
        // -45 degrees.
        float roll, pitch;
    } cases[] = {{{0, 0, 100}, 0, 0}, {{100, 0, 0}, 90, 0}, {{0, -70, 70}, 0, -45}, {{0, 0, -100}, 180, 0}};
    for (const auto& [force, roll, pitch] : cases) {
        remote.move(XWII_EVENT_ACCEL, {force});
        EXPECT_THAT(pollAll(), ElementsAre(Event::Input));
        EXPECT_FLOAT_EQ(record.orientation.roll, roll);
        EXPECT_FLOAT_EQ(record.orientation.pitch, pitch);
    }
}

TEST_F(Wiiuse, TheSensorBarGivesCursorYawAndDistance) {
    constexpr xwii_event_abs unseen{1023, 1023, 0};
    EXPECT_TRUE(record.state & CameraInUse);
    remote.move(XWII_EVENT_IR, {{200, 300, 0}, unseen, {336, 300, 0}, unseen});
    pollAll();
    EXPECT_TRUE(record.state & CameraInUse);
    EXPECT_FALSE(record.infrared.sources[1].visible);
    // The two visible sources have their middle at (200 + 336) / 2 = 268, and mirroring gives 1023
    // - 268 = 755.
    EXPECT_EQ(record.infrared.cursorX, 755);
    EXPECT_EQ(record.infrared.cursorY, 300);
    EXPECT_NEAR(record.orientation.yaw, 10.5, 0.1);
    EXPECT_NEAR(record.infrared.distance, 2, 0.02);

    remote.move(XWII_EVENT_IR, {unseen, unseen, unseen, unseen});
    pollAll();
    EXPECT_FALSE(record.infrared.sources[0].visible);
    EXPECT_TRUE(record.state & CameraInUse); // Seeing nothing is not being off.
}

TEST_F(Wiiuse, TellsOfExpansionsAsTheyComeAndGo) {
    remote.plug("nunchuk");
    EXPECT_THAT(pollAll(), ElementsAre(Event::NunchukInserted));
    remote.plug("guitar");
    // A swap is told as two events, the removal first.
    EXPECT_THAT(pollAll(), ElementsAre(Event::NunchukRemoved, Event::GuitarInserted));
    remote.plug("unknown");
    // An expansion of unknown kind is not announced, but the guitar that it replaced is still
    // reported as removed.
    EXPECT_THAT(pollAll(), ElementsAre(Event::GuitarRemoved));
}

} // namespace
