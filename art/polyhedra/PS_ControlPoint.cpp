/*
 * Keeps a contour point and the optional box that marks it in step. Position changes go to both,
 * while colour, visibility and height concern the box alone and do nothing without one.
 */
#include "polyhedra/PS_ControlPoint.h"

#include <korvex/Logger.h>
#include <korvex/ReaderWriter.h>

namespace APQUENVARA {

using namespace korvex::ReaderWriter;

namespace {

constexpr float boxWidth = 0.125f;
// Added both when a box is made and when the slab height changes, so the box keeps standing out: a
// slab of 0.25 gets a box of 0.27.
constexpr double riseAboveSlab = 0.02;

InterpolationType getInterpolationTypeByNumber(int number) {
    if (number == INTERPOLATION_HARD)
        return INTERPOLATION_HARD;
    if (number != INTERPOLATION_SOFT)
        korvex::logger.warningLog("APQUENVARA::PS_ControlPoint::getInterpolationTypeByNumber - "
                                  "Undefined InterpolationType? 'INTERPOLATION_SOFT' will be returned");
    return INTERPOLATION_SOFT;
}

} // namespace

PS_ControlPoint::~PS_ControlPoint() {
    // The parent group holds its own reference to the box, so releasing ours would not take it out
    // of the scene.
    removeVisual();
}

void PS_ControlPoint::createVisual(double height, osg::Group* parent, const osg::Vec4f& colour, bool visible) {
    visual = new SimpleBox(position, {boxWidth, boxWidth, static_cast<float>(height + riseAboveSlab)}, true, colour);
    parent->addChild(visual);
    setVisible(visible);
}

void PS_ControlPoint::setVisual(osg::ref_ptr<SimpleBox> box) {
    visual = std::move(box);
    // The position is unchanged; the call only moves the new box onto it.
    setPosition(position);
}

void PS_ControlPoint::removeVisual() {
    if (visual)
        visual->detach();
    visual = nullptr;
}

void PS_ControlPoint::setPosition(const osg::Vec3f& value) {
    position = value;
    if (visual)
        visual->setPosition(position);
}

void PS_ControlPoint::setVisible(bool visible) {
    if (visual)
        visual->setVisible(visible, false);
}

void PS_ControlPoint::setColor(const osg::Vec4f& colour) {
    if (visual)
        visual->setColor(colour);
}

void PS_ControlPoint::setSlabHeight(double height) {
    if (visual)
        visual->setHeight(height + riseAboveSlab);
}

void PS_ControlPoint::load(const korvex::DOMNode* element) {
    // Goes through the setter so that a box already in place moves too.
    setPosition(getVec3Value(element, "Position"));
    interpolationType = getInterpolationTypeByNumber(getIntValue(element, "InterpolationType", INTERPOLATION_SOFT));
}

void PS_ControlPoint::save(korvex::DOMNode* element) const {
    appendElementAndVec3Value(element, "Position", position);
    appendElementAndIntValue(element, "InterpolationType", interpolationType);
}

} // namespace APQUENVARA
