/*
 * Turns the hand's motion during a press into samples of a Stroke. The press fixes the area's pose
 * and the start of time; each update then brings the hand into that fixed frame and drops a pose
 * that is not finite or that fails Stroke::areApart against the last kept position. What remains
 * goes into the stroke's position, orientation and time arrays, and the observers are told. The
 * menu methods pass ids and slider values on to the brush.
 */
#include "tools/ToolBrush.h"

#include "core/Diagnostics.h"
#include "core/Stroke.h"

#include <korvex/Finite.h>

namespace APQUENVARA {

ToolBrush::ToolBrush()
    : MenuTool({"ToolBrush",
                ToolType::Brush,
                "Brush.3ds",
                {"ToolBrush::ToolBrush() - not valid pointer to QV Environment!", "    This should not happen, ever!"}},
               MenuTexts::plain("ToolBrush")) {}

void ToolBrush::init(int sensor, osg::ref_ptr<Brush> sharedBrush, const osg::Vec4f& colour) {
    sensorIndex = sensor;
    brush = std::move(sharedBrush);
    initialize(nullptr);
    if (brush)
        brush->getColorAdapter()->setColor(colour);
}

void ToolBrush::turnOn() {
    MenuTool::turnOn();
    setPointingHighlight(false);
}

void ToolBrush::activate() {
    area = getAreaPose();
    pressTick = korvex::Timer::instance()->tick();
    beginHold();
}

void ToolBrush::update() {
    const auto hand = requestHand("ToolBrush::update - request not answered correctly!");
    if (!hand)
        return;
    const Pose pose = area.toLocal(*hand);
    if (!korvex::isFinite(pose.position) || !korvex::isFinite(pose.orientation) ||
        !Stroke::areApart(pose.position, lastSamplePosition))
        return;
    storeSample(pose, hand->tick);
    notifyObservers(editedObject.get());
    lastSamplePosition = pose.position;
}

void ToolBrush::storeSample(const Pose& pose, korvex::Tick tick) {
    if (!editedObject) {
        printError("ToolBrush::storeSample", "Brush tool - Wrong pointer to PoA");
        return;
    }
    // The edited object is held as a PoA, and only a Stroke has the arrays filled below, so its
    // real type is checked at each sample.
    auto* stroke = dynamic_cast<Stroke*>(editedObject.get());
    if (!stroke) {
        printErrorLine("Not a BrushStroke object!");
        return;
    }
    // A tracker's report may be older than the press, but a stroke's time never runs backwards.
    const osg::ref_ptr<osg::DoubleArray> times = stroke->getTimeStamps();
    // One entry goes into each of the three arrays, so that the same index means the same sample.
    // A time of 0.48 after one of 0.50 is stored as 0.50, and a first report from before the press
    // as 0.
    times->push_back(std::max(korvex::Timer::delta_s(pressTick, tick), times->empty() ? 0.0 : times->back()));
    stroke->getPositions()->push_back(pose.position);
    stroke->getOrientations()->push_back(pose.orientation.asVec4());
    stroke->getLeadingSpline()->dirty();
}

void ToolBrush::fillMenu(korvexUtils::Menu& menu) {
    if (brush)
        brush->createMenu(menu, false);
    else
        menu.addItem("not", "Not Available", MenuColour::spacer);
}

void ToolBrush::guiItemClicked(const std::string& id) {
    // The setters are tried in turn and the first to return true ends the chain, so an id known to
    // two of them reaches only the earlier one. An id that none accepts leaves no message.
    if (!brush)
        printError("ToolBrush::guiItemClicked", "_brush not defined.");
    else if (brush->setColorAdapter(id))
        printLine("Brush color generator was set to:" + id);
    else if (brush->setDiameterAdapter(id))
        printLine("Brush diameter generator was set to:" + id);
    else if (brush->setRotationFrameAdapter(id))
        printLine("Brush RF generator was set to:" + id);
    else if (brush->setCrossSectionAdapter(id))
        printLine("Brush cross-section generator was set to:" + id);
}

void ToolBrush::menuSliderChanged(const std::string& id, float value) {
    if (!brush)
        return;
    brush->sliderChanged(id, value);
    if (id == "Global-Interpolation")
        brush->setCurveInterpolationSteps(value);
    else if (id == "Global-Smoothness")
        brush->curveSmoothness = value;
}

} // namespace APQUENVARA
