#include "attractors/PointCloud.h"

#include "attractors/Translucency.h"

#include <korvex/EnvironmentObject.h>

#include <osg/Program>

#include <algorithm>

namespace APQUENVARA {
namespace {

/// An orbit that has come to rest in one point must still be something to point at.
constexpr float shortestEdge = 1;

} // namespace

PointCloud::PointCloud() {
    geometry->setNodeMask(korvex::NodeMask::drawn);
    geometry->setDataVariance(osg::Object::DYNAMIC);
    geometry->setUseDisplayList(false);
    geometry->setUseVertexBufferObjects(true);
    geometry->setVertexArray(points);
    geometry->setColorArray(colors);
    geometry->addPrimitiveSet(primitives);
    // This callback measures nothing, which leaves the initial bound: the worker's, without a pass over all points.
    geometry->setComputeBoundingBoxCallback(new osg::Drawable::ComputeBoundingBoxCallback);
    addDrawable(geometry);
    addDrawable(box);

    makeTranslucent(*getOrCreateStateSet());
    getStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    getStateSet()->setAttributeAndModes(new osg::Program); // Turns off any shader of the nodes above.
}

void PointCloud::toggleTransparency() {
    const bool blending = getStateSet()->getMode(GL_BLEND) == osg::StateAttribute::ON;
    getStateSet()->setMode(GL_BLEND, blending ? osg::StateAttribute::OFF : osg::StateAttribute::ON);
}

void PointCloud::fetch(ComputeThread& worker, Parameters& parameters) {
    osg::BoundingBoxd bounds;
    if (!worker.getResults(*points, *colors, bounds, parameters))
        return;
    points->dirty();
    colors->dirty();
    primitives->setCount(points->size());
    if (!points->empty())
        enclose(bounds);
}

void PointCloud::enclose(const osg::BoundingBox& bounds) {
    geometry->setInitialBound(bounds);
    osg::Vec3f size = bounds._max - bounds._min;
    for (float& edge : size._v)
        edge = std::max(edge, shortestEdge);
    box->place(std::array{bounds.center()}, size);
}

} // namespace APQUENVARA
