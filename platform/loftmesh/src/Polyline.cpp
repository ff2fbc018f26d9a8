/*
 * Ends a line as a loop or cuts it short, keeping points and lengths equally many.
 */
#include "Polyline.h"

namespace loftmesh {

void Polyline::close() {
    constexpr std::size_t smallestLoop = 3;
    std::size_t count = size();
    // Points on top of the first would make append refuse the closing point. If it still refuses
    // with three left, the line stays open.
    while (count > smallestLoop && (points[count - 1] - points.front()).length() < samePointDistance)
        --count;
    if (count < smallestLoop)
        return;
    truncate(count);
    closed = append(osg::Vec3(points.front()));
}

void Polyline::truncate(std::size_t count) {
    points.resize(count);
    lengths.resize(count);
    closed = false;
}

} // namespace loftmesh
