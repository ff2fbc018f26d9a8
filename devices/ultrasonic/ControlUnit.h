#pragma once

#include "ultrasonic/TrackerRecord.h"

#include <os/SerialPort.h>

#include <optional>
#include <string>

namespace korvexDP_base {

/// The serial link to the control unit of an ultrasonic head tracker or 3D mouse.
class ControlUnit {
public:
    /// Opens the port, resets the unit and has it test itself, which takes 1.5 s. Prints why when it fails.
    bool openPort(const std::string& name);
    void close() { port.close(); }

    /// From now on the unit reports only when it is asked.
    void demandReport();
    void setSlaveTransmitterType(unsigned char type);

    /// Asks for one record. Gives nothing when less than that arrives; a silent unit is waited for 850 ms.
    std::optional<TrackerRecord> singleReport();

private:
    void reset();
    bool diagnostic();
    /// Sends a command, pauses and reads. True when the whole answer came.
    bool ask(std::string_view command, std::chrono::milliseconds pause, std::span<std::uint8_t> answer);

    os::SerialPort port;
};

} // namespace korvexDP_base
