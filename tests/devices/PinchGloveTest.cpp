/*
 * Runs the Pinch Glove driver against a simulated box on a serial port and compares the names of
 * the contacts it sends. Bytes written by the box are read by the driver in the next frame, and
 * each check takes the names out of the record, so it covers only its own step.
 */
#include "DeviceTest.h"
#include "fsPinchGlove.h"

using namespace korvexDP_base;
using namespace simulators;
using namespace testing;

namespace {

struct PinchGlove : DeviceTest {
    /// The names sent in the frame after these bytes have arrived.
    std::vector<std::string> after(std::initializer_list<int> arrived) {
        box.send(bytes(arrived));
        frames();
        return std::exchange(names, {});
    }

    PinchBox box;
    // A reference to the host's own record, so that emptying it in `after` makes room for the next
    // frame's names.
    std::vector<std::string>& names = host.recordValues<std::string>("De|0#Contact");
};

TEST_F(PinchGlove, TakesTheFirstPortThatOpens) {
    EXPECT_THAT(load("fsPinchGlove", ""), FieldsAre("fsPinchGlove::openDevice(): CreateFile failed with error 2.\n",
                                                    StartsWith("Serial port '': No such")));
    const PinchBox spare;
    // Ports are tried from left to right: the first does not exist, the second opens but is no
    // serial port, the third is the box. The spare one must not be written to.
    EXPECT_THAT(load("fsPinchGlove", "/dev/absent /dev/null " + box.path() + " " + spare.path()).out,
                MatchesRegex(".*CreateFile failed.*GetCommState failed.*closing Fakespace Pinch Glove\n"));
    ASSERT_TRUE(box.await("CT"));
    EXPECT_EQ(box.received(), "V1CT");
    EXPECT_EQ(box.baud(), 1200);
    EXPECT_EQ(spare.received(), "");
    EXPECT_EQ(closeDevices(), "closing Fakespace Pinch Glove\n");
}

TEST_F(PinchGlove, HandlesEachWholePacketInTurnAndKeepsAnUnfinishedOne) {
    load("fsPinchGlove", box.path());
    // Three packets in one frame: a contact, its end, and the start of another. The last waits for
    // 00 8F, which completes it as 80 18 00 8F.
    EXPECT_THAT(after({0x80, 0x10, 0x08, 0x8F, 0x80, 0x8F, 0x80, 0x18}), ElementsAre("LT.RI.", "LT.RI.rel"));
    EXPECT_THAT(after({}), IsEmpty());
    EXPECT_THAT(after({0x00, 0x8F}), ElementsAre("LT.LI."));

    box.unplug();
    frames(2);
    box.plugIn();
    frames();
    // The contact held before the unplugging must still end. The stray bytes ahead of 80 belong to
    // no packet.
    EXPECT_THAT(after({0x33, 0xEE, 0x8F, 0x80, 0x8F}), ElementsAre("LT.LI.rel"));
}

TEST_F(PinchGlove, ReadsTheFingersWhateverElseTheirBytesCarry) {
    load("fsPinchGlove", box.path());
    // 0x30 is 0x10 with a further bit, and 0x48 below is 0x08 with one; the extra bits must not
    // change the fingers.
    EXPECT_THAT(after({0x80, 0x30, 0x08, 0x8F}), ElementsAre("LT.RI."));
    EXPECT_THAT(after({0x80, 0x01, 0x48, 0x8F}), ElementsAre("LP.RI.", "LT.RI.rel"));
    // Damaged packets: a lost byte, and a pair that names no finger.
    EXPECT_THAT(after({0x80, 0x01, 0x08, 0x10, 0x8F, 0x80, 0x00, 0x00, 0x8F}), IsEmpty());
}

TEST_F(PinchGlove, CommandsCheckTheirRepliesAndLoseNoContact) {
    box.answer("V1", "");
    load("fsPinchGlove", box.path());
    auto* glove = device<fsPinchGlove>("fsPinchGlove");
    ASSERT_TRUE(glove);
    // A contact arrives ahead of the reply. The command must find its reply behind it and keep the
    // contact for the next frame.
    box.answerOnce("T1", bytes({0x80, 0x10, 0x10, 0x8F, 0x82, '1', 0x8F}));
    // Holds for one request only, so the first disableTS fails and the second succeeds.
    box.answerOnce("T0", bytes({0x82, '?', 0x8F}));
    box.answer("CR", "");
    const auto output = test::captureOutput([&] {
        EXPECT_EQ(glove->enableTS(), 1);
        EXPECT_EQ(glove->disableTS(), -1);
        EXPECT_EQ(glove->disableTS(), 1);
        EXPECT_EQ(glove->getTicks(), 1);
        glove->printConf();
    });
    EXPECT_THAT(output, FieldsAre("Processor:  box 1.2\nLeft hand:  left\n", "Can not disable time stamps.\n"));
    EXPECT_THAT(after({}), ElementsAre("LT.RT."));
}

} // namespace
