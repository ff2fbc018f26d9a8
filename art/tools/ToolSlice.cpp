/*
 * Hangs two clip planes on the hand's node once, at the start, and from then on only switches
 * their modes on the art work's state set: on at the press, back to inherited at the release.
 */
#include "tools/ToolSlice.h"

#include <korvex/World.h>

namespace APQUENVARA {

namespace {

// Each plane lies this far from the hand, so the slab is 0.5 thick.
constexpr double halfThickness = 0.25;

} // namespace

bool ToolSlice::initialize(korvex::DOMNode* parameters) {
    QVTool::initialize(parameters);
    // A clip plane keeps the points where ax + by + cz + d is not negative. The first keeps z >=
    // -0.25 and the second z <= 0.25, in the hand's frame.
    clipNode->addClipPlane(new osg::ClipPlane(0, 0, 1, 0, halfThickness));
    clipNode->addClipPlane(new osg::ClipPlane(1, 0, -1, 0, halfThickness));
    // The planes reach into the view even when the hand is outside it.
    clipNode->setCullingActive(false);
    if (auto* pointer = korvex::world().getScenePtr()->getEnvironmentObject(CursorParentObjectID))
        pointer->addChild(clipNode);
    return true;
}

void ToolSlice::activate() {
    active = true;
    clipNode->setStateSetModes(*baseObject->getOrCreateStateSet(), osg::StateAttribute::ON);
}

void ToolSlice::deactivate() {
    QVTool::deactivate();
    clipNode->setStateSetModes(*baseObject->getOrCreateStateSet(), osg::StateAttribute::INHERIT);
}

} // namespace APQUENVARA
