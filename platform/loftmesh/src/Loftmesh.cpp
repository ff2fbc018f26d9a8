/*
 * Keeps the mesh in step with its inputs by rebuilding late. A changed input only sets flags and
 * dirties the bound; the next accepted visitor or bound computation calls updateGeometry, which
 * restarts the mesh if nothing can be kept and then updates it. Visitors that carry a line-segment
 * intersector are led past the usual traversal to the triangles near their line.
 */
#include <loftmesh/Loftmesh.h>

#include "Mesh.h"

#include <osgUtil/LineSegmentIntersector>

namespace loftmesh {

Loftmesh::Loftmesh() : mesh(std::make_unique<Mesh>(*this)) {}

Loftmesh::~Loftmesh() = default;

osg::ref_ptr<osg::Vec3Array> Loftmesh::getLeadSplineArray() const {
    // Never null, since updateGeometry dereferences the result.
    return leadingSpline ? leadingSpline->getPoints() : osg::ref_ptr(new osg::Vec3Array);
}

void Loftmesh::setOrientationsArray(osg::ref_ptr<osg::Vec4Array> array) {
    orientations = std::move(array);
    markAllStale();
}

void Loftmesh::markStale() {
    stale = true;
    dirtyBound();
}

void Loftmesh::markAllStale() {
    allStale = true;
    markStale();
}

void Loftmesh::updateGeometry() {
    // Cleared before the work, so a nested call returns at once.
    if (!std::exchange(stale, false))
        return;
    // The restart must come before the update below, which reads the profile radius of the new
    // outline.
    if (std::exchange(allStale, false))
        mesh->restart(crossSection ? crossSection->getDistinctPoints() : Points());

    // Holds the array for as long as path, a mere view of it, is in use.
    const auto points = getLeadSplineArray();
    const Points path = points->asVector();
    mesh->update({
        .path = path,
        .closed = leadingSpline && leadingSpline->isClosed(),
        .diameters = diameterGenerator ? diameterGenerator->generate(path) : std::vector{1.0},
        .colors = colorGenerator ? colorGenerator->generate(path) : std::vector{osg::Vec4(1, 1, 1, 1)},
        .orientations = orientations ? orientations->asVector() : std::span<const osg::Vec4>(),
        .frameGenerator = frameGenerator.get(),
        .profileRadius = mesh->profileRadius(),
    });
}

void Loftmesh::accept(osg::NodeVisitor& visitor) {
    if (!visitor.validNodeMask(*this))
        return;
    // Comes after the mask check, so a visitor that skips this surface does not cause a rebuild.
    updateGeometry();
    auto* intersecting = visitor.asIntersectionVisitor();
    auto* segment =
        intersecting ? dynamic_cast<osgUtil::LineSegmentIntersector*>(intersecting->getIntersector()) : nullptr;
    if (!segment)
        return osg::Geode::accept(visitor);

    const osg::Matrix toLocal = segment->getTransformation(*intersecting, segment->getCoordinateFrame());
    // The ordinary accept would maintain the node path. This branch bypasses it, so the path is
    // pushed and popped by hand for hits to include this surface.
    visitor.pushOntoNodePath(this);
    mesh->acceptAlong(visitor, segment->getStart() * toLocal, segment->getEnd() * toLocal);
    visitor.popFromNodePath();
}

void Loftmesh::traverse(osg::NodeVisitor& visitor) {
    // An update callback on the surface leads here every frame, and the drawables have nothing to update.
    if (visitor.getVisitorType() != osg::NodeVisitor::UPDATE_VISITOR)
        osg::Geode::traverse(visitor);
}

osg::BoundingSphere Loftmesh::computeBound() const {
    // The geometry is a cache of the splines and generators; filling it changes nothing that can be observed.
    const_cast<Loftmesh*>(this)->updateGeometry();
    return osg::Geode::computeBound();
}

} // namespace loftmesh
