#pragma once

#include <loftmesh/Source.h>

#include <osg/Vec2>

#include <array>
#include <cstdint>

namespace loftmesh {

/// A cross-section made ready for sweeping: counter-clockwise, without needless points, with normals and a filling.
struct Profile {
    struct Vertex {
        osg::Vec2 position;
        osg::Vec2 normal;
    };
    using Index = std::uint16_t;

    /// The longest outline that is taken whole. With it, a few rings still fit 16-bit indexes.
    static constexpr std::size_t mostPoints = 4096;

    Profile() = default;
    /// Empty when `points` enclose nothing.
    explicit Profile(Points points);

    std::vector<osg::Vec2> outline;
    std::vector<std::array<Index, 3>> filling; ///< Triangles over `outline`.
    std::vector<Vertex> vertices;              ///< Of one ring: one for each point, two for a sharp corner.
    std::vector<std::array<Index, 2>> edges;   ///< Between `vertices`.
    float radius = 0;                          ///< The distance of the farthest point from the path.
};

inline float cross(const osg::Vec2& a, const osg::Vec2& b) {
    return a.x() * b.y() - a.y() * b.x();
}

} // namespace loftmesh
