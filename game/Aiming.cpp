#include "Picking.h"
#include "Tirovane.h"

#include <korvex/Finite.h>
#include <korvex/Logger.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace APTirovane {
namespace {

/// The mouse moves a point on a plane this far in front of the gun.
constexpr float mousePlaneDistance = 3;
constexpr int rearSensor = 0, frontSensor = 1;
/// The crosshair stays within these limits; a shot does not.
constexpr float crosshairLeft = -9, crosshairRight = 9, crosshairBottom = -5, crosshairTop = 6;

} // namespace

void Tirovane::onMessageMouse(const korvex::MessageVec2& movement) {
    // The sum is never reset, so one bad value would spoil it for good.
    if (!korvex::isFinite(mouseOffset + movement.value))
        return;
    mouseOffset += movement.value;
    aimDirection = {mouseOffset, -mousePlaneDistance};
}

void Tirovane::onMessageSensorTransformation(const korvex::MessageSensorTransformation& pose) {
    if (pose.sensor != rearSensor && pose.sensor != frontSensor) {
        std::cerr << "Tirovane::processEvent() - unsupported sensor number: " << pose.sensor << '\n';
        return;
    }
    (pose.sensor == rearSensor ? rearPoint : frontPoint) = pose.position;
    aimDirection = frontPoint - rearPoint;
}

void Tirovane::onMessageTrigger(const korvex::MessageBool&) {
    if (gameState == GameState::Playing)
        shoot();
}

void Tirovane::setCrosshairPos() {
    if (!crosshair) {
        korvex::logger.errorLog("Tirovane::setCrosshairPos(): crosshair is NULL");
        return;
    }
    // Before the first aim, and with the gun held along the wall, the ray never meets the crosshair's plane.
    if (aimDirection.z() == 0)
        return;
    const osg::Vec3f reach = aimDirection * ((crosshairDepth - gunPoint.z()) / aimDirection.z());
    if (korvex::isFinite(reach))
        crosshair->setPosition(std::clamp(reach.x(), crosshairLeft, crosshairRight),
                               std::clamp(reach.y(), crosshairBottom, crosshairTop), crosshairDepth);
}

void Tirovane::shoot() {
    // Where the aim has moved since the last frame, the crosshair's own ring could stop the shot.
    setCrosshairPos();
    Object picked = pickEnvironmentObject(gunPoint, aimDirection);
    // A gun whose sensors are mounted the other way round points backwards.
    if (!picked)
        picked = pickEnvironmentObject(gunPoint, -aimDirection);

    if (picked == target) {
        score += level;
        breakTarget();
    } else {
        score -= level - 1;
    }
}

void Tirovane::breakTarget() {
    startAnimation(TargetState::Hit);
    target->hide();
    tilt(target, lying);
    damagedIndex = std::rand() % damagedTargets.size();
    damagedTargets[damagedIndex]->setPosition(target->getPosition());
    damagedTargets[damagedIndex]->show();
}

} // namespace APTirovane
