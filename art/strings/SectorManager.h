#pragma once

#include "strings/Hoop.h"
#include "strings/Pattern.h"

namespace APQUENVARA {

/// A stretch of a hoop, and the pattern of the strings that leave it. Neither reference is null.
struct SectorEntry {
    osg::ref_ptr<loftmesh::Sector> sector;
    osg::ref_ptr<Hoop> hoop;
    Pattern pattern;
};

/// All sectors of the sculpture, in the order in which the strings wind from one to the next. A listed sector is also
/// in its hoop's colour generator. An index that names no entry is reported, and changes nothing.
class SectorManager {
public:
    /// A hoop, and its element in a file.
    struct StoredHoop {
        Hoop* hoop;
        const korvex::DOMNode* element;
    };

    static SectorManager& getInstance();

    /// The pattern of the sectors that are added from now on.
    void setDefaultPattern(const Pattern& pattern) { defaultPattern = pattern; }

    const std::vector<SectorEntry>& getEntries() const { return entries; }
    std::size_t getSectorCount() const { return entries.size(); }
    std::optional<std::size_t> indexOf(const loftmesh::Sector* sector) const;
    loftmesh::Sector* getSector(std::size_t index) const;
    /// The last sector of the hoop that holds the place, a fraction of its outline.
    const SectorEntry* findSector(const Hoop& hoop, double place) const;

    void addSector(osg::ref_ptr<loftmesh::Sector> sector, Hoop& hoop);
    void setPattern(std::size_t index, const Pattern& pattern);
    /// Gives the entry the index `to`; the others keep their order.
    void moveSector(std::size_t index, std::size_t to);
    void removeSector(std::size_t index);
    /// For hoops that are going: these two leave the colour generators alone.
    void removeSectorsOfHoop(const Hoop& hoop);
    void clear() { entries.clear(); }

    /// Appends the hoop's sectors to its element, each with its index in the whole list.
    void save(const Hoop& hoop, korvex::DOMNode* hoopElement) const;
    /// Makes the list of the sectors of new hoops; `count` is how many the file says there are. Those that make no
    /// sense are reported and left out.
    void load(const std::vector<StoredHoop>& hoops, int count);

private:
    bool checkIndex(std::size_t index, const std::string& method) const;
    void append(SectorEntry entry);

    std::vector<SectorEntry> entries;
    Pattern defaultPattern = createPattern("Across");
};

} // namespace APQUENVARA
