/*
 * Places a face by turning the z axis and moving along it. Face shape and component hang in
 * separate groups, so the component can be hidden alone.
 */
#include "polyhedra/PS_FacePlane.h"

#include "polyhedra/NodeMasks.h"
#include "polyhedra/SimpleCylinder.h"

namespace APQUENVARA {

PS_FacePlane::PS_FacePlane(double distance, const osg::Quat& rotation) {
    addChild(shapeGroup);
    addChild(componentGroup);
    const osg::Vec3d up = rotation * osg::Vec3d(osg::Z_AXIS);
    setRotation(rotation);
    setPosition(up * distance);
    // The normal must point outwards: at distance -2 along +z the centre is (0, 0, -2) and the
    // normal becomes -z.
    plane->set(distance < 0 ? -up : up, up * distance);
}

void PS_FacePlane::createPlaneVisual() {
    constexpr double radius = 5;
    constexpr double height = 0.1;
    addChild(new SimpleCylinder({}, radius, height, false, {1, 0.9f, 0.9f, 0.5f}));
}

void PS_FacePlane::setActive(bool value) {
    active = value;
    setNodeVisible(componentGroup, active);
}

void PS_FacePlane::setComponentVisible(bool visible) {
    // A change of style must not bring the component back on a switched-off face.
    if (active)
        setNodeVisible(componentGroup, visible);
}

void PS_FacePlane::setVisibility(double opacity) {
    constexpr double hiddenUpTo = 0.5;
    if (opacity > hiddenUpTo)
        show();
    else
        hide();
}

osg::Vec3f PS_FacePlane::projectPoint(const osg::Vec3f& point) const {
    // With the centre at (0, 0, 2) and normal +z, the point (1, 0, 5) is 3 above the plane and
    // gives (1, 0, 0).
    return point - (getPosition() + plane->getNormal() * plane->distance(point));
}

} // namespace APQUENVARA
