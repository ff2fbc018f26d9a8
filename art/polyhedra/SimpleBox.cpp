/*
 * Keeps an osg::Box and the drawable made from it in step: each method that moves, turns or
 * stretches the box ends in SimpleShapes::rebuild, directly or through setHalfHeight.
 */
#include "polyhedra/SimpleBox.h"

#include "polyhedra/NodeMasks.h"
#include "polyhedra/SimpleShapes.h"

namespace APQUENVARA {

// osg::Box is placed by its centre: with a z size of 2 the centre lies 0.99 above `position` and
// the bottom 0.01 below it.
SimpleBox::SimpleBox(const osg::Vec3f& position, const osg::Vec3f& sizes, bool dynamic, const osg::Vec4f& colour)
    : box(new osg::Box(position + osg::Z_AXIS * (sizes.z() / 2 - SimpleShapes::sinkage), sizes.x(), sizes.y(),
                       sizes.z())),
      drawable(new osg::ShapeDrawable(box)) {
    addChild(SimpleShapes::makeGeode(*drawable, dynamic, colour));
    show();
}

void SimpleBox::setSegment(const osg::Vec3f& a, const osg::Vec3f& b) {
    const osg::Vec3d along = b - a;
    // The length of this cross product and along.z() are the sine and cosine of the tilt, both
    // times the bar's length, so atan2 needs no normalising. From (0, 0, 0) to (3, 0, 4) the axis
    // is (0, 3, 0), the angle about 37 degrees and the half height 2.5.
    const osg::Vec3d axis = osg::Vec3d(osg::Z_AXIS) ^ along;
    // A zero axis, as for a bar of no length, gives no rotation.
    box->setRotation(osg::Quat(std::atan2(axis.length(), along.z()), axis));
    box->setCenter((a + b) / 2);
    setHalfHeight(static_cast<float>(along.length() / 2));
}

void SimpleBox::setPosition(const osg::Vec3f& foot) {
    box->setCenter(foot + osg::Z_AXIS * box->getHalfLengths().z());
    SimpleShapes::rebuild(*drawable);
}

void SimpleBox::setHeight(double height) {
    const auto half = static_cast<float>(height / 2);
    // Needs the old half height, so it must come before setHalfHeight. From height 2 to 3 the
    // centre rises by 0.5.
    box->setCenter(box->getCenter() + osg::Z_AXIS * (half - box->getHalfLengths().z()));
    setHalfHeight(half);
}

void SimpleBox::setHalfHeight(float half) {
    box->setHalfLengths({box->getHalfLengths().x(), box->getHalfLengths().y(), half});
    SimpleShapes::rebuild(*drawable);
}

void SimpleBox::setVisible(bool visible, bool castShadows) {
    setNodeMask(!visible ? maskHidden : castShadows ? maskShownWithShadows : maskShown);
}

void SimpleBox::detach() {
    if (getNumParents() > 0)
        getParent(0)->removeChild(this);
}

} // namespace APQUENVARA
