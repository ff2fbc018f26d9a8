/*
 * Drives the control unit over its serial port with short commands that start with an asterisk.
 * openPort opens the port, resets the unit and judges its self-test, and has to succeed before the
 * other calls are of use. Commands with an answer go through ask, which demands the full number of
 * bytes; the others are only written.
 */
#include "ultrasonic/ControlUnit.h"

#include "common/SerialLink.h"

#include <cstdio>
#include <thread>

namespace korvexDP_base {
namespace {

using namespace std::chrono_literals;

constexpr int baud = 19200;
constexpr auto settlingTime = 2ms;
constexpr auto resetTime = 1000ms;
constexpr auto selfTestTime = 500ms;
constexpr auto reportTime = 2ms;

using Diagnosis = std::array<std::uint8_t, 2>;
// The result must equal these bytes exactly, including bits that have no entry in selfTests. A
// second byte of 0x3B would fail the diagnosis without a test being named.
constexpr Diagnosis allPassed{0xBF, 0x3F};

/// A test has passed when its bit of the diagnosis is set.
constexpr struct {
    int byte;
    int bit;
    const char* name;
} selfTests[] = {{0, 0, "Control unit"}, {0, 1, "Processor"}, {0, 2, "EPROM"},       {0, 3, "RAM"},
                 {0, 4, "Transmitter"},  {0, 5, "Receiver"},  {1, 0, "Serial port"}, {1, 1, "EEPROM"}};

} // namespace

bool ControlUnit::openPort(const std::string& name) {
    if (const auto failure = port.open(name, baud)) {
        printPortFailure(*failure, name, "LHeadTracker::openPort(): ", "");
        return false;
    }
    std::this_thread::sleep_for(settlingTime);
    // The reset comes before the self-test, and its wait lets the unit start again before the next
    // command.
    reset();
    if (diagnostic())
        return true;
    std::fputs("Can't init Logitech control unit. Turn off & on and try again.\n", stderr);
    return false;
}

void ControlUnit::demandReport() {
    port.write("*D", linkTimeouts);
}

void ControlUnit::setSlaveTransmitterType(unsigned char type) {
    // The type is appended as a single character, so that a value of zero is sent too and does not
    // end the string.
    port.write(std::string("*$\x02\x01") + static_cast<char>(type), linkTimeouts);
}

std::optional<TrackerRecord> ControlUnit::singleReport() {
    std::array<std::uint8_t, TrackerRecord::size> bytes{};
    if (!ask("*d", reportTime, bytes))
        return std::nullopt;
    return decodeRecord(bytes);
}

void ControlUnit::reset() {
    std::printf("reset ....\n");
    port.write("*R", linkTimeouts);
    std::this_thread::sleep_for(resetTime);
}

bool ControlUnit::diagnostic() {
    Diagnosis diagnosis{};
    // No answer, or half of one, counts as a failure, and the bits are then not looked at.
    if (!ask("*\x05", selfTestTime, diagnosis)) {
        std::fputs("Head tracker diagnostic failed.\n", stderr);
        return false;
    }
    for (const auto& test : selfTests)
        if (!(diagnosis[test.byte] >> test.bit & 1))
            std::fprintf(stderr, "%s test failed.\n", test.name);
    return diagnosis == allPassed;
}

bool ControlUnit::ask(std::string_view command, std::chrono::milliseconds pause, std::span<std::uint8_t> answer) {
    // Answers have no frame, so one stray or late byte would shift all that follow.
    port.discardInput();
    if (!port.write(command, linkTimeouts))
        return false;
    // Gives the unit time to prepare its answer before the read timeouts start to count.
    std::this_thread::sleep_for(pause);
    return port.read(answer, linkTimeouts) == answer.size();
}

} // namespace korvexDP_base
