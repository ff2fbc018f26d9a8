/*
 * Converts between world points and window pixels for a viewer that looks along -z without
 * turning, by way of the visible rectangle's half extents at a given depth.
 */
#include <korvex/AvatarView.h>

namespace korvex {

osg::Matrixd AvatarView::getViewMatrix() const {
    return osg::Matrixd::translate(-position);
}

osg::Matrixd AvatarView::getProjectionMatrix() const {
    return osg::Matrixd::perspective(fieldOfView, static_cast<double>(width) / height, nearPlane, farPlane);
}

// With a vertical field of view of 90 degrees and a window of 1600 x 800, distance 10 gives (20,
// 10).
osg::Vec2f AvatarView::halfExtentAt(float distance) const {
    const auto halfHeight = static_cast<float>(distance * std::tan(osg::DegreesToRadians(fieldOfView) / 2));
    return {halfHeight * static_cast<float>(width) / static_cast<float>(height), halfHeight};
}

std::optional<osg::Vec2f> AvatarView::toScreen(const osg::Vec3f& point) const {
    const osg::Vec3f offset = point - position;
    // The negation also rejects NaN.
    if (!(offset.z() < 0))
        return std::nullopt;
    const osg::Vec2f half = halfExtentAt(-offset.z());
    // Rows count downwards, hence the flipped y.
    return osg::Vec2f((1 + offset.x() / half.x()) * static_cast<float>(width) / 2,
                      (1 - offset.y() / half.y()) * static_cast<float>(height) / 2);
}

osg::Vec3f AvatarView::fromScreen(const osg::Vec2f& pixel, float distance) const {
    const osg::Vec2f half = halfExtentAt(distance);
    return position + osg::Vec3f((2 * pixel.x() / static_cast<float>(width) - 1) * half.x(),
                                 (1 - 2 * pixel.y() / static_cast<float>(height)) * half.y(), -distance);
}

} // namespace korvex
