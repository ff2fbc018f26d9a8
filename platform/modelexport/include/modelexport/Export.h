#pragma once

#include <osg/Node>

#include <string>

namespace korvex {

/// Writes what is drawn at and below `root` as a model, in the format that the path's extension names: 3ds, obj, stl or
/// fbx. Coordinates are those of `root`'s parent, with y up. What is hidden (node-mask bit 1 off, a switch's inactive
/// child) or blended away wholly is left out, and a shared subgraph is written once for each place where it hangs.
///
/// | format | holds                    | colours                                           |
/// |--------|--------------------------|---------------------------------------------------|
/// | fbx    | triangles, lines, points | one for each vertex                               |
/// | obj    | triangles, lines, points | one for each face, in a .mtl file beside the model |
/// | 3ds    | triangles                | one for each face                                 |
/// | stl    | triangles                | none                                              |
///
/// On failure the reason goes to the standard error stream, the result is false and an older file is left whole.
bool exportModel(osg::Node& root, const std::string& path);

} // namespace korvex
