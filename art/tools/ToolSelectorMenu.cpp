/*
 * Builds the menu for the sector under the hand and carries out its clicks and slider moves.
 * Filling the menu chooses the sector, and the handlers then act on that one, wherever the hand
 * has gone since. They look up its index anew each time, because reordering or deleting may have
 * changed it. The id of an item tells the handlers what to do.
 */
#include "core/Diagnostics.h"
#include "strings/ColourSliders.h"
#include "tools/ToolSelector.h"

#include <algorithm>
#include <charconv>

namespace APQUENVARA {
namespace {

using loftmesh::Sector;

const std::string orderPrefix = "order";
const std::string colourPrefix = "color-";
const osg::Vec4f startColour(0.3F, 1, 0.3F, 1);
const osg::Vec4f endColour(1, 0.3F, 0.3F, 1);
const osg::Vec4f ownOrderColour(0, 1, 0, 1);
const osg::Vec4f deleteColour(1, 0, 0, 1);

/// Where the drag that made the sector began, and where it ended.
double& dragStart(Sector& sector) {
    // A backward sector from 0.2 to 0.6 was drawn from 0.6, so its start slider shows and moves
    // `end`.
    return sector.direction == Sector::Backward ? sector.end : sector.start;
}

double& dragEnd(Sector& sector) {
    return sector.direction == Sector::Backward ? sector.start : sector.end;
}

void addOrders(korvexUtils::Menu& menu, const std::vector<SectorEntry>& entries, const Sector* own) {
    // Numbers count from 1: the entry at index 0 gets the id "order1". changeOrder() takes the 1
    // off again.
    for (int place = 0; const SectorEntry& entry : entries) {
        const std::string number = std::to_string(++place);
        menu.addItem(orderPrefix + number, number, entry.sector == own ? ownOrderColour : MenuColour::current);
    }
}

} // namespace

void ToolSelector::selectSectorUnderHand() {
    auto* hoop = dynamic_cast<Hoop*>(getSelectedPoA());
    // Unlike a drag, this uses the area's present pose, as there is no press to refer to. A
    // missing hoop or place ends in a null menuSector.
    const std::optional<double> place = hoop ? getNearestPlace(*hoop, getAreaPose()) : std::nullopt;
    const SectorEntry* entry = place ? sectorManager.findSector(*hoop, *place) : nullptr;
    menuSector = entry ? entry->sector : nullptr;
}

void ToolSelector::fillMenu(korvexUtils::Menu& menu) {
    selectSectorUnderHand();
    if (!menuSector)
        return menu.addItem("error", "No Sector selected", MenuColour::ordinary);

    menu.addSlider("start", "Start", 0, 1, dragStart(*menuSector), false, startColour);
    menu.addSlider("end", "End", 0, 1, dragEnd(*menuSector), false, endColour);
    korvexUtils::Menu& patterns = menu.addMenu("pattern", "Pattern from sector");
    for (const std::string& name : getPatternNames())
        patterns.addItem(name, name, MenuColour::ordinary);
    addOrders(menu.addMenu("order", "Change order"), sectorManager.getEntries(), menuSector);
    addColourSliders(menu.addMenu("color", "Color"), colourPrefix, menuSector->color);
    menu.addItem("reverse", "Reverse Direction", MenuColour::ordinary);
    menu.addItem("delete", "Delete", deleteColour);
}

std::size_t ToolSelector::getMenuIndex() const {
    // The number of sectors is one past the last index. The handlers rely on the manager to find
    // no sector there.
    return sectorManager.indexOf(menuSector).value_or(sectorManager.getSectorCount());
}

void ToolSelector::guiItemClicked(const std::string& id) {
    if (id == "reverse") {
        // Only the direction changes; `start` and `end` keep their values. The two sliders
        // therefore swap the ends that they move.
        if (Sector* sector = sectorManager.getSector(getMenuIndex()))
            sector->direction = sector->direction == Sector::Forward ? Sector::Backward : Sector::Forward;
    } else if (id == "delete") {
        sectorManager.removeSector(getMenuIndex());
    } else if (id.find(orderPrefix) != id.npos) {
        changeOrder(id);
    } else if (const auto index = sectorManager.indexOf(menuSector); index && isPatternName(id)) {
        sectorManager.setPattern(*index, createPattern(id));
    }
    // After a deletion menuSector still holds its reference, so the pointer stays valid here
    // although the list no longer has the sector.
    sectorChanged(menuSector);
}

void ToolSelector::changeOrder(const std::string& id) {
    constexpr int unread = -1;
    int place = unread;
    // The caller has found the prefix in the id, so the id is long enough for this offset. If
    // there is no number, or one too large for an int, from_chars leaves `place` at -1.
    std::from_chars(id.data() + orderPrefix.size(), id.data() + id.size(), place);
    if (place == unread)
        return printError("ToolSelector::guiItemClicked", "Couldn't parse input string");
    const std::optional<std::size_t> index = sectorManager.indexOf(menuSector);
    // "order3" moves the sector to index 2. A number beyond the list, perhaps from a menu built
    // when it was longer, changes nothing.
    if (index && place >= 1 && place <= std::ssize(sectorManager.getEntries()))
        sectorManager.moveSector(*index, static_cast<std::size_t>(place - 1));
}

void ToolSelector::menuSliderChanged(const std::string& id, float value) {
    // Past this point menuSector is not null and is still in the list.
    if (!sectorManager.getSector(getMenuIndex()))
        return;
    // A sector with a negative end could be saved, but not loaded again.
    const float place = std::clamp(value, 0.0F, 1.0F);
    if (id == "start")
        dragStart(*menuSector) = place;
    else if (id == "end")
        dragEnd(*menuSector) = place;
    else if (!moveColourSlider(menuSector->color, colourPrefix, id, value))
        return;
    sectorChanged(menuSector);
}

} // namespace APQUENVARA
