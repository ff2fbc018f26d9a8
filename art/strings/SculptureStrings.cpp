/*
 * Computes the strings from the list of sectors. updateScene walks the sectors in winding order,
 * spreads the string ends over each, and lets the pattern of the earlier sector join it to the
 * next. The vertices go into one array, and webs records which part of it runs between which
 * hoops. setLineCount only stores the number, so the caller has to run updateScene afterwards.
 */
#include "core/Diagnostics.h"
#include "strings/Counts.h"
#include "strings/Ctrl_StringSculptures.h"
#include "strings/OutlinePoints.h"

namespace APQUENVARA {
namespace {

constexpr CountRange lineCounts{2, 1000};
constexpr CountRange lineWidths{0, 100};

std::vector<osg::Vec3f> stringEndsOf(const SectorEntry& entry, int count) {
    const loftmesh::Points outline = entry.hoop->getSnapPoints();
    if (outline.empty())
        printError("Ctrl_StringSculptures::updateScene", "snapPointArraySize is zero!");
    return spreadOverSector(outline, *entry.sector, static_cast<std::size_t>(count));
}

} // namespace

void Ctrl_StringSculptures::updateScene() {
    const std::vector<SectorEntry>& entries = SectorManager::getInstance().getEntries();
    // Closing visits the first sector once more: three entries give four stops with the indices 0,
    // 1, 2, 0, hence three webs. An empty list gives no stops, so the remainder below never
    // divides by zero.
    const std::size_t stops = entries.size() + (patternClosed && !entries.empty() ? 1 : 0);
    osg::Vec3Array& lines = patternsGeode->getVertexArray();
    lines.clear();
    // The webs hold positions in the vertex array, so both are emptied together.
    webs.clear();

    // A sector that has no stretch is passed over: the strings run from the one before it to the one after.
    const SectorEntry* from = nullptr;
    std::vector<osg::Vec3f> fromEnds;
    for (std::size_t i = 0; i < stops; ++i) {
        const SectorEntry& to = entries[i % entries.size()];
        std::vector<osg::Vec3f> toEnds = stringEndsOf(to, lineCount);
        if (toEnds.empty())
            continue;
        if (from) {
            // The pattern appends to the array, and the growth is the web's share: from 80 to 160
            // vertices gives a first end of 80 and a count of 80.
            const std::size_t first = lines.size();
            from->pattern.generate(fromEnds, toEnds, lines);
            webs.push_back({from->hoop.get(), to.hoop.get(), first, lines.size() - first});
        }
        from = &to;
        fromEnds = std::move(toEnds);
    }
    patternsGeode->updateLines();
}

void Ctrl_StringSculptures::setLineCount(double count) {
    lineCount = truncated(lineCounts.admit(count, "Ctrl_StringSculptures::setLineCount", "LineCount"));
}

void Ctrl_StringSculptures::setLineWidth(double width) {
    const double admitted = lineWidths.admit(width, "Ctrl_StringSculptures::setLineWidth", "LineWidth");
    lineWidth = truncated(admitted);
    patternsGeode->setLineWidth(static_cast<float>(admitted));
}

} // namespace APQUENVARA
