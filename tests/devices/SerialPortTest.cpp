/*
 * Tests the serial port class against a scripted device, opened at 19200 baud before each test.
 * Most waits are given a limit that no test can sit out, so a call that returns at all shows that
 * something else ended it.
 */
#include "Matchers.h"
#include "ScriptedPort.h"

#include <os/SerialPort.h>

#include <numeric>

using namespace std::chrono_literals;

namespace {

/// Longer than a test may run: a read that waits this out fails the test.
constexpr std::chrono::milliseconds forever = 1h;

struct SerialPort : testing::Test {
    // open() gives an error or nothing, so false means success.
    void SetUp() override { ASSERT_FALSE(port.open(device.path(), 19200)); }

    simulators::ScriptedPort device;
    os::SerialPort port;
    std::array<std::uint8_t, 256> buffer{};
};

TEST_F(SerialPort, CarriesEveryByteUnchanged) {
    std::string all(256, '\0');
    // Covers all 256 byte values, among them control characters that a terminal would change or
    // swallow.
    std::iota(all.begin(), all.end(), '\0');
    device.answer(all, all);
    ASSERT_TRUE(port.write(all, {forever}));
    EXPECT_EQ(port.read(buffer, {forever}), all.size());
    EXPECT_THAT(buffer, testing::ElementsAreArray(asBytes(all)));
    EXPECT_EQ(device.received(), all);
}

TEST_F(SerialPort, ReadEndsAtAPauseAfterAByteOrAtItsDeadline) {
    device.send("abc");
    EXPECT_EQ(port.read(buffer, {.constant = forever, .betweenBytes = 5ms}), 3);
    EXPECT_EQ(port.readAvailable(buffer), 0);

    const auto start = std::chrono::steady_clock::now();
    const std::clock_t busyBefore = std::clock();
    // The deadline is 44 ms + 256 * 1 ms = 300 ms. The pause of 1 ms does not end the read, as no
    // byte has come yet.
    EXPECT_EQ(port.read(buffer, {.constant = 44ms, .perByte = 1ms, .betweenBytes = 1ms}), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    EXPECT_LT(std::clock() - busyBefore, CLOCKS_PER_SEC / 10) << "the wait used the processor";
}

TEST_F(SerialPort, IsHeldByOneAtATime) {
    os::SerialPort second;
    EXPECT_EQ(second.open(device.path(), 1200).value().reason, std::errc::device_or_resource_busy);
    // The refused open asked for 1200 baud and must not have changed the holder's speed.
    EXPECT_EQ(device.baud(), 19200);
    port.close();
    EXPECT_FALSE(second.open(device.path(), 1200));
}

TEST_F(SerialPort, DoesNotWaitWhileUnpluggedAndGoesOnAfterwards) {
    device.unplug();
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(port.readByte(forever), std::nullopt);
        EXPECT_FALSE(port.write("?", {forever}));
    }
    device.plugIn();
    device.answer("?", "!");
    ASSERT_TRUE(port.write("?", {forever}));
    EXPECT_EQ(port.readByte(forever), '!');
    // The speed is set again although the test did not reopen the port.
    EXPECT_EQ(device.baud(), 19200);
}

} // namespace
