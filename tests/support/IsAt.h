#pragma once

#include <osg/Vec3d>

#include <gmock/gmock.h>

namespace test {

/// Matches a point within a thousandth of a unit.
MATCHER_P(IsAt, expected, "lies at " + testing::PrintToString(expected._v)) {
    *result_listener << "which is " << testing::PrintToString(arg._v);
    return (arg - expected).length() < 1e-3;
}

inline auto IsAt(double x, double y, double z) {
    return IsAt(osg::Vec3f(osg::Vec3d(x, y, z)));
}

} // namespace test
