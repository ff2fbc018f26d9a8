#pragma once

#include <osg/Quat>
#include <osg/Vec3f>

#include <cmath>

namespace korvex {

/// Whether no component of an OpenSceneGraph vector or quaternion is infinite or not a number.
template <class Vector>
bool isFinite(const Vector& vector) {
    for (const auto component : vector._v)
        if (!std::isfinite(component))
            return false;
    return true;
}

/// The rotation at unit length; the identity for a quaternion that has no usable length. One that is of unit length
/// already is kept bit for bit, so that saving what was loaded gives the same file.
inline osg::Quat unitRotation(const osg::Quat& value) {
    constexpr double tolerance = 1e-12;
    const double length = value.length();
    if (!std::isfinite(length) || length < tolerance)
        return {};
    return std::abs(length - 1.0) < tolerance ? value : value / length;
}

} // namespace korvex
