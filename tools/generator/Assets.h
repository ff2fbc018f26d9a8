#pragma once

#include <osg/Image>
#include <osg/Node>

#include <string>
#include <vector>

namespace generator {

/// Something to be written, and the name of its file, whose extension chooses the format.
template <class Content>
struct Asset {
    std::string path;
    osg::ref_ptr<Content> content;
};
using Models = std::vector<Asset<osg::Node>>;
using Textures = std::vector<Asset<osg::Image>>;

/// The hand tools' cursors. Each works at its origin and reaches away from there to the right.
Models cursors();
/// The room, the two pointers, the hook, the axes and the template.
Models studioModels();
Textures particleTextures();
/// The shooting gallery, its crosshair, and the target, whole and broken.
Models gameModels();

} // namespace generator
