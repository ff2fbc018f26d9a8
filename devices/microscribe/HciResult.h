#pragma once

namespace korvexDP_base {

/// How an operation on the arm's host-interface controller, the HCI, ended.
enum class HciResult {
    Success,
    NotYetComplete,
    TryAgain, ///< Only from an error handler, to have the connection tried once more.
    TimedOut,
    BadPortNumber,
    CorruptedPacket,
    NoHci,
    CannotBegin,
    CannotOpenPort,
    BadPassword,
    BadVersion,
    BadFormat,
};

const char* toString(HciResult result);

} // namespace korvexDP_base
