#pragma once

#include "microscribe/HciPackets.h"
#include "microscribe/HciResult.h"
#include "microscribe/HciTimer.h"

#include <os/SerialPort.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace korvexDP_base {

/// A session with the HCI of one arm. It prints nothing: a failure is the result of the operation, after it has been
/// through the error handlers. Every operation but the requests and `checkPacket` sleeps until it has its answer or
/// its time is up.
class HciState {
public:
    using ErrorHandler = std::function<HciResult(HciResult)>;

    std::map<HciResult, ErrorHandler> errorHandlers;
    ErrorHandler defaultErrorHandler; ///< For the results that have no handler of their own.

    /// A handler that prints the result and lets it stand.
    static HciResult printError(HciResult result);

    /// Opens the port, finds the HCI and begins a session.
    HciResult connect(const std::string& portName);
    void endSession();

    /// Asks for the seven texts in which the arm describes itself.
    HciResult getStrings();
    /// The answer to one of the commands from ProductName to Version; empty before it has come.
    std::string getString(HciCommand command) const;
    HciResult getConfigBlock(std::vector<std::uint8_t>& block);
    HciResult getExtConfigBlock(std::vector<std::uint8_t>& block);

    /// Ask for a packet, which `checkPacket` or `waitForPacket` then brings in.
    void simpleRequest(HciCommand command) { request(static_cast<std::uint8_t>(command)); }
    void requestReport(bool timeStamp, int analogCount, int encoderCount);
    /// True when no packet is on its way: nothing is arriving, and the last request was answered or is overdue.
    bool isIdle() const;

    /// Takes the bytes that have arrived, up to the end of one packet, and never waits. An overdue request gives
    /// TimedOut each time, even if it is repeated, until the HCI is heard again.
    HciResult checkPacket();
    HciResult waitForPacket();

    const HciReadings& readings() const { return reader.readings(); }

    HciResult handleError(HciResult result) const;

private:
    bool synchronise();
    HciResult simpleCommand(HciCommand command);
    HciResult readString(HciCommand command, std::chrono::milliseconds timeout);
    HciResult getBlock(HciCommand command, std::size_t capacity, std::vector<std::uint8_t>& block);
    void send(std::string_view bytes);
    void send(HciCommand command);
    void request(std::uint8_t byte);
    HciResult take(std::uint8_t byte);
    HciResult timeOut();

    os::SerialPort port;
    HciPacketReader reader;
    std::map<HciCommand, std::string> strings;
    bool requestOutstanding = false;
    HciTimer requestTimer; ///< From the last request.
    HciTimer packetTimer;  ///< From the first unanswered request, and again from the start of the packet.
};

} // namespace korvexDP_base
