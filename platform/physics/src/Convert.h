/*
 * Converts vectors and poses between OpenSceneGraph and Bullet, and checks that values are fit to
 * hand over.
 */
#pragma once

#include "physics/Descriptors.h"

#include <LinearMath/btTransform.h>

#include <cmath>

namespace physics {

inline btVector3 toBullet(const osg::Vec3d& v) {
    return {v.x(), v.y(), v.z()};
}

inline btTransform toBullet(const NxPose& pose) {
    const osg::Quat& q = pose.orientation;
    return btTransform(btQuaternion(q.x(), q.y(), q.z(), q.w()), toBullet(pose.position));
}

inline NxPose toPose(const btTransform& transform) {
    const btVector3& p = transform.getOrigin();
    const btQuaternion q = transform.getRotation();
    return {{p.x(), p.y(), p.z()}, {q.x(), q.y(), q.z(), q.w()}};
}

// Infinity or NaN in one component carries into the sum of squares, so one test does.
inline bool isFinite(const osg::Vec3d& v) {
    return std::isfinite(v.length2());
}

// The orientation need not have unit length, but a zero one describes no rotation.
inline bool isValid(const NxPose& pose) {
    return isFinite(pose.position) && std::isnormal(pose.orientation.length2());
}

} // namespace physics
