/*
 * Talks to the glove box over a serial port. Opening tries the listed ports in turn and then sends
 * two commands. One framer takes the bytes of both the poll in each frame and the wait for a
 * command's reply, so contacts that arrive during a command are still followed. Their names
 * collect in unsentNames until update sends them.
 */
#include "fsPinchGlove.h"

#include "common/SerialLink.h"

#include <array>
#include <cstdio>
#include <sstream>
#include <thread>

namespace korvexDP_base {
namespace {

using namespace std::chrono_literals;

constexpr int baud = 1200;
/// The box needs a pause after each of a command's two characters.
constexpr std::chrono::milliseconds commandPauses[] = {1ms, 5ms};
// 50 ms + 50 ms: each byte of a reply may take 100 ms.
constexpr auto replyByteTimeout = linkTimeouts.constant + linkTimeouts.perByte;
/// What the line carries in two seconds.
constexpr std::size_t mostBytesPerFrame = 240;

constexpr int succeeded = 1;
constexpr int failed = -1;

} // namespace

int fsPinchGlove::openDevice() {
    std::istringstream names(getPortName());
    std::string name;
    std::getline(names, name, ' ');
    // An empty port string still makes one attempt, with an empty name.
    while (!initPort(name))
        if (!std::getline(names, name, ' '))
            return 0;
    // The results of these two commands are not used: an open port is enough for success.
    setToVersion1();
    getTicks();
    return 1;
}

bool fsPinchGlove::initPort(const std::string& name) {
    const auto failure = port.open(name, baud);
    if (!failure)
        return true;
    const char* context = "fsPinchGlove::openDevice(): ";
    printPortFailure(*failure, name, context, context);
    // A later step fails on a port that did open, so it is closed before the next name is tried.
    if (failure->step != os::SerialPort::Failure::Step::Open)
        closeDevice();
    return false;
}

int fsPinchGlove::closeDevice() {
    std::printf("closing Fakespace Pinch Glove\n");
    port.close();
    return 1;
}

void fsPinchGlove::update() {
    checkGesture();
    // Taking the whole list out leaves unsentNames empty, so no name is sent twice.
    for (std::string& name : std::exchange(unsentNames, {}))
        contactPin.send({std::move(name)});
}

void fsPinchGlove::checkGesture() {
    std::array<std::uint8_t, mostBytesPerFrame> arrived;
    for (const std::uint8_t byte : std::span(arrived).first(port.readAvailable(arrived)))
        if (const auto packet = framer.take(byte))
            followContacts(*packet);
}

void fsPinchGlove::followContacts(const PinchPacket& packet) {
    std::ranges::move(contacts.take(packet), std::back_inserter(unsentNames));
}

std::optional<std::string> fsPinchGlove::pgdComm(std::string_view command) {
    for (std::size_t at = 0; at < std::size(commandPauses); ++at) {
        port.write(command.substr(at, 1), linkTimeouts);
        std::this_thread::sleep_for(commandPauses[at]);
    }
    // The limit counts bytes of contact packets too, so steady contact traffic cannot keep the
    // caller here without end.
    for (std::size_t count = 0; count < PinchFramer::longestPacket; ++count) {
        const auto byte = port.readByte(replyByteTimeout);
        if (!byte)
            break;
        const auto packet = framer.take(*byte);
        if (packet && packet->kind == PinchPacket::Kind::Reply)
            return packet->data;
        if (packet)
            followContacts(*packet);
    }
    return std::nullopt;
}

int fsPinchGlove::setMode(std::string_view command, const char* complaint) {
    // The box confirms a mode by repeating its digit.
    if (pgdComm(command).value_or("").starts_with(command.back()))
        return succeeded;
    std::fputs(complaint, stderr);
    return failed;
}

int fsPinchGlove::setToVersion1() {
    return setMode("V1", "");
}

int fsPinchGlove::disableTS() {
    return setMode("T0", "Can not disable time stamps.\n");
}

int fsPinchGlove::enableTS() {
    return setMode("T1", "Can not enable time stamps.\n");
}

int fsPinchGlove::getTicks() {
    // Any reply that is not empty counts; its characters are not examined.
    return pgdComm("CT").value_or("").empty() ? failed : succeeded;
}

void fsPinchGlove::printConf() {
    for (const auto& [command, label] :
         {std::pair("CP", "Processor:  "), {"CL", "Left hand:  "}, {"CR", "Right hand: "}}) {
        const auto reply = pgdComm(command);
        // One missing reply ends the listing, which spares the timeouts of the remaining commands.
        if (!reply)
            return;
        std::printf("%s%s\n", label, reply->c_str());
    }
}

} // namespace korvexDP_base
