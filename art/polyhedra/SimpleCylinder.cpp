/*
 * Models the cylinder around the object's own origin and places it by moving the object, so that a
 * new height or radius touches only the shape, which is then rebuilt.
 */
#include "polyhedra/SimpleCylinder.h"

#include "polyhedra/SimpleShapes.h"

namespace APQUENVARA {

SimpleCylinder::SimpleCylinder(const osg::Vec3f& position, double radius, double height, bool dynamic,
                               const osg::Vec4f& colour)
    : cylinder(new osg::Cylinder(osg::Z_AXIS * (height / 2 - SimpleShapes::sinkage), radius, height)),
      drawable(new osg::ShapeDrawable(cylinder)), geode(SimpleShapes::makeGeode(*drawable, dynamic, colour)) {
    setPosition(position);
    setAttribute("SELECTABLE", 0);
    addChild(geode);
}

void SimpleCylinder::setHeight(double height) {
    // Needs the old height, so it must come before the shape's setHeight: from 2 to 3 the centre
    // goes from 0.99 to 1.49 and the bottom stays at -0.01.
    cylinder->setCenter(cylinder->getCenter() + osg::Z_AXIS * ((height - cylinder->getHeight()) / 2));
    cylinder->setHeight(static_cast<float>(height));
    SimpleShapes::rebuild(*drawable);
}

void SimpleCylinder::setRadius(double radius) {
    cylinder->setRadius(static_cast<float>(radius));
    SimpleShapes::rebuild(*drawable);
}

// The colour goes into the geode's material, so the drawable needs no rebuild.
void SimpleCylinder::setColor(const osg::Vec4f& colour) {
    SimpleShapes::setMaterial(*geode, colour);
}

} // namespace APQUENVARA
