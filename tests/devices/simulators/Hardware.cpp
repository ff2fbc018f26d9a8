/*
 * Builds the byte strings and datagrams that the simulated trackers, gloves and arms send, and
 * teaches the serial ones their replies. The constructors only fill the table of answers in
 * ScriptedPort, whose thread then does the talking. A test can replace a reply later by scripting
 * the same command again. The UDP helpers at the end have no such thread: the test sends each
 * datagram itself.
 */
#include "Hardware.h"

#include <os/UdpSocket.h>

#include <arpa/inet.h>
#include <sys/socket.h>

namespace simulators {
namespace {

// Writes each value with its highest group of bits first. With 3 bytes of 7 bits, 2000 becomes 00
// 0F 50, since 15 * 128 + 80 = 2000. With 2 bytes of 8 bits, -0x4000 becomes C0 00. Bits that do
// not fit are dropped silently.
template <std::size_t count>
std::string encode(const std::array<int, count>& values, int length, int bitsPerByte) {
    std::string encoded;
    for (const int value : values)
        for (int byte = length - 1; byte >= 0; --byte)
            encoded += static_cast<char>(value >> (byte * bitsPerByte) & ((1 << bitsPerByte) - 1));
    return encoded;
}

std::string padded(std::string text, std::size_t size) {
    // Also cuts a text that is longer than the size, so a record cannot push the following ones
    // out of place.
    text.resize(size, ' ');
    return text;
}

} // namespace

std::string trackerRecord(int flags, std::array<int, 3> position, std::array<int, 3> angles) {
    // 1 + 3 * 3 + 3 * 2 = 16 bytes. Seven bits to a byte leave the top bit of the numbers clear.
    return bytes({flags}) + encode(position, 3, 7) + encode(angles, 2, 7);
}

UltrasonicUnit::UltrasonicUnit() {
    answer(selfTest, bytes({0xBF, 0x3F}));
    // The empty reply is there for the count: a scripted command is counted from the start, so a
    // test can wait for it later.
    answer("*D", "");
    answer(report, trackerRecord(0));
}

PinchBox::PinchBox() {
    const std::pair<const char*, std::string> replies[] = {
        {"V1", "1"}, {"CT", "6.7"}, {"T0", "0"}, {"T1", "1"}, {"CP", "box 1.2"}, {"CL", "left"}, {"CR", "right"}};
    for (const auto& [command, text] : replies)
        answer(command, "\x82" + text + "\x8F");
}

std::string armBlock(std::array<int, 6> twists, std::array<int, 6> lengths, std::array<int, 6> offsets) {
    // All six twists come first, then the lengths, then the offsets, not joint by joint: 3 * 6 * 2
    // = 36 bytes.
    return encode(twists, 2, 8) + encode(lengths, 2, 8) + encode(offsets, 2, 8);
}

std::string armReport(int buttons, std::array<int, 6> counts) {
    // Two bytes of 7 bits hold counts up to 16383. A count of 16384 would be sent as 0.
    return bytes({0x83, buttons}) + encode(counts, 2, 7);
}

DigitizingArm::DigitizingArm() {
    answer("\xC5", "");
    answer("IMMC", "IMMC");
    answer("BEGIN", std::string("MSCR") + '\0');
    // The texts answer consecutive commands, 0xC8 to 0xCE, so their order in the list matters.
    int command = 0xC8;
    for (const char* text : {"Digitizer", "MSCR", "D", "40213", "Standard", "Format DH0.5", "HCI 2.0"})
        answerText(command++, text);
    std::array<int, 6> maxima;
    maxima.fill(16383);
    answer("\xC6", "\xC6" + std::string(12, '\0') + encode(maxima, 2, 8));
    // A quarter twist lays the second link's offset along y, and the next one undoes it.
    answerBlock(0xC0, armBlock({0, -0x4000, 0x4000}, {0, 1000}, {3000, 2000}));
    answer(report, armReport(0));
}

void DigitizingArm::answerText(int command, const std::string& text) {
    answer(bytes({command}), bytes({command}) + text + '\0');
}

// The reply repeats the command and gives the block's size in a single byte, which limits a block
// to 255 bytes.
void DigitizingArm::answerBlock(int command, const std::string& block) {
    answer(bytes({command}), bytes({command, static_cast<int>(block.size())}) + block);
}

std::string birdsDatagram(const std::array<std::string, 4>& sensors) {
    // The word stands before the first sensor and after each one, five times for four sensors.
    std::string text = "frame 17 bird";
    for (const std::string& numbers : sensors)
        text += " " + numbers + " bird";
    return text;
}

std::string ultratrakFrame(const std::vector<std::string>& records) {
    // The header text below spells these sizes out again, so both must change together. Two
    // records give a FrameSize of 64 + 2 * 90 = 244.
    constexpr std::size_t headerSize = 64, recordSize = 90;
    std::string text = padded("Frame 7 FrameSize " + std::to_string(headerSize + records.size() * recordSize) +
                                  " HeaderSize 64 RecordSize 90",
                              headerSize);
    for (const std::string& record : records)
        text += padded(record, recordSize);
    return text;
}

std::uint16_t freeUdpPort() {
    os::UdpSocket socket;
    // Port 0 lets the system choose. The number is read while the socket is open, and the port is
    // free again on return.
    if (const auto failure = socket.open(0))
        throw std::system_error(failure->reason, "bind");
    return socket.port();
}

void sendDatagram(std::uint16_t port, const std::string& text, const char* loopbackAddress) {
    const os::FileDescriptor sender(::socket(AF_INET, SOCK_DGRAM, 0));
    sockaddr_in address{AF_INET, htons(port), {::inet_addr(loopbackAddress)}, {}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    if (::sendto(sender.get(), text.data(), text.size(), 0, generic, length) < 0)
        throw std::system_error(os::lastError(), "sendto");

    // A busy system delivers later, but in order: a second datagram, to the sender itself, shows when it has.
    ::getsockname(sender.get(), generic, &length);
    // Sending gave the socket a port but no particular address, so the loopback address has to be
    // filled in before it can write to itself.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(sender.get(), "", 1, 0, generic, length);
    sender.waitUntilReadable(std::chrono::seconds(20));
}

} // namespace simulators
