#include "Spine.h"

#include <limits>

namespace loftmesh {
namespace {

/// The unit vector along the part of `direction` across `tangent`, if that is long enough to trust.
std::optional<osg::Vec3> across(const osg::Vec3& direction, const osg::Vec3& tangent) {
    constexpr float shortest = 1e-2f;
    osg::Vec3 part = direction - tangent * (direction * tangent);
    return part.normalize() > shortest ? std::optional(part) : std::nullopt;
}

/// Towards the viewer where possible, so that a ribbon painted across the view shows its face.
osg::Vec3 startingAxis(const osg::Vec3& tangent) {
    return across(osg::Z_AXIS, tangent).value_or(across(osg::X_AXIS, tangent).value_or(osg::Y_AXIS));
}

/// The x axis of `frame` after the least rotation that takes its tangent to `tangent`.
osg::Vec3 carry(const Frame& frame, const osg::Vec3& tangent) {
    constexpr float nearlyReversed = 1e-2f;
    const float alignment = 1 + frame.tangent * tangent;
    const osg::Vec3 turned =
        alignment > nearlyReversed ? frame.x - (frame.tangent + tangent) * (frame.x * tangent / alignment) : frame.x;
    const auto axis = across(turned, tangent);
    return axis ? *axis : startingAxis(tangent);
}

float rollTo(const Frame& frame, const osg::Vec3& axis) {
    return std::atan2(axis * frame.y(), axis * frame.x);
}

void roll(Frame& frame, float angle) {
    frame.x = frame.x * std::cos(angle) + frame.y() * std::sin(angle);
}

/// `takeOver` for values along a path, of which a single one stands for all points.
template <class Value>
std::size_t takeOverValues(std::vector<Value>& kept, const std::vector<Value>& fresh) {
    const bool wasSingle = kept.size() == 1;
    const std::size_t equal = takeOver<Value>(kept, fresh);
    if (wasSingle != (fresh.size() == 1))
        return 0;
    return wasSingle && equal == 1 ? std::numeric_limits<std::size_t>::max() : equal;
}

} // namespace

std::size_t Spine::update(const Description& description) {
    profileRadius = description.profileRadius;
    std::size_t kept = placeRings(takeOverPoints(description), description.closed);
    frames.resize(size());
    if (size() < 2)
        return 0;

    // A ring's tangent looks ahead, and may have seen the part that changed. The last ring's always has.
    const std::size_t keptCentres = kept;
    for (std::size_t ring = kept; ring-- > 0;) {
        const double gap = lengthTo(keptCentres - 1) - lengthTo(ring);
        if (gap <= tangentReach(ring))
            kept = ring;
        else if (diameters.size() == 1)
            break;
    }
    if (kept < 2)
        kept = 0;
    findTangents(kept);
    findAxes(kept, description);
    if (isClosed())
        closeSeam();
    return kept;
}

/// Returns how many points at the start have kept their place, diameter and colour.
std::size_t Spine::takeOverPoints(const Description& description) {
    return std::min({takeOver(path, description.path), takeOverValues(diameters, description.diameters),
                     takeOverValues(colors, description.colors)});
}

/// Returns how many rings at the start were kept.
std::size_t Spine::placeRings(std::size_t keptPoints, bool closed) {
    if (closed || isClosed())
        keptPoints = 0;
    pointOfRing.erase(std::ranges::lower_bound(pointOfRing, keptPoints), pointOfRing.end());
    const std::size_t kept = pointOfRing.size();
    line.truncate(kept);
    if (kept == 0) {
        line.points.reserve(path.size());
        line.lengths.reserve(path.size());
        pointOfRing.reserve(path.size());
    }
    for (std::size_t point = keptPoints; point < path.size(); ++point)
        if (line.append(path[point]))
            pointOfRing.push_back(static_cast<std::uint32_t>(point));
    if (closed)
        line.close();
    if (isClosed()) {
        pointOfRing.resize(size());
        pointOfRing.back() = pointOfRing.front();
    }
    return kept;
}

/// A tangent is the chord over about the surface's own width: wiggles smaller than that, such as the pixel steps of a
/// mouse, would only crumple it.
double Spine::tangentReach(std::size_t ring) const {
    constexpr double shortest = 0.02;
    constexpr double largestShareOfLoop = 0.1;
    const double reach = std::max<double>(radius(ring), shortest);
    return isClosed() ? std::min(reach, line.length() * largestShareOfLoop) : reach;
}

void Spine::findTangents(std::size_t first) {
    Polyline::Cursor behind{.segment = std::min(first, size() - 2)};
    Polyline::Cursor ahead = behind;
    for (std::size_t ring = first; ring < size(); ++ring) {
        const double reach = tangentReach(ring);
        osg::Vec3 tangent = line.seek(ahead, lengthTo(ring) + reach) - line.seek(behind, lengthTo(ring) - reach);
        if (tangent.normalize() < samePointDistance) { // The path comes back on itself.
            tangent = ring > 0 ? centre(ring) - centre(ring - 1) : centre(1) - centre(0);
            tangent.normalize();
        }
        frames[ring].tangent = tangent;
    }
}

void Spine::findAxes(std::size_t first, const Description& description) {
    constexpr float largestRoll = 0.5f; // In radians, from one ring to the next.
    const osg::Vec4 unturned(0, 0, 0, 1);
    for (std::size_t ring = first; ring < size(); ++ring) {
        Frame& frame = frames[ring];
        frame.x = ring > 0 ? carry(frames[ring - 1], frame.tangent) : startingAxis(frame.tangent);
        if (!description.frameGenerator)
            continue;
        const auto& orientation = description.orientations.empty() ? unturned : valueAt(description.orientations, ring);
        const auto wish = description.frameGenerator->wantedAxis(frame.tangent, orientation);
        if (const auto axis = wish ? across(*wish, frame.tangent) : std::nullopt) {
            const float angle = rollTo(frame, *axis);
            roll(frame, ring > 0 ? std::clamp(angle, -largestRoll, largestRoll) : angle);
        }
    }
}

/// Spreads the roll by which the last ring misses the first over the whole loop.
void Spine::closeSeam() {
    const double rollPerLength = rollTo(frames.back(), frames.front().x) / line.length();
    for (std::size_t ring = 1; ring < size(); ++ring)
        roll(frames[ring], static_cast<float>(rollPerLength * lengthTo(ring)));
    frames.back() = frames.front();
}

} // namespace loftmesh
