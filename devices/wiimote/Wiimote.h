#pragma once

#include <korvex/Device.h>
#include <korvex/Pins.h>
#include <wiiuse/Record.h>

#include <optional>

namespace korvexDP_base {

/// The buttons, the tilt and the motor of a Wii remote.
///
/// All instances share one connection. The one that opened it polls it, and sends each remote's events from the pins
/// of the instance that stands for that remote: itself for the first remote, and a later instance for the second.
/// "WiimoteID", 1 to 4, says whose motor `Vibration` runs.
class Wiimote : public korvex::Device {
public:
    Wiimote() : Device("Wiimote") {}
    ~Wiimote() override;

    bool initialize(korvex::DOMNode* parameters) override;
    /// 0 when no remote is found within five seconds, or none can be connected.
    int openDevice() override;
    int closeDevice() override;
    void update() override;

private:
    static bool connect();
    static void disconnect();
    static void greet();
    static void handle(std::size_t number, const wiimote_t& remote);
    static void handle_event(std::size_t number, const wiimote_t& remote);
    void onMessageVibration(const korvex::MessageBool& message);
    void registerSender();
    void unregisterSender();

    static inline wiimote_t** pWiimote = nullptr; ///< Null while there is no connection.

    bool owner = false;
    std::size_t senderIndex = 0;           ///< The remote whose events this instance sends.
    std::optional<std::size_t> motorIndex; ///< The remote whose motor it runs.

    korvex::InputPin<korvex::MessageBool> vibrationPin{*this, "Vibration", &Wiimote::onMessageVibration};
    /// A button's name as it is pressed ("A"), and with ".rel" as it is let go.
    korvex::OutputPin<korvex::MessageString> buttonPin{*this, "Button"};
    /// Roll, pitch and yaw in degrees, after each input while the accelerometer is on.
    korvex::OutputPin<korvex::MessageVec3> orientationPin{*this, "Orientation"};
};

} // namespace korvexDP_base
