/*
 * Samples a cubic for each segment at parameters from 0 up to, but not including, 1, so
 * neighbouring segments do not produce their shared point twice. appendSegments measures the
 * segment's chord and those beside it, asks the virtual tangent for the slope at both ends, and
 * evaluates the polynomial. interpolate runs it over a whole list and adds the closing point
 * itself.
 */
#include <loftmesh/Interpolators.h>

#include <algorithm>
#include <cmath>

namespace loftmesh {

osg::ref_ptr<osg::Vec3Array> Interpolator::interpolate(const osg::ref_ptr<osg::Vec3Array>& points, unsigned steps,
                                                       bool closed) const {
    if (!points)
        return nullptr;
    osg::ref_ptr curve = new osg::Vec3Array;
    appendSegments(points->asVector(), 0, std::max(steps, 1u), closed, curve->asVector());
    if (closed && !points->empty())
        curve->push_back(points->front());
    return curve;
}

void Interpolator::appendSegments(Points points, std::size_t firstSegment, unsigned steps, bool closed,
                                  std::vector<osg::Vec3>& curve) const {
    const std::size_t count = points.size();
    const std::size_t segments = closed || count == 0 ? count : count - 1;
    const auto next = [count](std::size_t index) { return index + 1 < count ? index + 1 : 0; };
    const auto chord = [&](std::size_t segment) { return points[next(segment)] - points[segment]; };
    const float stepSize = 1.0f / static_cast<float>(steps);

    // An exact reservation on each later append could force a reallocation every time, so a curve
    // that already has points is left to grow by itself.
    if (curve.empty())
        curve.reserve(segments * steps + 1);
    for (std::size_t segment = firstSegment; segment < segments; ++segment) {
        const osg::Vec3 own = chord(segment);
        // An open end has no neighbour, so the segment's own chord stands in for it. A closed list
        // wraps round to the last or first chord.
        const osg::Vec3 before = segment > 0 ? chord(segment - 1) : closed ? chord(count - 1) : own;
        const osg::Vec3 after = next(segment) < segments ? chord(next(segment)) : own;
        // The Hermite cubic, written so that the higher terms of a straight segment are exactly zero.
        const osg::Vec3 linear = tangent(own, before, segment);
        // With own 4, start slope 2 and end slope 4, cubic is -2 and quadratic 4. At t = 1 that
        // gives 2 + 4 - 2 = 4, the whole chord, with slope 2 + 8 - 6 = 4.
        const osg::Vec3 cubic = (linear - own) + (tangent(own, after, next(segment)) - own);
        const osg::Vec3 quadratic = (own - linear) - cubic;
        for (unsigned step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) * stepSize;
            curve.push_back(points[segment] + (linear + (quadratic + cubic * t) * t) * t);
        }
    }
}

osg::Vec3 LinearInterpolator::tangent(const osg::Vec3& own, const osg::Vec3&, std::size_t) const {
    return own;
}

void CatmullRomInterpolator::setHardInterpolatedIndexes(std::vector<unsigned> indexes) {
    corners = std::move(indexes);
    // tangent finds corners by binary search, which needs them sorted.
    std::ranges::sort(corners);
}

osg::Vec3 CatmullRomInterpolator::tangent(const osg::Vec3& own, const osg::Vec3& neighbour, std::size_t index) const {
    return std::binary_search(corners.begin(), corners.end(), index) ? own : (own + neighbour) * 0.5f;
}

osg::Vec3 NaturalCatmullRomInterpolator::tangent(const osg::Vec3& own, const osg::Vec3& neighbour, std::size_t) const {
    // Each segment takes a time that is the root of its length.
    const float ownTime = std::sqrt(own.length());
    const float neighbourTime = std::sqrt(neighbour.length());
    // A repeated point gives a neighbour of no length, which would otherwise be divided by below.
    if (neighbourTime == 0)
        return own;
    // The two mean velocities, each weighted by the other segment's time, scaled to this segment's
    // parameter. Collinear chords of 4 and 1 take times 2 and 1, giving (4 * 1 + 1 * 4) / 3, or
    // about 2.67.
    return (own * neighbourTime + neighbour * (ownTime * ownTime / neighbourTime)) / (ownTime + neighbourTime);
}

} // namespace loftmesh
