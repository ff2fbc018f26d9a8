#pragma once

#include "Polyline.h"

#include <loftmesh/RotationFrames.h>

#include <cmath>
#include <cstdint>

namespace loftmesh {

/// The rings of a surface: for each distinct point of its path, the place, frame, diameter and colour of the
/// cross-section. A closed spine ends with a copy of its first ring.
class Spine {
public:
    struct Description {
        Points path; ///< Ending with its first point when closed.
        bool closed;
        std::vector<double> diameters; ///< For each point of the path, or one for all.
        std::vector<osg::Vec4> colors; ///< Likewise.
        std::span<const osg::Vec4> orientations;
        const RotationFrameGenerator* frameGenerator;
        float profileRadius;
    };

    /// Follows `description`, and returns how many rings at the start are as they were. Of its last three members,
    /// which are not compared, only the orientations of new points may differ from the last call.
    std::size_t update(const Description& description);

    std::size_t size() const { return line.size(); }
    bool isClosed() const { return line.closed; }
    const osg::Vec3& centre(std::size_t ring) const { return line.points[ring]; }
    double lengthTo(std::size_t ring) const { return line.lengths[ring]; }
    const Frame& frame(std::size_t ring) const { return frames[ring]; }
    bool hasOneColor() const { return colors.size() == 1; }
    const osg::Vec4& color(std::size_t ring) const { return valueAt(colors, ring); }

    float diameter(std::size_t ring) const {
        constexpr double largest = 1e6;
        const double value = std::abs(valueAt(diameters, ring));
        return value <= largest ? static_cast<float>(value) : 0;
    }

    /// The distance from the centre within which the whole ring lies.
    float radius(std::size_t ring) const { return diameter(ring) * profileRadius; }

private:
    template <class Values>
    const typename Values::value_type& valueAt(const Values& values, std::size_t ring) const {
        return values[std::min<std::size_t>(pointOfRing[ring], values.size() - 1)];
    }

    std::size_t takeOverPoints(const Description& description);
    std::size_t placeRings(std::size_t keptPoints, bool closed);
    double tangentReach(std::size_t ring) const;
    void findTangents(std::size_t first);
    void findAxes(std::size_t first, const Description& description);
    void closeSeam();

    std::vector<osg::Vec3> path;
    std::vector<double> diameters;
    std::vector<osg::Vec4> colors;
    float profileRadius = 0;
    Polyline line;
    std::vector<std::uint32_t> pointOfRing;
    std::vector<Frame> frames;
};

} // namespace loftmesh
