#pragma once

#include "ScriptedPort.h"

#include <array>
#include <cstdint>
#include <vector>

/// What the real devices say on their lines.
namespace simulators {

/// A record of the ultrasonic control unit. Coordinates are its 21-bit numbers.
std::string trackerRecord(int flags, std::array<int, 3> position = {}, std::array<int, 3> angles = {});

/// A control unit that passes its self-test and reports the origin.
struct UltrasonicUnit : ScriptedPort {
    static constexpr const char* selfTest = "*\x05";
    static constexpr const char* report = "*d";
    UltrasonicUnit();
};

/// A pinch glove's box that answers all its commands.
struct PinchBox : ScriptedPort {
    PinchBox();
};

/// The arm's parameter block: twists in 32768ths of a half turn, lengths and offsets in thousandths of an inch.
std::string armBlock(std::array<int, 6> twists, std::array<int, 6> lengths, std::array<int, 6> offsets);
/// A motion packet of six encoders.
std::string armReport(int buttons, std::array<int, 6> counts = {});

/// A digitizing arm with 16384 counts to the turn. With all joints at 0 its tip is 1, 2 and 3 inches out along x, y
/// and z, and not turned.
struct DigitizingArm : ScriptedPort {
    static constexpr const char* report = "\x03";
    DigitizingArm();
    void answerText(int command, const std::string& text);
    void answerBlock(int command, const std::string& block);
};

/// A datagram of the four-sensor tracker, from each sensor's twelve numbers.
std::string birdsDatagram(const std::array<std::string, 4>& sensors);
/// A frame of the other UDP tracker, with records padded to one size.
std::string ultratrakFrame(const std::vector<std::string>& records);

/// A port that nobody listened on just now.
std::uint16_t freeUdpPort();
/// Returns when the datagram has arrived.
void sendDatagram(std::uint16_t port, const std::string& text, const char* loopbackAddress = "127.0.0.1");

} // namespace simulators
