/*
 * Spreads points over a sector's stretch of an outline, and finds the point nearest to a place.
 */
#include "strings/OutlinePoints.h"

#include <algorithm>

namespace APQUENVARA {

std::vector<osg::Vec3> spreadOverSector(loftmesh::Points outline, const loftmesh::Sector& sector, std::size_t count) {
    if (outline.empty())
        return {};
    const auto [from, to] = sector.getSectorRange(static_cast<unsigned>(outline.size()));
    const auto first = static_cast<std::size_t>(from);
    // A stretch that runs over the outline's end gets its last index raised by the size, and
    // `along` takes that back: of 10 points, 8 to 2 becomes 8 to 12, and step 3 reads point 1.
    const auto last = static_cast<std::size_t>(to) + (from > to ? outline.size() : 0);
    if (first == last)
        return {};

    const bool backward = sector.direction == loftmesh::Sector::Backward;
    const auto along = [&](std::size_t step) {
        return outline[(backward ? last - step : first + step) % outline.size()];
    };
    const std::size_t gaps = count - 1;
    std::vector<osg::Vec3> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Counted in whole numbers, so that a point that falls on one of the outline is exactly that one.
        const std::size_t step = i * (last - first) / gaps;
        // With 4 gaps over 10 steps, point 1 falls on step 2 with a rest of 2, halfway to step 3.
        // The last point has no rest, so nothing past the stretch is read.
        const std::size_t rest = i * (last - first) % gaps;
        points.push_back(along(step));
        if (rest > 0)
            points.back() += (along(step + 1) - along(step)) * (static_cast<float>(rest) / static_cast<float>(gaps));
    }
    return points;
}

std::optional<std::size_t> nearestPoint(loftmesh::Points outline, const osg::Vec3& place) {
    if (outline.empty())
        return std::nullopt;
    const auto distance = [&](const osg::Vec3& point) { return (point - place).length2(); };
    return std::ranges::min_element(outline, {}, distance) - outline.begin();
}

} // namespace APQUENVARA
