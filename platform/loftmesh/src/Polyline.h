#pragma once

#include <loftmesh/Source.h>

#include <algorithm>

namespace loftmesh {

/// Points nearer to each other than this count as one.
constexpr float samePointDistance = 1e-4f;

/// False for a point that is not finite, or so far out that arithmetic on it would overflow.
inline bool isUsable(const osg::Vec3& point) {
    constexpr float farthest = 1e9f;
    return point.length2() < farthest * farthest;
}

/// Makes `kept` equal to `fresh`, and returns how many entries at the start were equal already.
template <class Value>
std::size_t takeOver(std::vector<Value>& kept, std::span<const Value> fresh) {
    const auto [keptEnd, freshRest] = std::ranges::mismatch(kept, fresh);
    kept.erase(keptEnd, kept.end());
    const std::size_t equal = kept.size();
    kept.insert(kept.end(), freshRest, fresh.end());
    return equal;
}

/// Distinct points joined by straight lines, addressed by the length along them.
struct Polyline {
    /// A place on the line. Moving it costs as much as the number of points passed.
    struct Cursor {
        std::size_t segment = 0;
        float fraction = 0;
        int lap = 0; ///< How often a closed line was gone round; negative before its start.
    };

    /// Adds a point, unless it is unusable or repeats the last.
    bool append(const osg::Vec3& point) {
        if (!isUsable(point))
            return false;
        const float step = points.empty() ? 0 : (point - points.back()).length();
        if (!points.empty() && step < samePointDistance)
            return false;
        lengths.push_back(length() + step);
        points.push_back(point);
        return true;
    }

    /// Ends the line with its first point, if it has enough points to make a loop.
    void close();
    /// Keeps the first `count` points, as an open line.
    void truncate(std::size_t count);

    std::size_t size() const { return points.size(); }
    double length() const { return lengths.empty() ? 0 : lengths.back(); }

    /// Moves `cursor` to `distance` from the start, and returns the point there. An open line stops it at its ends; a
    /// closed one takes it up to one lap beyond them. Needs two points.
    osg::Vec3 seek(Cursor& cursor, double distance) const {
        if (closed) {
            cursor.lap = distance < 0 ? -1 : distance > length() ? 1 : 0;
            distance -= cursor.lap * length();
        }
        std::size_t i = cursor.segment;
        while (i > 0 && lengths[i] > distance)
            --i;
        while (i + 2 < size() && lengths[i + 1] <= distance)
            ++i;
        cursor.segment = i;
        const auto covered = static_cast<float>(distance - lengths[i]);
        const auto whole = static_cast<float>(lengths[i + 1] - lengths[i]);
        cursor.fraction = std::clamp(covered / std::max(whole, samePointDistance), 0.0f, 1.0f);
        return points[i] + (points[i + 1] - points[i]) * cursor.fraction;
    }

    std::vector<osg::Vec3> points;
    std::vector<double> lengths; ///< From the start to each point.
    bool closed = false;
};

} // namespace loftmesh
