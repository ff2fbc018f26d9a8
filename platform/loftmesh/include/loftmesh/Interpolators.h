#pragma once

#include <loftmesh/Source.h>

#include <osg/Array>

namespace loftmesh {

/// Lays a curve through points, as one cubic for each segment. The kinds differ in the tangents they choose.
class Interpolator : public osg::Referenced {
public:
    /// A new array with `steps` (at least 1) points for each segment, the first of them its start. So an open list of
    /// m segments gives m * steps points, without its last. A closed list, which does not repeat its first point, has
    /// one segment more, and the result ends with the first point again. Null for a null list.
    osg::ref_ptr<osg::Vec3Array> interpolate(const osg::ref_ptr<osg::Vec3Array>& points, unsigned steps,
                                             bool closed) const;

    /// Appends `steps` points for each segment from `firstSegment` on.
    void appendSegments(Points points, std::size_t firstSegment, unsigned steps, bool closed,
                        std::vector<osg::Vec3>& curve) const;

protected:
    /// The curve's derivative, by the parameter of the segment `own`, where that meets the segment `neighbour` at
    /// point `index`. Both are given as vectors along the curve.
    virtual osg::Vec3 tangent(const osg::Vec3& own, const osg::Vec3& neighbour, std::size_t index) const = 0;
};

/// Straight segments, evenly divided.
class LinearInterpolator : public Interpolator {
    osg::Vec3 tangent(const osg::Vec3& own, const osg::Vec3& neighbour, std::size_t index) const override;
};

/// The uniform Catmull-Rom curve, with corners where they are asked for.
class CatmullRomInterpolator : public Interpolator {
public:
    /// The points at which the curve has a corner, in any order.
    void setHardInterpolatedIndexes(std::vector<unsigned> indexes);

private:
    osg::Vec3 tangent(const osg::Vec3& own, const osg::Vec3& neighbour, std::size_t index) const override;

    std::vector<unsigned> corners;
};

/// The centripetal Catmull-Rom curve, which makes no loops or overshoots between unevenly spaced points.
class NaturalCatmullRomInterpolator : public Interpolator {
    osg::Vec3 tangent(const osg::Vec3& own, const osg::Vec3& neighbour, std::size_t index) const override;
};

} // namespace loftmesh
