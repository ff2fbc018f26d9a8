#pragma once

#include <osg/Depth>
#include <osg/StateSet>

namespace APQUENVARA {

/// Blends what has this state over all that is opaque, and lets it hide nothing that is drawn after it.
inline void makeTranslucent(osg::StateSet& state) {
    constexpr bool writeDepth = false;
    state.setMode(GL_BLEND, osg::StateAttribute::ON);
    state.setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
    state.setAttributeAndModes(new osg::Depth(osg::Depth::LESS, 0, 1, writeDepth),
                               osg::StateAttribute::ON | osg::StateAttribute::PROTECTED);
}

} // namespace APQUENVARA
