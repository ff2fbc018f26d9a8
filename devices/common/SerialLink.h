#pragma once

#include <os/SerialPort.h>

#include <chrono>

namespace korvexDP_base {

/// How long the head tracker, the 3D mouse and the pinch glove wait for a transfer.
constexpr std::chrono::milliseconds linkTimeout{50};
constexpr os::SerialPort::Timeouts linkTimeouts{linkTimeout, linkTimeout, linkTimeout};

/// Prints which step of opening a port failed, headed by `openContext` when there was no port to be had and by
/// `settingsContext` when its settings could not be read. The port and the reason go to the standard error stream.
void printPortFailure(const os::SerialPort::Failure& failure, const std::string& port, const char* openContext,
                      const char* settingsContext);

} // namespace korvexDP_base
