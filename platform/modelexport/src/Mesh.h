#pragma once

#include <osg/Matrixd>
#include <osg/Node>
#include <osg/Vec3f>
#include <osg/Vec4f>

#include <array>
#include <vector>

namespace korvex::modelexport {

/// One instance of one geometry, reduced to what every format understands. Each vertex is finite and in use.
struct Mesh {
    osg::Matrixd placement;
    std::vector<osg::Vec3f> positions;
    std::vector<osg::Vec3f> normals; ///< One for each position, or none at all.
    std::vector<osg::Vec4f> colours; ///< One for each position.
    /// Indices of the points, the lines and the triangles: `primitives[n - 1]` holds n corners for each.
    std::array<std::vector<unsigned>, 3> primitives;

    /// Moves the vertices to where `placement` puts them and makes it the identity.
    void bakePlacement();
};

/// Everything that is drawn at and below `root`. No mesh is empty.
std::vector<Mesh> collectMeshes(osg::Node& root);

} // namespace korvex::modelexport
