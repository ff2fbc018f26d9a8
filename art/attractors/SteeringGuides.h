#pragma once

#include <osg/MatrixTransform>

#include <optional>

namespace APQUENVARA {

/// Faint shapes, seen through everything, that show what steers the lines: the reach of the magnets, and the box.
class SteeringGuides : public osg::Group {
public:
    /// Shows nothing at first.
    SteeringGuides();

    void showMagnets(const std::optional<osg::Vec3f>& placed, const std::optional<osg::Vec3f>& inHand, float radius);
    void showBox(bool shown, float edge);

private:
    osg::ref_ptr<osg::MatrixTransform> placedSphere;
    osg::ref_ptr<osg::MatrixTransform> handSphere;
    osg::ref_ptr<osg::MatrixTransform> box;
};

} // namespace APQUENVARA
