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

} // namespace korvex
