#pragma once

#include <korvex/EnvironmentObject.h>

namespace APQUENVARA {

struct Pose {
    osg::Vec3f position;
    osg::Quat orientation;
};

/// Where the art area stands at one moment: the change from world coordinates to those of the art work.
/// The area is scaled evenly, so only the scale's x counts.
struct AreaPose {
    osg::Vec3f position;
    osg::Quat rotation;
    osg::Vec3f scale{1, 1, 1};

    static AreaPose of(const korvex::EnvironmentObject& area) {
        return {area.getPosition(), area.getOrientation(), area.getScale()};
    }

    void applyTo(korvex::EnvironmentObject& area) const {
        area.setPosition(position);
        area.setRotation(rotation);
        area.setScale(scale);
    }

    osg::Vec3f toLocal(const osg::Vec3f& point) const { return rotation.inverse() * (point - position) / scale.x(); }
    osg::Quat toLocal(const osg::Quat& orientation) const { return orientation * rotation.inverse(); }
    Pose toLocal(const korvex::MessageSensorTransformation& hand) const {
        return {toLocal(hand.position), toLocal(hand.orientation)};
    }

    osg::Vec3f toWorld(const osg::Vec3f& point) const { return position + rotation * (point * scale.x()); }
    osg::Quat toWorld(const osg::Quat& orientation) const { return orientation * rotation; }
};

/// Where something that stood at `held` is once the hand that holds it has gone from `from` to `to`.
inline Pose carried(const Pose& held, const Pose& from, const Pose& to) {
    const osg::Quat turn = from.orientation.inverse() * to.orientation;
    return {to.position + turn * (held.position - from.position), held.orientation * turn};
}

} // namespace APQUENVARA
