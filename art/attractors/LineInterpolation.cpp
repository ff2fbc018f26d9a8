/*
 * Turns control points into a smooth curve that passes through them, one cubic for each pair of
 * neighbours.
 */
#include "attractors/LineInterpolation.h"

#include <osg/Vec3d>

#include <algorithm>
#include <iostream>

namespace APQUENVARA {

osg::Vec3f interpolatePoint(double t, const osg::Vec3f& p1, const osg::Vec3f& p2, const osg::Vec3f& p0,
                            const osg::Vec3f& p3) {
    if (t < 0 || t > 1) {
        std::cerr << "interpolatePoint() - wrong value of parameter t: " << t << '\n';
        return {-1, -1, -1};
    }
    const osg::Vec3d before = p0, from = p1, to = p2, after = p3;
    const osg::Vec3d cubic = after - to - before + from;
    const osg::Vec3d square = before - from - cubic;
    // Gives `from` at 0 and `to` at 1. The slope is `to - before` at the start and `after - from`
    // at the end, which is the next segment's starting slope, so segments join without a kink.
    return ((cubic * t + square) * t + (to - before)) * t + from;
}

void interpolateLine(std::span<const osg::Vec3f> source, std::vector<osg::Vec3f>& destination, int count) {
    const double step = 1.0 / count;
    for (std::size_t i = 0; i + 1 < source.size(); ++i) {
        // At either end the missing neighbour is replaced by the end point itself.
        const osg::Vec3f& before = source[i == 0 ? 0 : i - 1];
        const osg::Vec3f& after = source[std::min(i + 2, source.size() - 1)];
        // Leaves t = 1 to the next segment, so no point appears twice: 14 points at 9 each give
        // 117.
        for (int j = 0; j < count; ++j)
            destination.push_back(interpolatePoint(j * step, source[i], source[i + 1], before, after));
    }
}

} // namespace APQUENVARA
