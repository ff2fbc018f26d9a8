/*
 * Sets up one line geometry whose vertices can be refilled, each refill ending with `updateLines`.
 */
#include "strings/PatternsGeode.h"

#include <korvex/EnvironmentObject.h>

namespace APQUENVARA {

PatternsGeode::PatternsGeode() {
    const osg::Vec4f black(0, 0, 0, 1);
    material->setAmbient(osg::Material::FRONT_AND_BACK, black);
    material->setDiffuse(osg::Material::FRONT_AND_BACK, black);
    setColor(black);
    getOrCreateStateSet()->setAttributeAndModes(material);
    getOrCreateStateSet()->setAttributeAndModes(lineWidth);

    geometry->setDataVariance(DYNAMIC);
    // A display list would keep drawing the vertices it was compiled with.
    geometry->setUseDisplayList(false);
    geometry->setUseVertexBufferObjects(true);
    geometry->setVertexArray(vertices);
    geometry->addPrimitiveSet(lines);
    addDrawable(geometry);
    setNodeMask(korvex::NodeMask::drawn);
}

void PatternsGeode::updateLines() {
    // Counts vertices, not strings, so 3 strings give 6.
    lines->setCount(static_cast<GLsizei>(vertices->size()));
    vertices->dirty();
    geometry->dirtyBound();
}

} // namespace APQUENVARA
