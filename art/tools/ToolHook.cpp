/*
 * Carries one press on a hoop through to a hook. The press picks the hoop and a first hand
 * position, updates replace that position whenever the hand answers, and the release hangs the
 * hook at the snap point nearest to the last known one.
 */
#include "tools/ToolHook.h"

#include "core/Diagnostics.h"
#include "strings/HookList.h"
#include "strings/OutlinePoints.h"
#include "strings/PhysXManager.h"

#include <korvex/Logger.h>

namespace APQUENVARA {

ToolHook::ToolHook() : SculptureTool({"ToolHook", ToolType::Hook, "Hook.3ds"}) {}

void ToolHook::activate() {
    editedObject = dynamic_cast<Hoop*>(getSelectedPoA());
    if (!editedObject)
        return;
    cursorPosition = getCursorPosition();
    beginHold();
}

void ToolHook::update() {
    if (const std::optional<osg::Vec3f> hand = getCursorPosition())
        cursorPosition = hand;
}

void ToolHook::deactivate() {
    if (active)
        hangHook();
    SculptureTool::deactivate();
}

void ToolHook::hangHook() {
    auto& hoop = static_cast<Hoop&>(*editedObject);
    const auto nearest = cursorPosition ? nearestPoint(hoop.getSnapPoints(), *cursorPosition) : std::nullopt;
    // The tool's reference keeps the hoop alive after it has left the scene, so having no parents
    // is the sign that it was removed during the press.
    const bool isRemoved = hoop.getNumParents() == 0;
    if (!nearest || isRemoved)
        return printError("ToolHook::deactivate", "Hook can't be created!");
    // The index was found among the snap points but is used on the outline, so the two lists must
    // match point for point.
    HookList::getInstance().addHook(new HookObject(hoop, hoop.getOutline()[*nearest]));
}

void ToolHook::fillMenu(korvexUtils::Menu& menu) {
    menu.addItem("deleteAll", "Remove all hooks", MenuColour::ordinary);
}

void ToolHook::guiItemClicked(const std::string& id) {
    if (id != "deleteAll")
        return;
    // The running simulation holds each hook as a joint, which would go on pinning its hoop unseen.
    if (PhysXManager::getInstance().isSimulating())
        return korvex::logger.print(korvex::Logger::Notice, "Hooks stay while the simulation runs.");
    HookList::getInstance().removeAll();
}

} // namespace APQUENVARA
