#pragma once

#include <osg/Vec3f>

#include <span>
#include <vector>

namespace APQUENVARA {

/// The point at `t` of a cubic from `p1` (0) to `p2` (1), shaped by the point before, `p0`, and the one after, `p3`.
/// Another `t` gives an error line and (-1, -1, -1).
osg::Vec3f interpolatePoint(double t, const osg::Vec3f& p1, const osg::Vec3f& p2, const osg::Vec3f& p0,
                            const osg::Vec3f& p3);

/// Appends `count` points of a smooth curve for each segment of `source`. The curve stops short of the last point.
void interpolateLine(std::span<const osg::Vec3f> source, std::vector<osg::Vec3f>& destination, int count);

} // namespace APQUENVARA
