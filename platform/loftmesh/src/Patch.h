#pragma once

#include "Profile.h"
#include "Spine.h"

#include <osg/Geometry>

namespace loftmesh {

/// One drawable of a surface: the wall along a stretch of its rings, or its two ends.
class Patch : public osg::Geometry {
public:
    Patch();

    /// The triangles of a wall of `spans` spans, a span being what lies between two rings.
    static osg::ref_ptr<osg::DrawElementsUShort> wallTriangles(const Profile& profile, std::size_t spans);

    /// Becomes the wall from ring `first` to ring `last`. Walls of equal length may share their `triangles`.
    void makeWall(const Spine& spine, const Profile& profile, std::size_t first, std::size_t last,
                  osg::DrawElementsUShort* triangles);
    void makeEnds(const Spine& spine, const Profile& profile);

    /// Is visited as if it had only `count` of its indexes, from `first` on.
    void acceptPart(osg::NodeVisitor& visitor, std::size_t first, std::size_t count);

    using osg::Geometry::accept;
    void accept(osg::PrimitiveFunctor& functor) const override;
    osg::BoundingBox computeBoundingBox() const override { return box; }

private:
    void begin(std::size_t vertexCount, const Spine& spine);
    void finishRing(const Spine& spine, std::size_t ring, std::size_t vertexCount);
    void finish(const Spine& spine, osg::DrawElementsUShort* triangles);

    osg::ref_ptr<osg::Vec3Array> positions = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec3Array> normals = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
    osg::ref_ptr<osg::DrawElementsUShort> indexes;
    std::span<const GLushort> visitedPart;
    osg::BoundingBox box;
};

} // namespace loftmesh
