/*
 * Builds report requests and turns the HCI's bytes into readings. take collects the data behind a
 * command byte until packetLength is reached, and parsePacket then decodes it by that same
 * command. Below 0xC0 the bits of the command itself describe a motion packet, which MotionLayout
 * unpacks for both the length and the decoding, so the two agree.
 */
#include "microscribe/HciPackets.h"

#include <utility>

namespace korvexDP_base {
namespace {

// Only begin tests for this, so data bytes inside a packet may have any value.
constexpr std::uint8_t firstCommandByte = 0x80;
constexpr auto firstExtendedCommand = static_cast<std::uint8_t>(HciCommand::ConfigBlock);
/// The numbers of a motion packet have seven bits to a byte.
constexpr int motionBase = 128;

// A report request, and the command byte of its answer, say in three fields what the motion packet holds.
constexpr int timeStampBit = 0x20;
constexpr int analogShift = 2;
constexpr int codeMask = 0x03;
constexpr int analogsOfCode[] = {0, 2, 4, 8};
// The counts do not rise with the code: 2 means seven encoders and 3 means six.
constexpr int encodersOfCode[] = {0, 5, 7, 6};

struct MotionLayout {
    explicit MotionLayout(std::uint8_t command)
        : timeStamp(command & timeStampBit), analogs(analogsOfCode[command >> analogShift & codeMask]),
          encoders(encodersOfCode[command & codeMask]) {}

    // For 0xA7, with a time stamp, two analogs and six encoders, this is 1 + 2 + 3 + 12 = 18.
    std::size_t length() const { return 1 + (timeStamp ? 2 : 0) + (analogs ? analogs + 1 : 0) + 2 * encoders; }

    bool timeStamp;
    int analogs;
    int encoders;
};

void decodeMotion(const MotionLayout& layout, ByteReader reader, HciReadings& readings) {
    readings.buttons = reader.byte();
    if (layout.timeStamp)
        readings.timeStamp = reader.digits(2, motionBase);
    // Each byte holds the upper seven bits of a channel: 100 becomes 200, or 201 once its lowest
    // bit is added.
    for (int channel = 0; channel < layout.analogs; ++channel)
        readings.analogs.push_back(reader.byte() * 2);
    if (layout.analogs > 0) {
        // One more byte holds the lowest bit of each channel but the eighth.
        const int lowestBits = reader.byte();
        // The mask runs from 64 for the first channel to 1 for the seventh, and is 0 for an
        // eighth, which therefore stays even.
        int bit = motionBase / 2;
        for (int& value : readings.analogs) {
            value += (lowestBits & bit) != 0;
            bit /= 2;
        }
    }
    for (int encoder = 0; encoder < layout.encoders; ++encoder)
        readings.encoders.push_back(reader.digits(2, motionBase));
}

std::array<int, jointCount> decodeJointValues(Bytes packet) {
    std::array<int, jointCount> values{};
    // Taking the last 12 bytes serves both the home reference, which is nothing else, and the
    // longer configuration.
    ByteReader reader(packet.last(2 * jointCount));
    for (int& value : values)
        value = reader.unsigned16();
    return values;
}

HciReadings::Configuration decodeConfiguration(Bytes packet) {
    ByteReader reader(packet);
    // Braces evaluate from left to right, which the two reads rely on: byte 0 is the buttons,
    // bytes 1 and 2 the time stamp.
    return {static_cast<unsigned>(reader.byte()), reader.unsigned16(), decodeJointValues(packet)};
}

} // namespace

std::uint8_t reportRequest(bool timeStamp, int analogCount, int encoderCount) {
    // Counts round up to the next one on offer, so 3 analogs ask for 4; beyond the largest, the
    // largest is asked for.
    const int analogCode = analogCount <= 0 ? 0 : analogCount <= 2 ? 1 : analogCount <= 4 ? 2 : 3;
    const int encoderCode = encoderCount <= 0 ? 0 : encoderCount <= 5 ? 1 : encoderCount == 6 ? 3 : 2;
    return static_cast<std::uint8_t>((timeStamp ? timeStampBit : 0) | analogCode << analogShift | encoderCode);
}

std::optional<std::size_t> packetLength(std::uint8_t command) {
    using enum HciCommand;
    if (command < firstExtendedCommand)
        return MotionLayout(command).length();
    switch (HciCommand{command}) {
    case GoHome:
    case EndSession:
    case ReportMotion:
        return 0;
    case SetBaud:
    case Marker:
        return 1;
    case HomeReference:
        return 2 * jointCount;
    case Configuration:
        return 24;
    default:
        // Commands above 0xD3 count as having one data byte, which is collected before parsePacket
        // rejects them.
        return HciCommand{command} > ExtConfigBlock ? std::optional<std::size_t>(1) : std::nullopt;
    }
}

HciResult HciPacketReader::take(std::uint8_t byte) {
    if (command)
        data.push_back(byte);
    else if (const HciResult result = begin(byte); !command)
        return result;
    // begin lets in only commands with a known length. A length of 0, as for GoHome, completes the
    // packet on its command byte.
    if (data.size() < packetLength(*command))
        return HciResult::NotYetComplete;
    // The command is cleared before parsing, so the next byte starts a new packet whatever the
    // result.
    return parsePacket(*std::exchange(command, std::nullopt));
}

void HciPacketReader::resynchronise() {
    command.reset();
    skipping = true;
}

HciResult HciPacketReader::begin(std::uint8_t byte) {
    if (byte < firstCommandByte)
        return skipping ? HciResult::NotYetComplete : HciResult::CorruptedPacket;
    if (!packetLength(byte)) {
        resynchronise();
        return HciResult::CorruptedPacket;
    }
    command = byte;
    data.clear();
    skipping = false;
    return HciResult::NotYetComplete;
}

HciResult HciPacketReader::parsePacket(std::uint8_t commandByte) {
    // Buttons, home reference and configuration are not reset, so they outlast packets that do not
    // carry them.
    decoded.timeStamp.reset();
    decoded.analogs.clear();
    decoded.encoders.clear();
    decoded.marker.reset();
    if (commandByte < firstExtendedCommand) {
        decodeMotion(MotionLayout(commandByte), ByteReader(data), decoded);
        return HciResult::Success;
    }
    switch (HciCommand{commandByte}) {
    case HciCommand::HomeReference:
        decoded.homeReference = decodeJointValues(data);
        break;
    case HciCommand::Configuration:
        decoded.configuration = decodeConfiguration(data);
        break;
    case HciCommand::Marker:
        decoded.marker = data.front();
        break;
    case HciCommand::GoHome:
    case HciCommand::ReportMotion:
        break;
    default:
        return HciResult::CorruptedPacket;
    }
    return HciResult::Success;
}

} // namespace korvexDP_base
