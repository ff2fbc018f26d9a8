/*
 * Keeps three shapes of unit size, two spheres and a box, each under a transform of its own. The
 * shapes are built once; showing one means setting its transform's matrix and node mask, and
 * hiding it means clearing the mask. One state set on the group gives them all their look.
 */
#include "attractors/SteeringGuides.h"

#include "attractors/Translucency.h"

#include <korvex/EnvironmentObject.h>

#include <osg/CullFace>
#include <osg/Material>
#include <osg/ShapeDrawable>

namespace APQUENVARA {
namespace {

const osg::Vec4f glass(0.7f, 0.7f, 0.7f, 0.2f);
const osg::Vec4f glow(0.5f, 0.55f, 0.6f, 1); ///< Or the unlit sides would darken the scene.

osg::MatrixTransform* addHidden(osg::Group& parent, osg::Node* shape) {
    auto* transform = new osg::MatrixTransform;
    transform->setNodeMask(0);
    transform->addChild(shape);
    parent.addChild(transform);
    return transform;
}

void place(osg::MatrixTransform& shape, const std::optional<osg::Vec3f>& centre, float size) {
    const bool shown = centre && size > 0;
    shape.setNodeMask(shown ? korvex::NodeMask::drawn : 0);
    // Scaling comes first, so that it does not move the centre. The size acts as the radius of a
    // sphere but as the edge of the box, because the unit sphere has radius 1 and the unit box has
    // edge 1.
    if (shown)
        shape.setMatrix(osg::Matrix::scale(size, size, size) * osg::Matrix::translate(*centre));
}

} // namespace

SteeringGuides::SteeringGuides() {
    // Both magnets share this one drawable, and differ only in their transforms.
    const osg::ref_ptr unitSphere = new osg::ShapeDrawable(new osg::Sphere);
    placedSphere = addHidden(*this, unitSphere);
    handSphere = addHidden(*this, unitSphere);
    box = addHidden(*this, new osg::ShapeDrawable(new osg::Box({}, 1)));

    osg::ref_ptr material = new osg::Material;
    material->setDiffuse(osg::Material::FRONT_AND_BACK, glass);
    material->setEmission(osg::Material::FRONT_AND_BACK, glow);
    osg::StateSet& state = *getOrCreateStateSet();
    makeTranslucent(state);
    // Protected, so that an overriding material further up in the scene cannot replace it.
    state.setAttribute(material, osg::StateAttribute::ON | osg::StateAttribute::PROTECTED);
    // The far sides alone: one veil, and one that is still there for a viewer inside the box.
    state.setAttributeAndModes(new osg::CullFace(osg::CullFace::FRONT));
    // Must come after makeTranslucent, whose depth attribute switches the test on. Without the
    // test, the guides also show through objects in front of them.
    state.setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
}

void SteeringGuides::showMagnets(const std::optional<osg::Vec3f>& placed, const std::optional<osg::Vec3f>& inHand,
                                 float radius) {
    place(*placedSphere, placed, radius);
    place(*handSphere, inHand, radius);
}

void SteeringGuides::showBox(bool shown, float edge) {
    place(*box, shown ? std::optional(osg::Vec3f()) : std::nullopt, edge);
}

} // namespace APQUENVARA
