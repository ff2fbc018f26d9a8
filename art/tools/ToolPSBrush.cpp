/*
 * Adds the hand's spots to the active component while the button is held and updates the component
 * once, at the release.
 */
#include "tools/ToolPSBrush.h"

#include <utility>

namespace APQUENVARA {
namespace {

constexpr double markerRadius = 0.25;

} // namespace

ToolPSBrush::ToolPSBrush()
    : FacePlaneTool(
          {"ToolPSBrush",
           ToolType::PSBrush,
           "Brush.3ds",
           {"ToolPSBrush::ToolPSBrush() - not valid pointer to QV Environment!", "    This should not happen, ever!"}},
          MenuTexts::plain("ToolPSBrush"), "ToolPSBrush::update - request not answered correctly!", markerRadius) {}

void ToolPSBrush::handAt(const osg::Vec3f& spot) {
    // A resting hand repeats its spot frame after frame; comparing with the last sample keeps such
    // duplicates out.
    if (active && std::exchange(lastSample, spot) != spot)
        getComponent()->addMidlePoint(spot);
}

void ToolPSBrush::deactivate() {
    if (std::exchange(active, false) && getComponent())
        getComponent()->update();
}

void ToolPSBrush::fillMenu(korvexUtils::Menu& menu) {
    menu.addItem("not", "Not Available", MenuColour::spacer);
}

} // namespace APQUENVARA
