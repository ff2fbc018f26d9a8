/*
 * Masks that show or hide a node; a mask of 0 keeps ordinary visitors out of its whole subtree.
 */
#pragma once

#include <korvex/EnvironmentObject.h>

namespace APQUENVARA {

constexpr osg::Node::NodeMask maskHidden = 0;
constexpr osg::Node::NodeMask maskShown = korvex::NodeMask::drawn | korvex::NodeMask::pointable;
constexpr osg::Node::NodeMask maskShownWithShadows = maskShown | 64;

inline void setNodeVisible(osg::Node* node, bool visible) {
    // Replaces the whole mask, so other bits set on the node are lost.
    node->setNodeMask(visible ? maskShownWithShadows : maskHidden);
}

} // namespace APQUENVARA
