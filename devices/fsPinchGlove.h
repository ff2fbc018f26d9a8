#pragma once

#include "pinch/PinchDecoder.h"

#include <korvex/Device.h>
#include <korvex/Pins.h>
#include <os/SerialPort.h>

namespace korvexDP_base {

/// A pair of gloves whose box reports which fingertips touch. `Contact` carries the name of each contact as it begins
/// ("LT.RI.": left thumb, right index finger) and as it ends ("LT.RI.rel"). A frame never waits for the box.
///
/// The port string lists ports separated by blanks; the first that opens is used.
class fsPinchGlove : public korvex::Device {
public:
    explicit fsPinchGlove(std::string ports = {}) : Device("fsPinchGlove", std::move(ports)) {}

    int openDevice() override;
    int closeDevice() override;
    void update() override;

    /// Commands to the box, which wait for its reply: 1 when that is the right one, else -1.
    int setToVersion1();
    int getTicks();
    int disableTS();
    int enableTS();
    /// Prints what the box says of itself and of the two gloves.
    void printConf();

private:
    bool initPort(const std::string& name);
    void checkGesture();
    /// The characters of the reply; nothing when none came.
    std::optional<std::string> pgdComm(std::string_view command);
    int setMode(std::string_view command, const char* complaint);
    void followContacts(const PinchPacket& packet);

    korvex::OutputPin<korvex::MessageString> contactPin{*this, "Contact"};

    os::SerialPort port;
    PinchFramer framer;
    PinchContacts contacts;
    std::vector<std::string> unsentNames;
};

} // namespace korvexDP_base
