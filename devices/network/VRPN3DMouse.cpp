/*
 * Starts a local VRPN server, listens to its analog and button reports, and turns them into
 * movement, rotation and button messages. Axis reports are rearranged, scaled by the speed and
 * added to a running position and orientation. Some buttons change the driver's own settings,
 * which then affect how later reports are handled. Everything is driven by update(), which does
 * nothing until openDevice() has created the clients.
 */
#include "network/VRPN3DMouse.h"

#include <korvex/Finite.h>
#include <korvex/ReaderWriter.h>
#include <korvex/World.h>

#include <iostream>

namespace korvexDP_base {
namespace {

constexpr const char* serverProgram = "../../vrpn_all/bin/vrpn_server";
constexpr const char* serverConfiguration = "../../vrpn_all/bin/vrpn.cfg";
constexpr const char* deviceAddress = "device0@localhost";

// The button number in a report is the index into this table, so the order matters.
constexpr std::array<std::string_view, 31> mouseButtonNames{
    "Menu", "Fit", "Top",   "Left", "Right",  "Front",   "Bottom",   "Back", "CW",   "CCW", "ISO1",
    "ISO2", "1",   "2",     "3",    "4",      "5",       "6",        "7",    "8",    "9",   "10",
    "Esc",  "Alt", "Shift", "Ctrl", "Rotate", "Panzoom", "Dominant", "Plus", "Minus"};

// These values must match the places of the same names in mouseButtonNames.
enum SettingButton : unsigned { Rotate = 26, Dominant = 28, Plus = 29, Minus = 30 };

constexpr double speedStep = 0.1;
constexpr double topSpeed = 3.0;
// Absorbs the rounding of repeated steps of 0.1, which do not land exactly on the limits.
constexpr double speedTolerance = 0.001;

} // namespace

bool VRPN3DMouse::loadXMLParameters(korvex::DOMNode* parameters) {
    using namespace korvex::ReaderWriter;
    moveControl = getBoolValue(parameters, "MoveControl", moveControl);
    axisControl = getBoolValue(parameters, "AxisControl", axisControl);
    rotateControl = getBoolValue(parameters, "RotateControl", rotateControl);
    speedFactor = getFloatValue(parameters, "SpeedFactor", speedFactor);
    rotateRatio = getFloatValue(parameters, "RotateRatio", rotateRatio);
    // Loading the parameters again also restarts the position from the current view; the
    // orientation is left as it is.
    position = korvex::world().getActualAvatarView().getPosition();
    return true;
}

int VRPN3DMouse::openDevice() {
    // A failed start is only printed, and the clients are created all the same.
    startServer();
    analogClient.emplace(deviceAddress).register_change_handler(this, handle_analog);
    buttonClient.emplace(deviceAddress).register_change_handler(this, handle_button);
    return 1;
}

void VRPN3DMouse::startServer() {
    try {
        server.emplace(std::vector<std::string>{serverProgram, "-f", serverConfiguration});
        std::cout << "VRPN server started successfully.\n";
    } catch (const std::system_error&) {
        std::cerr << " FAILED to start VRPN server! 3D mouse will be disabled.\n";
    }
}

/// The clients go first: a server that is ended while it has one cannot have its port back for a minute.
int VRPN3DMouse::closeDevice() {
    // From here on update() returns early, since it tests this client.
    analogClient.reset();
    buttonClient.reset();
    server.reset();
    return 0;
}

void VRPN3DMouse::update() {
    if (!analogClient)
        return;
    analogClient->mainloop(); // Serves the buttons too, which share its connection.
    // Move and Rotation go out on every update with the values of the last accepted report,
    // whereas Position and Orientation are sent only when a report is handled.
    if (axisControl)
        movePin.send({move});
    if (rotateControl)
        rotationPin.send({rotation});
}

void VRPN3DMouse::handle_analog(void* userData, const vrpn::AnalogReport& report) {
    const auto channel = [&](std::size_t index) {
        // Channels that the report lacks read as zero, so a device with fewer axes gives no motion
        // on the others.
        return index < report.channels.size() ? static_cast<float>(report.channels[index]) : 0.0F;
    };
    // The mouse has y towards the user and z down.
    const auto axesFrom = [&](std::size_t first) {
        // Channels 0.1, 0.2 and 0.3 become (0.1, -0.3, 0.2). The first three are the push, the
        // next three the twist.
        return osg::Vec3f(channel(first), -channel(first + 2), channel(first + 1));
    };
    static_cast<VRPN3DMouse*>(userData)->sendAnalogEvent(axesFrom(0), axesFrom(3));
}

void VRPN3DMouse::sendAnalogEvent(const osg::Vec3f& translation, const osg::Vec3f& twist) {
    if (axisControl)
        push(translation);
    if (rotateControl)
        turn(twist);
}

void VRPN3DMouse::push(const osg::Vec3f& translation) {
    const osg::Vec3f step = translation * speedFactor;
    // The sum is tested and not just the step, because a position that once became infinite or NaN
    // could not recover by adding further steps.
    if (!korvex::isFinite(position + step))
        return;
    move = step;
    position += step;
    positionPin.send({position});
}

void VRPN3DMouse::turn(const osg::Vec3f& twist) {
    // At the default settings a twist of 1 gives 0.05 * 0.3 = 0.015 radians for each report.
    const osg::Vec3f angles = twist * (rotateRatio * speedFactor);
    if (!korvex::isFinite(angles))
        return;
    rotation.makeRotate(angles.x(), osg::X_AXIS, angles.y(), osg::Y_AXIS, angles.z(), osg::Z_AXIS);
    // The order of the factors matters: swapped, the new turn would be about different axes.
    orientation = orientation * rotation;
    orientationPin.send({orientation});
}

void VRPN3DMouse::handle_button(void* userData, const vrpn::ButtonReport& report) {
    static_cast<VRPN3DMouse*>(userData)->sendButtonEvent(static_cast<unsigned>(report.button),
                                                         static_cast<unsigned>(report.state));
}

void VRPN3DMouse::sendButtonEvent(unsigned button, unsigned state) {
    const bool pressed = state != 0;
    // Settings change on the press alone, or the release would switch them back. The press of such
    // a button sends no message, but its release does, such as "Plus.rel". For other buttons both
    // are sent: button 1 gives "Fit" and then "Fit.rel".
    if (button >= mouseButtonNames.size() || (pressed && changeSetting(button)))
        return;
    buttonPin.send({std::string(mouseButtonNames[button]) + (pressed ? "" : ".rel")});
}

bool VRPN3DMouse::changeSetting(unsigned button) {
    switch (button) {
    case Rotate:
        rotateControl = !rotateControl;
        return true;
    case Dominant:
        axisControl = !axisControl;
        return true;
    case Plus:
        // From the default of 0.3 the speed climbs in tenths and stops at about 3.0. The button
        // counts as handled even when nothing changes.
        if (moveControl && topSpeed - speedFactor > speedTolerance)
            speedFactor = static_cast<float>(speedFactor + speedStep);
        return true;
    case Minus:
        // Tests the speed after the step, so 0.2 can drop to 0.1, but 0.1 stays and the speed does
        // not reach zero.
        if (moveControl && speedFactor - speedStep > speedTolerance)
            speedFactor = static_cast<float>(speedFactor - speedStep);
        return true;
    default:
        return false;
    }
}

} // namespace korvexDP_base
