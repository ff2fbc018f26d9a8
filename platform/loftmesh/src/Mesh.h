#pragma once

#include "Patch.h"

#include <loftmesh/Loftmesh.h>

namespace loftmesh {

/// The drawables of a surface and the bounds that lead a ray to their triangles. The wall is cut into patches, so that
/// a growing stroke rebuilds and uploads only its last one.
class Loftmesh::Mesh {
public:
    explicit Mesh(osg::Geode& geode) : geode(geode) {}

    /// Forgets the rings, and sweeps `outline` from now on.
    void restart(Points outline);
    float profileRadius() const { return profile.radius; }
    void update(const Spine::Description& description);

    /// Lets `visitor` see every triangle that the line through `start` and `end` may hit, and few others.
    void acceptAlong(osg::NodeVisitor& visitor, const osg::Vec3d& start, const osg::Vec3d& end);

private:
    void updateWalls(std::size_t keptSpans, std::size_t spans);
    void updateEnds(bool wanted);
    void updateBundles(std::size_t keptSpans, std::size_t spans);
    void acceptSpans(osg::NodeVisitor& visitor, std::size_t first, std::size_t end);

    osg::Geode& geode;
    Profile profile;
    Spine spine;
    std::size_t spansPerWall = 1;
    osg::ref_ptr<osg::DrawElementsUShort> fullWallTriangles;
    std::vector<osg::ref_ptr<Patch>> walls;
    osg::ref_ptr<Patch> ends;
    std::vector<osg::BoundingSpheref> bundles; ///< Each around a fixed number of spans.
};

} // namespace loftmesh
