#include "MicroScribe3D.h"

#include <osg/Matrixd>

namespace korvexDP_base {
namespace {

constexpr float millimetresPerUnit = 100;

} // namespace

int MicroScribe3D::openDevice() {
    arm.setDefaults();
    arm.installErrorHandlers();
    connected = arm.connect(getPortName()) == HciResult::Success;
    if (connected)
        arm.requestStylus();
    return connected;
}

int MicroScribe3D::closeDevice() {
    arm.disconnect();
    connected = false;
    return 0;
}

void MicroScribe3D::update() {
    const HciResult result = arm.pollStylus();
    if (result == HciResult::Success)
        takeStylus();
    // To ask while a report is on its way would make all later ones late.
    if (connected && arm.isIdle())
        arm.requestStylus();
    if (result == HciResult::Success || result == HciResult::NotYetComplete)
        dispatch();
}

void MicroScribe3D::takeStylus() {
    // The arm's z is up: this takes (x, y, z) to (y, z, x).
    static const osg::Quat toHostAxes = osg::Quat(-osg::PI_2, osg::X_AXIS) * osg::Quat(-osg::PI_2, osg::Y_AXIS);
    const osg::Vec3f angles = arm.getStylusAngles();
    orientation = osg::Quat(angles[0], osg::X_AXIS, angles[1], osg::Y_AXIS, angles[2], osg::Z_AXIS) * toHostAxes;
    normal = {arm.getTipMatrixElement(0, 2), arm.getTipMatrixElement(1, 2), arm.getTipMatrixElement(2, 2)};
    position = arm.getStylusPosition() / millimetresPerUnit * osg::Matrixd(toHostAxes);
    buttons = arm.getButtons();
}

void MicroScribe3D::dispatch() const {
    buttonsPin.send({buttons});
    positionPin.send({position});
    normalPin.send({normal});
    orientationPin.send({orientation});
}

} // namespace korvexDP_base
