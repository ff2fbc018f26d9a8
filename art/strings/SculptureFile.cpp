/*
 * Writes the sculpture to a DOM element and rebuilds it from one. Values shared by all strings go
 * into one parameters node, and each hoop gets an element of its own that also holds its sectors.
 * Loading takes the parameters first, then adds the hoops, and hands them to the SectorManager
 * together, because the winding order runs across hoops.
 */
#include "core/Diagnostics.h"
#include "strings/Ctrl_StringSculptures.h"

#include <korvex/ReaderWriter.h>

namespace APQUENVARA {

using namespace korvex::ReaderWriter;

void Ctrl_StringSculptures::save(korvex::DOMNode* element) {
    const SectorManager& sectors = SectorManager::getInstance();
    korvex::DOMNode* parameters = appendElement(element, "Parameters");
    appendElementAndIntValue(parameters, "LineWidth", lineWidth);
    appendElementAndIntValue(parameters, "LineCount", lineCount);
    appendElementAndIntValue(parameters, "Sectors", static_cast<int>(sectors.getSectorCount()));
    appendElementAndVec4Value(parameters, "PatternColor", patternsGeode->getColor());
    appendElementAndBoolValue(parameters, "PatternClosed", patternClosed);

    korvex::DOMNode* list = appendElement(element, "PoAs");
    for (Hoop* hoop : getHoops()) {
        korvex::DOMNode* hoopElement = appendElement(list, getPoAElementName());
        hoop->save(hoopElement);
        sectors.save(*hoop, hoopElement);
    }
}

void Ctrl_StringSculptures::load(const korvex::DOMNode* element, const std::vector<korvex::DOMNode*>& objects) {
    const korvex::DOMNode* parameters = findNodeByName(element, "Parameters");
    // Returns before anything is changed, so the present sculpture stays as it is.
    if (!parameters)
        return printError("Ctrl_StringSculptures::load", "Loading failed - parameters node missing. ");
    setLineWidth(getDoubleValue(parameters, "LineWidth", 0));
    setLineCount(getDoubleValue(parameters, "LineCount", 0));
    patternsGeode->setColor(getVec4Value(parameters, "PatternColor"));
    patternClosed = getBoolValue(parameters, "PatternClosed", false);
    sliderFilter.reset();

    std::vector<SectorManager::StoredHoop> hoops;
    for (const korvex::DOMNode* hoopElement : objects) {
        Hoop& hoop = addHoop(createHoopShape("NullHoop"));
        hoop.load(hoopElement);
        hoops.push_back({&hoop, hoopElement});
    }
    // A missing count reads as 0, and then every sector is dropped as beyond the number of
    // sectors.
    SectorManager::getInstance().load(hoops, getIntValue(parameters, "Sectors", 0));
    // Comes last, since it reads the line count, the closing flag and the new sector list.
    updateScene();
}

} // namespace APQUENVARA
