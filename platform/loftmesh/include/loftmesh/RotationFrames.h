#pragma once

#include <loftmesh/Source.h>

#include <osg/Vec4>

#include <optional>

namespace loftmesh {

/// Where a cross-section's axes point. `x`, `y()` and `tangent` are orthonormal and right-handed.
struct Frame {
    osg::Vec3 tangent;
    osg::Vec3 x;

    osg::Vec3 y() const { return tangent ^ x; }
};

/// Decides how the cross-section is rolled about the path. The surface carries each frame to the next point with the
/// least rotation and then rolls it towards the generator's wish, never so far in one step that the surface flips.
class RotationFrameGenerator : public Source {
public:
    /// The direction in which the section's x axis should point, if any; only its part across the tangent counts.
    /// `orientation` is the quaternion recorded for the point.
    virtual std::optional<osg::Vec3> wantedAxis(const osg::Vec3& tangent, const osg::Vec4& orientation) const = 0;
};

/// The rotation-minimising frame: no roll at all, but for what a closed path needs to meet itself.
class RMFrame : public RotationFrameGenerator {
public:
    std::optional<osg::Vec3> wantedAxis(const osg::Vec3&, const osg::Vec4&) const override { return std::nullopt; }
};

/// The section turned the shortest way from the z axis onto the tangent: its roll depends on the heading alone.
class AxisRotationFrame : public RotationFrameGenerator {
public:
    std::optional<osg::Vec3> wantedAxis(const osg::Vec3& tangent, const osg::Vec4& orientation) const override;
};

/// The section turns with the hand, like the nib of a pen held at a slant.
class HandFrame : public RotationFrameGenerator {
public:
    std::optional<osg::Vec3> wantedAxis(const osg::Vec3& tangent, const osg::Vec4& orientation) const override;
};

} // namespace loftmesh
