/*
 * Reads strokes that were stored as a mesh. The children of an element are read by position: index
 * of the last point in a ring, index of the last ring, the points ring by ring, then the colour.
 * readRecordedStrokes() hands each element to readStroke(), which gives a stroke, nothing for one
 * without an area, or throws. The throw is caught for each element, so one that cannot be read
 * does not cost the others.
 */
#include "painting/RecordedStroke.h"

#include "core/Diagnostics.h"

#include <korvex/ReaderWriter.h>

#include <span>

namespace APQUENVARA {

namespace {

using namespace korvex::ReaderWriter;

/// Thrown for an element that is no stroke.
struct Damaged {};

/// The children are known by their place, whatever their names.
template <class Value>
Value valueOf(const korvex::DOMNode* child) {
    const std::optional<Value> value = findValue<Value>(child, getNodeName(child));
    return value ? *value : throw Damaged();
}

osg::Vec3f firstThreeNumbers(const korvex::DOMNode* child) {
    const auto text = valueOf<std::string>(child);
    std::string_view words = text;
    osg::Vec3f numbers;
    for (float& number : numbers._v) {
        const std::optional<float> value = korvex::fromText<float>(korvex::takeWord(words));
        number = value ? *value : throw Damaged();
    }
    return numbers;
}

std::optional<RecordedStroke> readStroke(const korvex::DOMNode* element) {
    constexpr std::size_t countChildren = 2;
    const std::vector<korvex::DOMNode*> children = childElements(element);
    if (children.size() < countChildren)
        throw Damaged();
    const int lastOfRing = valueOf<int>(children[0]);
    const int lastRing = valueOf<int>(children[1]);
    if (lastOfRing <= 0 || lastRing <= 0)
        return std::nullopt;

    const unsigned ringSize = static_cast<unsigned>(lastOfRing) + 1;
    // Widened to 64 bits before the sum and the product, so that large counts cannot wrap round
    // and pass the size check below. Last indices of 5 and 9 give 6 * 10 = 60 points.
    const std::uint64_t pointCount = ringSize * (static_cast<std::uint64_t>(lastRing) + 1);
    const auto values = std::span(children).subspan(countChildren);
    // Equal is too few as well, because the colour follows the points: 60 points need 61 values.
    if (values.size() <= pointCount)
        throw Damaged();
    RecordedStroke stroke{{}, osg::Vec4f(firstThreeNumbers(values[pointCount]), 1), ringSize};
    for (const korvex::DOMNode* vertex : values.first(pointCount))
        stroke.points.push_back(firstThreeNumbers(vertex));
    return stroke;
}

} // namespace

std::vector<RecordedStroke> readRecordedStrokes(const korvex::DOMNode* root) {
    std::vector<RecordedStroke> strokes;
    int number = 0;
    for (const korvex::DOMNode* element : descendantElements(root, "Stroke")) {
        // Counted before reading, so the number in the message is the place in the document.
        ++number;
        try {
            if (std::optional<RecordedStroke> stroke = readStroke(element))
                strokes.push_back(std::move(*stroke));
        } catch (const Damaged&) {
            printError("Ctrl_FreeHandPainting::importStrokes",
                       "Stroke " + std::to_string(number) + " lacks the numbers that its counts ask for; skipped.");
        }
    }
    return strokes;
}

} // namespace APQUENVARA
