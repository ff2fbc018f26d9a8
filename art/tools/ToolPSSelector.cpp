/*
 * Keeps the highlight on the face that the hand points at and toggles that face on a press.
 * Scheduling lets update run while the tool is on, and every change of the highlight goes through
 * one method, so that at most one face is lit by this tool.
 */
#include "tools/ToolPSSelector.h"

#include "core/Diagnostics.h"

#include <korvex/World.h>

namespace APQUENVARA {
namespace {

constexpr const char* noMenu = "This tool doesn't support context menu...";

} // namespace

ToolPSSelector::ToolPSSelector()
    : MenuTool({"ToolPSSelector",
                ToolType::PSSelector,
                "Selector.3ds",
                {"ToolPSSelector::ToolPSSelector() - not valid pointer to QV Environment!",
                 "    This should not happen, ever!"}},
               std::nullopt) {}

void ToolPSSelector::turnOn() {
    MenuTool::turnOn();
    setScheduled(true);
}

void ToolPSSelector::turnOff() {
    // Scheduling stops before the highlight is cleared, so that no further scheduled update lights
    // a face again.
    setScheduled(false);
    highlight(nullptr);
    MenuTool::turnOff();
}

void ToolPSSelector::update() {
    const korvex::ObjectID id = requestSelectedId(
        errorText("ToolPSSelector::getSelectionByPointing", "answer for request 'SelectedObjectID' not received."));
    // An object that is not a face casts to null, which just clears the highlight.
    highlight(dynamic_cast<PS_FacePlane*>(korvex::world().getScenePtr()->getEnvironmentObject(id)));
}

void ToolPSSelector::activate() {
    // The hand may have moved since the last frame.
    update();
    if (highlightedFacePlane)
        highlightedFacePlane->toggleActive();
}

void ToolPSSelector::highlight(PS_FacePlane* face) {
    // The old face is cleared before the new one is lit, because both may be the same face, which
    // the reverse order would leave dark.
    if (highlightedFacePlane)
        highlightedFacePlane->setHighlighted(false);
    highlightedFacePlane = face;
    if (face)
        face->setHighlighted(true);
}

void ToolPSSelector::guiItemClicked(const std::string&) {
    printError("ToolPSSelector::guiItemClicked", noMenu);
}

void ToolPSSelector::menuSliderChanged(const std::string&, float) {
    printError("ToolPSSelector::menuSliderChanged", noMenu);
}

void ToolPSSelector::onMessageHidingMenu(const korvex::MessageBool&) {
    printError("ToolPSSelector::onMessageHidingMenu", "not implemented, yet");
}

} // namespace APQUENVARA
