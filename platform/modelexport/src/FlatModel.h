#pragma once

#include "Mesh.h"

namespace korvex::modelexport {

/// What a format without vertex colours can hold.
struct FlatFormat {
    bool pointsAndLines;
    bool materials;
};

/// A graph that OpenSceneGraph's own writers cannot get wrong: no transforms, no strips, no large meshes, and, since
/// they ignore vertex colours, one geometry with a material for each colour.
osg::ref_ptr<osg::Node> flatModel(std::vector<Mesh> meshes, FlatFormat format);

} // namespace korvex::modelexport
