/*
 * Puts three coloured circles around an object's origin, wide enough to enclose its children; each
 * `evoke` measures the owner anew and replaces the rings of the call before.
 */
#include <gui/RotationGizmo.h>
#include <korvex/EnvironmentObject.h>

#include <osg/Geometry>
#include <osg/LineWidth>

#include <numbers>

namespace APGUI {
namespace {

osg::ref_ptr<osg::Node> makeRings(float radius) {
    constexpr int steps = 64;
    osg::ref_ptr points = new osg::Vec3Array;
    osg::ref_ptr colours = new osg::Vec4Array;
    osg::ref_ptr geometry = new osg::Geometry;
    for (int axis = 0; axis < 3; ++axis) {
        osg::Vec4f colour(0.2f, 0.2f, 0.2f, 1);
        // The axis number doubles as the colour channel, so the ring about x is red, about y green
        // and about z blue.
        colour[static_cast<unsigned>(axis)] = 1;
        for (int i = 0; i < steps; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / steps;
            osg::Vec3f point;
            // The ring lies in the plane of the other two axes: for axis 0 the cosine goes to y
            // and the sine to z, while x keeps the zero it was constructed with.
            point[(axis + 1) % 3] = radius * std::cos(angle);
            point[(axis + 2) % 3] = radius * std::sin(angle);
            points->push_back(point);
            colours->push_back(colour);
        }
        // Each ring takes its own 64 vertices, starting at 0, 64 and 128. The loop primitive joins
        // the last to the first, so no vertex is repeated.
        geometry->addPrimitiveSet(new osg::DrawArrays(GL_LINE_LOOP, axis * steps, steps));
    }
    geometry->setVertexArray(points);
    geometry->setColorArray(colours, osg::Array::BIND_PER_VERTEX);
    geometry->setNodeMask(korvex::NodeMask::drawn);
    geometry->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    geometry->getStateSet()->setAttribute(new osg::LineWidth(2));
    return geometry;
}

} // namespace

void RotationGizmo::evoke() {
    korvex::EnvironmentObject* object = getOwner();
    if (!object)
        return;
    // The old rings must go before the measuring, or they would count as children and enter the
    // new radius.
    object->removeChild(rings);
    // The bound of the children alone, which is in the object's own coordinates.
    const osg::BoundingSphere bound = object->osg::Group::computeBound();
    // The rings are centred on the origin, not on the bound, so the bound's distance is added: a
    // centre 3 away with radius 2 needs 5. Without a valid bound the radius is 1.
    rings = makeRings(bound.valid() ? bound.center().length() + bound.radius() : 1);
    object->addChild(rings);
}

} // namespace APGUI
