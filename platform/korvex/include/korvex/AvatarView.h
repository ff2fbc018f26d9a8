#pragma once

#include <osg/Matrixd>
#include <osg/Vec2f>
#include <osg/Vec3f>
#include <osg/Vec4f>

#include <optional>
#include <string>

namespace korvex {

/// Where the viewer stands and what the window shows. The viewer looks along -z, with y up.
/// Without a window the size keeps its default, so that what is laid out on the screen works all the same.
struct AvatarView {
    static constexpr double nearPlane = 0.5;
    static constexpr double farPlane = 2000.0;

    osg::Vec3f position{0.0F, 1.5F, 24.0F};
    double fieldOfView = 40.0; ///< From the bottom edge to the top edge, in degrees.
    int width = 1280;          ///< In pixels.
    int height = 800;
    osg::Vec4f background{0.62F, 0.67F, 0.73F, 1.0F};
    std::string title = "korvex";

    const osg::Vec3f& getPosition() const { return position; }
    osg::Matrixd getViewMatrix() const;
    osg::Matrixd getProjectionMatrix() const;

    /// Half the width and half the height of what is in view at that distance in front of the eye.
    osg::Vec2f halfExtentAt(float distance) const;
    /// The pixel, counted from the top left corner, at which a point shows; nothing if it is not in front of the eye.
    std::optional<osg::Vec2f> toScreen(const osg::Vec3f& point) const;
    /// The point that shows at the pixel and lies `distance` in front of the eye.
    osg::Vec3f fromScreen(const osg::Vec2f& pixel, float distance) const;
};

} // namespace korvex
