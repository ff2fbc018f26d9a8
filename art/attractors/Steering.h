#pragma once

#include <osg/Vec3d>
#include <osg/Vec3f>

#include <optional>

namespace APQUENVARA {

/// What turns the head of a bundle of lines, in art-area coordinates. The first rule that applies decides: a magnet
/// within reach, then the target, then the box. A rule only reverses components of the step, so the noise still shows.
struct Steering {
    std::optional<osg::Vec3f> placedMagnet;
    float magnetRadius = 0;
    std::optional<osg::Vec3f> target;
    bool boxSteering = false;
    float boxSize = 0; ///< The edge of a cube around the origin.

    /// The step to take from `head` in place of `step`.
    osg::Vec3d steer(const osg::Vec3f& head, osg::Vec3d step) const;
};

} // namespace APQUENVARA
