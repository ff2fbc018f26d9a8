/*
 * Finds the piece of art that the hand points at and brings the hand's position into the art
 * area's coordinates, for the tools built on it.
 */
#include "tools/SculptureTool.h"

#include "core/Diagnostics.h"

namespace APQUENVARA {

PoA* SculptureTool::getSelectedPoA() {
    const std::string missing = errorText(getAbilityName() + "::getSelectedPoA", "EO wasn't found!");
    return PoA::nearestAbove(findObject(requestSelectedId(), missing));
}

std::optional<osg::Vec3f> SculptureTool::getCursorPosition() {
    const auto hand =
        requestHand(errorText(getAbilityName() + "::getCursorPosition", "Request not answered correctly!"));
    return hand ? std::optional(getAreaPose().toLocal(hand->position)) : std::nullopt;
}

} // namespace APQUENVARA
