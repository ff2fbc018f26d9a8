#include "KMTracker.h"

#include <korvex/Finite.h>
#include <korvex/World.h>

#include <algorithm>
#include <numbers>

namespace navigation {
namespace {

constexpr float nearest = 4, farthest = 60;
constexpr float wheelStep = 0.5f;
constexpr float leftHandFarther = 1.2f;
/// How far the hands turn while the mouse crosses half the window's height.
constexpr double turnAngle = std::numbers::pi / 2;

} // namespace

void KMTracker::postInitialize() {
    // The right hand starts in the plane of the origin.
    distance = std::clamp(korvex::world().getActualAvatarView().position.z(), nearest, farthest);
    sendPositions();
    sendOrientations();
}

void KMTracker::onMessageMousePosition(const korvex::MessageVec2& motion) {
    if (!korvex::isFinite(motion.value))
        return;
    if (leftControl || rightControl) {
        // As if the mouse rolled a ball that is seen from the front.
        const korvex::AvatarView& view = korvex::world().getActualAvatarView();
        const double aspect = static_cast<double>(view.width) / view.height;
        const osg::Vec3d axis(-motion.value.y(), motion.value.x() * aspect, 0);
        orientation *= osg::Quat(axis.length() * turnAngle, axis);
        sendOrientations();
    } else {
        place += motion.value;
        place = {std::clamp(place.x(), -1.f, 1.f), std::clamp(place.y(), -1.f, 1.f)};
        sendPositions();
    }
}

void KMTracker::onMessageMouseScroll(const korvex::MessageString& direction) {
    if (direction.value != "Up" && direction.value != "Down")
        return;
    distance = std::clamp(distance + (direction.value == "Up" ? wheelStep : -wheelStep), nearest, farthest);
    sendPositions();
}

void KMTracker::onMessageKey(const korvex::MessageString& key) {
    const bool down = !key.value.ends_with(".rel");
    if (key.value.starts_with("LeftControl")) {
        leftControl = down;
    } else if (key.value.starts_with("RightControl")) {
        rightControl = down;
    } else if (key.value == "Home") {
        orientation = {};
        sendOrientations();
    }
}

void KMTracker::sendPositions() {
    const korvex::AvatarView& view = korvex::world().getActualAvatarView();
    const auto pointAt = [&](float away) {
        return view.position + osg::Vec3f(osg::componentMultiply(place, view.halfExtentAt(away)), -away);
    };
    positionRight.send({pointAt(distance)});
    positionLeft.send({pointAt(distance + leftHandFarther)});
}

void KMTracker::sendOrientations() {
    orientationRight.send({orientation});
    orientationLeft.send({orientation});
}

} // namespace navigation
