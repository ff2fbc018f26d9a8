/*
 * Keeps the list of all sectors, whose order is the winding order of the strings, and stores and
 * restores it. New entries come in only through append, which also registers the sector with its
 * hoop's colour generator; removeSector takes it out of both. In a file the sectors lie under
 * their hoops, each with its place in the whole list, and loading sorts them back by that number.
 * Nothing here redraws the strings, so callers update the scene after a change.
 */
#include "strings/SectorManager.h"

#include "core/Diagnostics.h"
#include "core/Utils.h"

#include <korvex/ReaderWriter.h>

#include <algorithm>
#include <map>

namespace APQUENVARA {
namespace {

using namespace korvex::ReaderWriter;
using loftmesh::Sector;

using EntriesByOrder = std::map<int, SectorEntry>;

void reportLoading(const std::string& text) {
    printError("SectorManager::load", text);
}

/// Null, after an error line, for a sector with a value that is missing or negative.
osg::ref_ptr<Sector> readSector(const korvex::DOMNode* element) {
    // The fallback of -1 lets a missing value fail the same test as a negative one.
    const double start = getDoubleValue(element, "SectorStart", -1);
    const double end = getDoubleValue(element, "SectorEnd", -1);
    const int direction = getIntValue(element, "Direction", -1);
    if (start < 0)
        reportLoading("Invalid sector start!");
    else if (end < 0)
        reportLoading("Invalid sector end!");
    else if (direction < 0)
        reportLoading("Invalid direction type!");
    else
        return new Sector(start, end, {}, static_cast<Sector::Direction>(direction));
    return nullptr;
}

/// Stops at the first sector with an invalid value.
void readSectors(const korvex::DOMNode* list, Hoop* hoop, int count, EntriesByOrder& found) {
    for (const korvex::DOMNode* element : childElements(list)) {
        const int order = getIntValue(element, "Order", -1);
        // An element without a usable order is skipped in silence and reading goes on, whereas an
        // invalid value below ends the reading of this hoop. Sectors found before that are kept.
        if (order < 0)
            continue;
        const osg::ref_ptr<Sector> sector = readSector(element);
        if (!sector)
            return;
        const SectorEntry entry{sector, hoop, createPattern(getStringValue(element, "Pattern"))};
        // Orders run from 0, so with a count of 3 the order 3 is already too high. For an order
        // that is taken, insert_or_assign puts the later sector in place of the earlier and
        // returns false.
        if (order >= count)
            reportLoading("Order " + std::to_string(order) + " is beyond the number of sectors! Sector dropped.");
        else if (!found.insert_or_assign(order, entry).second)
            reportLoading("Order " + std::to_string(order) + " is used twice! The earlier sector is dropped.");
    }
}

} // namespace

// The instance is built on the first call, and its default pattern with it.
SectorManager& SectorManager::getInstance() {
    static SectorManager instance;
    return instance;
}

// Compares pointers, not values: an equal sector that is another object is not found.
std::optional<std::size_t> SectorManager::indexOf(const Sector* sector) const {
    const auto found = std::ranges::find_if(entries, [&](const SectorEntry& entry) { return entry.sector == sector; });
    return found != entries.end() ? std::optional<std::size_t>(found - entries.begin()) : std::nullopt;
}

Sector* SectorManager::getSector(std::size_t index) const {
    return checkIndex(index, "getSector") ? entries[index].sector.get() : nullptr;
}

const SectorEntry* SectorManager::findSector(const Hoop& hoop, double place) const {
    // Searching from the back lets the later entry win where sectors of a hoop overlap.
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const SectorEntry& entry) {
        return entry.hoop == &hoop && Utils::isBetween(place, entry.sector->start, entry.sector->end);
    });
    // The pointer leads into the list and holds only until the list next changes.
    return found != entries.rend() ? &*found : nullptr;
}

void SectorManager::addSector(osg::ref_ptr<Sector> sector, Hoop& hoop) {
    if (!sector)
        return printError("SectorManager::addSector", "Not valid pointer!");
    append({std::move(sector), &hoop, defaultPattern});
}

void SectorManager::append(SectorEntry entry) {
    // Registering comes before the move, which leaves the entry without its hoop and sector.
    entry.hoop->getSectorColorGen().addSector(entry.sector);
    entries.push_back(std::move(entry));
}

void SectorManager::setPattern(std::size_t index, const Pattern& pattern) {
    if (checkIndex(index, "setPattern"))
        entries[index].pattern = pattern;
}

void SectorManager::moveSector(std::size_t index, std::size_t to) {
    // Testing the larger index covers both.
    if (!checkIndex(std::max(index, to), "moveSector"))
        return;
    const SectorEntry moved = entries[index];
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    // The target counts in the list without the moved entry: taking A from 0 to 2 in A B C D gives
    // B C A D. As the list is one shorter by now, the last index means its end.
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(to), moved);
}

void SectorManager::removeSector(std::size_t index) {
    if (!checkIndex(index, "removeSector"))
        return;
    const auto entry = entries.begin() + static_cast<std::ptrdiff_t>(index);
    loftmesh::SectorColorGen& colours = entry->hoop->getSectorColorGen();
    // The generator lists the sectors of this hoop alone, so the index in the whole list is no use
    // there and the position is looked up. The entry is erased last, since it still supplies the
    // sector and the hoop.
    const auto& shown = colours.getSectors();
    colours.removeSectors(static_cast<std::size_t>(std::ranges::find(shown, entry->sector) - shown.begin()), 1);
    entries.erase(entry);
}

void SectorManager::removeSectorsOfHoop(const Hoop& hoop) {
    std::erase_if(entries, [&](const SectorEntry& entry) { return entry.hoop == &hoop; });
}

bool SectorManager::checkIndex(std::size_t index, const std::string& method) const {
    if (index >= entries.size())
        printError("SectorManager::" + method, "Index outside range!");
    return index < entries.size();
}

void SectorManager::save(const Hoop& hoop, korvex::DOMNode* hoopElement) const {
    korvex::DOMNode* list = appendElement(hoopElement, "Sectors");
    // Walks the whole list, because the order saved is the index over all hoops. If the sectors
    // belong to hoops A, B, A, the element of A gets the orders 0 and 2, that of B the order 1.
    for (std::size_t order = 0; order < entries.size(); ++order) {
        const SectorEntry& entry = entries[order];
        if (entry.hoop != &hoop)
            continue;
        korvex::DOMNode* element = appendElement(list, "Sector");
        appendElementAndIntValue(element, "Order", static_cast<int>(order));
        appendElementAndDoubleValue(element, "SectorStart", entry.sector->start);
        appendElementAndDoubleValue(element, "SectorEnd", entry.sector->end);
        // The direction is saved as the number of its enumerator and cast back on loading, so
        // renumbering the enumeration would change the meaning of saved files.
        appendElementAndIntValue(element, "Direction", entry.sector->direction);
        appendElementAndStringValue(element, "Pattern", entry.pattern.getName());
    }
}

void SectorManager::load(const std::vector<StoredHoop>& hoops, int count) {
    EntriesByOrder found;
    const korvex::DOMNode* list = nullptr;
    for (const auto& [hoop, element] : hoops) {
        list = findNodeByName(element, "Sectors");
        if (list) {
            readSectors(list, hoop, count, found);
        } else {
            reportLoading("Loading failed - sectors node missing. ");
            found.clear();
        }
    }
    if (list && std::ssize(found) != count)
        reportLoading("Invalid number of sectors! Sector loading failed.");
    // The old list is given up only after all reading is done. The map yields its entries by
    // rising order, which restores the winding, and gaps close up: the orders 0 and 2 become the
    // indices 0 and 1.
    clear();
    for (auto& [order, entry] : found)
        append(std::move(entry));
}

} // namespace APQUENVARA
