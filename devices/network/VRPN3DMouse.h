#pragma once

#include <korvex/Device.h>
#include <korvex/Pins.h>
#include <os/ChildProcess.h>
#include <vrpn/Remotes.h>

#include <optional>

namespace korvexDP_base {

/// A six-axis 3D mouse, read as "device0" of the VRPN server on this machine, which the driver starts and ends.
/// Pushes add up to a position that begins where the viewer stands, and twists to an orientation.
class VRPN3DMouse : public korvex::Device {
public:
    VRPN3DMouse() : Device("VRPN3DMouse") {}

    bool loadXMLParameters(korvex::DOMNode* parameters) override;
    /// Always 1: a server that was started by other means serves as well.
    int openDevice() override;
    int closeDevice() override;
    void update() override;

    void sendAnalogEvent(const osg::Vec3f& translation, const osg::Vec3f& twist);
    void sendButtonEvent(unsigned button, unsigned state);
    /// Takes no events: all that the mouse does arrives through VRPN, in `update`.
    void processEvent(const std::string& /*event*/, void* /*data*/) {}

private:
    static void handle_analog(void* userData, const vrpn::AnalogReport& report);
    static void handle_button(void* userData, const vrpn::ButtonReport& report);
    void startServer();
    void push(const osg::Vec3f& translation);
    void turn(const osg::Vec3f& twist);
    /// False for a button that changes no setting.
    bool changeSetting(unsigned button);

    float speedFactor = 0.3F;
    float rotateRatio = 0.05F;
    bool moveControl = true; ///< Plus and Minus change the speed.
    bool axisControl = true;
    bool rotateControl = true;

    osg::Vec3f position, move;
    osg::Quat orientation, rotation;

    std::optional<os::ChildProcess> server;
    std::optional<vrpn_Analog_Remote> analogClient;
    std::optional<vrpn_Button_Remote> buttonClient;

    korvex::OutputPin<korvex::MessageString> buttonPin{*this, "Button"};
    korvex::OutputPin<korvex::MessageVec3> positionPin{*this, "Position"};
    korvex::OutputPin<korvex::MessageVec3> movePin{*this, "Move"};
    korvex::OutputPin<korvex::MessageQuat> rotationPin{*this, "Rotation"};
    korvex::OutputPin<korvex::MessageQuat> orientationPin{*this, "Orientation"};
};

} // namespace korvexDP_base
