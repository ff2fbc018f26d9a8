#pragma once

#include <osg/Group>

namespace korvex {

/// `scene` under the studio's lights, with a default material that takes its colour from the vertices.
osg::ref_ptr<osg::Group> makeStage(osg::Node* scene);

} // namespace korvex
