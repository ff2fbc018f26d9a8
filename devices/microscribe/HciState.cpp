/*
 * Runs a session over a serial line. Connecting repeats a signature until it is echoed; a command
 * waits for its own byte to come back before its answer is read; a request returns at once and
 * leaves the packet to be polled or waited for. Both of those paths feed their bytes through
 * take(), which drives the packet reader and keeps the request state and timers in step.
 * handleError() lets an installed handler replace a result before the caller sees it.
 */
#include "microscribe/HciState.h"

#include <cstdio>
#include <thread>
#include <utility>

namespace korvexDP_base {
namespace {

using namespace std::chrono_literals;
using enum HciResult;

constexpr int baud = 38400;
constexpr auto stringTimeout = 3000ms;
constexpr auto packetTimeout = 100ms;
/// What the HCI needs to leave a session.
constexpr auto sessionPause = 15ms;
constexpr std::string_view signature = "IMMC";

constexpr std::size_t longestString = 31;
constexpr std::size_t longestConfigBlock = 43;
constexpr std::size_t longestExtConfigBlock = 12;
/// More than the line carries between two frames, so that a flood cannot hold a frame.
constexpr int mostBytesPerCheck = 512;
/// Far more than the answers to a few requests.
constexpr std::size_t longestBacklog = 256;

/// A limit in real time, for the operations that wait.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds timeout) : end(std::chrono::steady_clock::now() + timeout) {}

    // Rounded up, so that 0.2 ms left still counts as 1 ms and the limit expires only once its end
    // is reached.
    std::chrono::milliseconds left() const {
        return std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    }
    bool expired() const { return left() <= 0ms; }

private:
    std::chrono::steady_clock::time_point end;
};

} // namespace

HciResult HciState::printError(HciResult result) {
    std::printf("\n**HCI Error: %s\n", toString(result));
    return result;
}

// What the handler returns replaces the result, so a handler can turn a failure into TryAgain. An
// entry in errorHandlers that holds an empty function still hides the default handler, and the
// result then stands.
HciResult HciState::handleError(HciResult result) const {
    if (result == Success || result == NotYetComplete)
        return result;
    const auto own = errorHandlers.find(result);
    const ErrorHandler& handler = own != errorHandlers.end() ? own->second : defaultErrorHandler;
    return handler ? handler(result) : result;
}

HciResult HciState::connect(const std::string& portName) {
    // A retry comes through here again, so a half-read packet, a pending request or old texts must
    // not carry over into the new session.
    reader = {};
    requestOutstanding = false;
    strings.clear();
    if (port.open(portName, baud))
        return handleError(CannotOpenPort);
    if (!synchronise())
        return handleError(NoHci);
    send("BEGIN");
    return readString(HciCommand::ProductId, stringTimeout) == Success ? Success : handleError(CannotBegin);
}

bool HciState::synchronise() {
    // The count outlives the passes, so an echo split between two reads, "IM" and then "MC", is
    // still found.
    std::size_t matched = 0;
    for (const Deadline deadline(stringTimeout); matched < signature.size() && !deadline.expired();) {
        send(HciCommand::EndSession);
        send(signature);
        std::this_thread::sleep_for(sessionPause);
        std::array<std::uint8_t, mostBytesPerCheck> arrived;
        for (const std::uint8_t byte : std::span(arrived).first(port.readAvailable(arrived)))
            if (matched < signature.size())
                matched = byte == signature[matched] ? matched + 1 : 0;
    }
    // Several signatures may have been sent before one matched. Echoes left in the input would be
    // read by connect() as the start of the product text.
    port.discardInput();
    return matched == signature.size();
}

void HciState::endSession() {
    port.discardInput();
    send(HciCommand::EndSession);
    std::this_thread::sleep_for(sessionPause);
    port.close();
}

HciResult HciState::getStrings() {
    using enum HciCommand;
    for (const auto command : {ProductName, ProductId, ModelName, SerialNumber, Comment, ParameterFormat, Version}) {
        if (const HciResult echo = simpleCommand(command); echo != Success)
            return echo;
        if (const HciResult answer = readString(command, packetTimeout); answer != Success)
            return answer;
    }
    return Success;
}

std::string HciState::getString(HciCommand command) const {
    const auto found = strings.find(command);
    return found != strings.end() ? found->second : std::string();
}

HciResult HciState::getConfigBlock(std::vector<std::uint8_t>& block) {
    return getBlock(HciCommand::ConfigBlock, longestConfigBlock, block);
}

HciResult HciState::getExtConfigBlock(std::vector<std::uint8_t>& block) {
    return getBlock(HciCommand::ExtConfigBlock, longestExtConfigBlock, block);
}

// Drops whatever precedes the echo, so that the caller's next read begins with the answer itself.
HciResult HciState::simpleCommand(HciCommand command) {
    send(command);
    // Each other byte gives the echo more time, but noise must not do so for ever.
    for (const Deadline deadline(stringTimeout); !deadline.expired();) {
        const auto byte = port.readByte(packetTimeout);
        if (!byte)
            break;
        if (HciCommand{*byte} == command)
            return Success;
    }
    return handleError(TimedOut);
}

HciResult HciState::readString(HciCommand command, std::chrono::milliseconds timeout) {
    const Deadline deadline(timeout);
    std::string text;
    while (const auto byte = port.readByte(deadline.left())) {
        if (*byte == 0) {
            strings[command] = std::move(text);
            return Success;
        }
        // A text of 31 characters and its closing zero is accepted, a 32nd character is not. The
        // text is stored only when the zero arrives, so getString() never returns a partial one.
        if (text.size() == longestString)
            return handleError(CorruptedPacket);
        text += static_cast<char>(*byte);
    }
    return TimedOut;
}

HciResult HciState::getBlock(HciCommand command, std::size_t capacity, std::vector<std::uint8_t>& block) {
    if (const HciResult echo = simpleCommand(command); echo != Success)
        return echo;
    // The length byte and the data share this one limit.
    const Deadline deadline(stringTimeout);
    const auto length = port.readByte(deadline.left());
    if (!length)
        return TimedOut;
    // Checked before the block is resized: for a configuration block, a length of 44 is refused
    // and 43 is accepted.
    if (*length > capacity)
        return handleError(CorruptedPacket);
    block.resize(*length);
    // The second resize cuts the block to the bytes that really came, which is how a short read is
    // told from a full one.
    block.resize(port.read(block, {.constant = deadline.left()}));
    return block.size() == *length ? Success : TimedOut;
}

void HciState::requestReport(bool timeStamp, int analogCount, int encoderCount) {
    request(reportRequest(timeStamp, analogCount, encoderCount));
}

void HciState::request(std::uint8_t byte) {
    send(std::string(1, static_cast<char>(byte)));
    requestTimer.start(packetTimeout);
    // A repeated request must not postpone the time-out. With requests at 0, 40 and 80 ms,
    // packetTimer still runs out at 100 ms, while requestTimer, which isIdle() uses, runs until
    // 180 ms.
    if (!std::exchange(requestOutstanding, true))
        packetTimer = requestTimer;
}

bool HciState::isIdle() const {
    return !reader.isInPacket() && (!requestOutstanding || requestTimer.expired()) && port.bytesWaiting() == 0;
}

HciResult HciState::checkPacket() {
    // A run of bad bytes is taken in one go, so that noise costs one frame and not one for each byte.
    std::optional<HciResult> complaint;
    // After a complaint the loop stops as soon as a new packet has begun, leaving the rest of that
    // packet to the next call. A finished packet also ends the loop, so that its readings can be
    // used before later bytes replace them.
    for (int count = 0; count < mostBytesPerCheck && !(complaint && reader.isInPacket()); ++count) {
        const auto byte = port.readByte(0ms);
        if (!byte)
            break;
        const HciResult result = take(*byte);
        if (result == Success)
            return result;
        if (result != NotYetComplete)
            complaint = result;
    }
    if (!complaint)
        return packetTimer.expired() ? timeOut() : NotYetComplete;
    // Noise that looks like packets would otherwise be played back for seconds, one false report a frame.
    if (reader.isInPacket() && port.bytesWaiting() > longestBacklog) {
        port.discardInput();
        // The discarded bytes included the rest of the current packet, so the reader has to look
        // for a new start.
        reader.resynchronise();
    }
    return *complaint;
}

HciResult HciState::waitForPacket() {
    Deadline deadline(packetTimeout);
    while (const auto byte = port.readByte(deadline.left())) {
        const bool wasInPacket = reader.isInPacket();
        if (const HciResult result = take(*byte); result != NotYetComplete)
            return result;
        // The start of a packet renews the limit once. Bytes outside a packet do not, and the
        // check below ends the wait even if they keep coming.
        if (!wasInPacket && reader.isInPacket())
            deadline = Deadline(packetTimeout);
        else if (!wasInPacket && deadline.expired())
            break;
    }
    return timeOut();
}

HciResult HciState::take(std::uint8_t byte) {
    const bool wasInPacket = reader.isInPacket();
    const HciResult result = reader.take(byte);
    // A byte that leaves the reader outside a packet without an error was merely passed over. It
    // does not count as a sign of the HCI, so the request stays outstanding and its timer keeps
    // running.
    const bool wasSkipped = result == NotYetComplete && !reader.isInPacket();
    if (!wasInPacket && !wasSkipped) {
        requestOutstanding = false;
        packetTimer.start(packetTimeout);
    }
    return handleError(result);
}

HciResult HciState::timeOut() {
    // The rest of a packet that stalled is given up, or the first bytes of the next one would be
    // taken as its continuation.
    if (reader.isInPacket())
        reader.resynchronise();
    return handleError(TimedOut);
}

void HciState::send(std::string_view bytes) {
    port.write(bytes, {});
}

void HciState::send(HciCommand command) {
    // Built with an explicit length of one, so that a byte of zero would be sent too.
    send(std::string(1, static_cast<char>(command)));
}

} // namespace korvexDP_base
