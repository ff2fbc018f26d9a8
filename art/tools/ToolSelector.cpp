/*
 * Draws a coloured sector along a hoop. The first update after a press makes one of zero length at
 * the snap point nearest to the hand, and later updates stretch it to the point that is nearest by
 * then. Letting go removes a sector that is still empty and forgets the press.
 */
#include "tools/ToolSelector.h"

#include "core/Diagnostics.h"
#include "strings/OutlinePoints.h"

namespace APQUENVARA {
namespace {

const osg::Vec4f newSectorColour(1, 0, 0, 1);
constexpr double shortestSector = 1e-6;

} // namespace

ToolSelector::ToolSelector() : SculptureTool({"ToolSelector", ToolType::Selector, "Selector.3ds"}) {}

void ToolSelector::activate() {
    menuSector = nullptr;
    editedObject = dynamic_cast<Hoop*>(getSelectedPoA());
    // The cast in update() relies on this check: without a hoop, no hold begins.
    if (!editedObject)
        return;
    areaAtPress = getAreaPose();
    beginHold();
}

void ToolSelector::update() {
    auto& hoop = static_cast<Hoop&>(*editedObject);
    // The hand is measured against the area as it stood at the press, so that moving the area does
    // not move the sector's end.
    const std::optional<double> place = getNearestPlace(hoop, areaAtPress);
    if (!place)
        return;
    if (!drag) {
        drag.emplace(*place);
        currentSector = new loftmesh::Sector(*place, *place, newSectorColour, loftmesh::Sector::Forward);
        sectorManager.addSector(currentSector, hoop);
    } else if (drag->moveTo(*place)) {
        drag->applyTo(*currentSector);
        sectorChanged(currentSector);
    }
}

void ToolSelector::deactivate() {
    const std::optional<std::size_t> index = sectorManager.indexOf(currentSector);
    if (index && std::abs(currentSector->end - currentSector->start) < shortestSector)
        sectorManager.removeSector(*index);
    currentSector = nullptr;
    drag.reset();
    SculptureTool::deactivate();
}

std::optional<double> ToolSelector::getNearestPlace(Hoop& hoop, const AreaPose& area) {
    const auto hand = requestHand(errorText("ToolSelector::getNearestIndex", "request not answered correctly!"));
    const loftmesh::Points points = hoop.getDistinctSnapPoints();
    const auto index = hand ? nearestPoint(points, area.toLocal(hand->position)) : std::nullopt;
    // Index 50 of 200 points gives 0.25 and the last index, 199, gives 0.995, so the result stays
    // below 1.
    return index ? std::optional(static_cast<double>(*index) / static_cast<double>(points.size())) : std::nullopt;
}

void ToolSelector::sectorChanged(const loftmesh::Sector* sector) {
    // A sector that has left the list has no entry to lead to its hoop, but the observers are told
    // all the same.
    if (const std::optional<std::size_t> index = sectorManager.indexOf(sector))
        sectorManager.getEntries()[*index].hoop->getSectorColorGen().dirty();
    notifyObservers(nullptr);
}

} // namespace APQUENVARA
