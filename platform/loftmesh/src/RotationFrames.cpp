#include <loftmesh/RotationFrames.h>

#include <osg/Quat>

namespace loftmesh {

std::optional<osg::Vec3> AxisRotationFrame::wantedAxis(const osg::Vec3& tangent, const osg::Vec4&) const {
    // The x axis under the shortest rotation, times 1 + z. It vanishes straight along -z, where no way is shortest.
    return osg::X_AXIS * (1 + tangent.z()) - (tangent + osg::Z_AXIS) * tangent.x();
}

std::optional<osg::Vec3> HandFrame::wantedAxis(const osg::Vec3&, const osg::Vec4& orientation) const {
    // Slanted against all three axes of the hand, because along those it moves most, and a nib has no roll when it
    // is moved along itself.
    const osg::Vec3 nib(0.64f, 0.64f, 0.42f);
    osg::Vec4 rotation = orientation;
    return rotation.normalize() > 0 ? osg::Quat(rotation) * nib : nib;
}

} // namespace loftmesh
