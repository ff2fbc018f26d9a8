/*
 * Wraps a box or cylinder drawable in a geode with its colour, and refreshes it after a change.
 */
#include "polyhedra/SimpleShapes.h"

#include "core/Diagnostics.h"

#include <osg/BlendFunc>
#include <osg/Material>

namespace APQUENVARA::SimpleShapes {

osg::ref_ptr<osg::Geode> makeGeode(osg::ShapeDrawable& drawable, bool dynamic, const osg::Vec4f& colour) {
    constexpr float opaqueFrom = 0.99f;
    drawable.setColor(colour);
    // A display list would have to be compiled anew after each change, so a changing shape goes
    // without one.
    drawable.setUseDisplayList(!dynamic);
    const osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(&drawable);
    if (colour.a() < opaqueFrom) {
        printLine("semi-transparent");
        // Comes first because it creates the state set that the next two lines fetch with
        // getStateSet.
        setMaterial(*geode, colour);
        geode->getStateSet()->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
        geode->getStateSet()->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
    }
    return geode;
}

void setMaterial(osg::Geode& geode, const osg::Vec4f& colour) {
    const osg::ref_ptr<osg::Material> material = new osg::Material;
    material->setDiffuse(osg::Material::FRONT_AND_BACK, colour);
    // Transparency runs opposite to alpha: an alpha of 0.3 is passed as 0.7.
    material->setTransparency(osg::Material::FRONT_AND_BACK, 1 - colour.a());
    geode.getOrCreateStateSet()->setAttribute(material);
}

void rebuild(osg::ShapeDrawable& drawable) {
    drawable.build();
    drawable.dirtyGLObjects();
    // With a stale bound the shape would be culled by its old size.
    drawable.dirtyBound();
}

} // namespace APQUENVARA::SimpleShapes
