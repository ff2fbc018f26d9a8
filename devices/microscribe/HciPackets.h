#pragma once

#include "common/Bytes.h"
#include "microscribe/HciResult.h"

#include <array>
#include <bitset>
#include <optional>
#include <vector>

namespace korvexDP_base {

/// The bytes that ask the HCI for something. It begins its answer with the same byte.
enum class HciCommand : std::uint8_t {
    ConfigBlock = 0xC0,
    HomeReference = 0xC1,
    GoHome = 0xC2,
    SetBaud = 0xC4,
    EndSession = 0xC5,
    Configuration = 0xC6,
    ProductName = 0xC8,
    ProductId = 0xC9,
    ModelName = 0xCA,
    SerialNumber = 0xCB,
    Comment = 0xCC,
    ParameterFormat = 0xCD,
    Version = 0xCE,
    ReportMotion = 0xCF,
    Marker = 0xD2,
    ExtConfigBlock = 0xD3,
};

constexpr std::size_t jointCount = 6;

/// The byte that asks for a motion packet with at least these fields.
std::uint8_t reportRequest(bool timeStamp, int analogCount, int encoderCount);

/// The number of data bytes that follow a command byte; nothing where it varies.
std::optional<std::size_t> packetLength(std::uint8_t command);

/// What the HCI has told so far. The optional fields and the lists hold only what the last packet carried.
struct HciReadings {
    int buttons = 0; ///< One bit each.
    std::optional<int> timeStamp;
    std::vector<int> analogs;
    std::vector<int> encoders;
    std::optional<int> marker;
    std::array<int, jointCount> homeReference{};

    struct Configuration {
        std::bitset<7> buttonsSupported;
        int largestTimeStamp = 0;
        std::array<int, jointCount> encoderMaxima{};
    };
    std::optional<Configuration> configuration; ///< Stays, once it has arrived.
};

/// Puts packets together from the bytes of the HCI and decodes them.
class HciPacketReader {
public:
    /// Success for the last byte of a packet, CorruptedPacket for a byte that makes no sense, else NotYetComplete.
    HciResult take(std::uint8_t byte);

    bool isInPacket() const { return command.has_value(); }
    /// Drops the packet in progress, and then all up to the next command byte without complaint.
    void resynchronise();

    const HciReadings& readings() const { return decoded; }

private:
    HciResult begin(std::uint8_t byte);
    HciResult parsePacket(std::uint8_t commandByte);

    std::optional<std::uint8_t> command;
    std::vector<std::uint8_t> data;
    bool skipping = false;
    HciReadings decoded;
};

} // namespace korvexDP_base
