#pragma once

#include "microscribe/MicroScribeArm.h"

#include <korvex/Device.h>
#include <korvex/Pins.h>

namespace korvexDP_base {

/// A digitizing arm on a serial port. One report is always asked for, and a frame never waits for it: it sends the
/// latest values, or nothing when the report is damaged and for as long as it is overdue.
class MicroScribe3D : public korvex::Device {
public:
    explicit MicroScribe3D(std::string port = {}) : Device("MicroScribe3D", std::move(port)) {}

    int openDevice() override;
    int closeDevice() override;
    void update() override;

    int getButt() const { return buttons; }

private:
    void takeStylus();
    void dispatch() const;

    korvex::OutputPin<korvex::MessageInt> buttonsPin{*this, "Buttons"};
    korvex::OutputPin<korvex::MessageVec3> positionPin{*this, "Position"};
    korvex::OutputPin<korvex::MessageVec3> normalPin{*this, "Normal"};
    korvex::OutputPin<korvex::MessageQuat> orientationPin{*this, "Orientation"};

    MicroScribeArm arm;
    bool connected = false;
    osg::Vec3f position;
    osg::Vec3f normal; ///< The z axis of the tip, in the arm's own axes.
    osg::Quat orientation;
    int buttons = 0;
};

} // namespace korvexDP_base
