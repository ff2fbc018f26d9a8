/*
 * Moves a component's parameters, colours and control points between the object and a DOM element.
 * Loading walks a table of three sections in fixed order and rebuilds the contour and slab once at
 * the end. Saving writes the same section and value names that the loaders look up, so a name
 * changed on one side must change on the other.
 */
#include "polyhedra/PS_Component.h"

#include "core/Diagnostics.h"

#include <korvex/Logger.h>
#include <korvex/ReaderWriter.h>

#include <array>

namespace APQUENVARA {

using namespace korvex::ReaderWriter;

namespace {

ColoringType getColoringTypebyNumber(int number) {
    // The cast accepts whatever integer the file holds, so the value must be compared with the
    // known types before it is used.
    const auto type = static_cast<ColoringType>(number);
    if (type == ColoringType::Single || type == ColoringType::Gradient)
        return type;
    korvex::logger.warningLog(
        "APQUENVARA::PS_Component::getColoringTypebyNumber - Undefined ColoringType? Single will be returned");
    return ColoringType::Single;
}

} // namespace

void PS_Component::load(const korvex::DOMNode* element) {
    constexpr std::array sections{std::pair{"Parameters", &PS_Component::loadParameters},
                                  std::pair{"Colors", &PS_Component::loadColors},
                                  std::pair{"ControlPoints", &PS_Component::loadControlPoints}};
    for (const auto& [name, loadSection] : sections) {
        const korvex::DOMNode* section = findNodeByName(element, name);
        // Sections handled before an absent one have already taken effect, and the closing update
        // is not reached.
        if (!section) {
            printError("PS_Component::load", std::string("'") + name + "' node missing.");
            return;
        }
        (this->*loadSection)(section);
    }
    update();
}

void PS_Component::loadParameters(const korvex::DOMNode* parameters) {
    // An absent flag reads as false, although both members start as true.
    centralPart = getBoolValue(parameters, "CentralPart", false);
    controlPointsVisible = getBoolValue(parameters, "ControlPointsVisible", false);
    setHeight(getDoubleValue(parameters, "Height", 0));
    setSymmetryOrder(getIntValue(parameters, "SymmetryOrder", 0));
    setColoringType(getColoringTypebyNumber(getIntValue(parameters, "ColoringType", 0)));
}

void PS_Component::loadColors(const korvex::DOMNode* list) {
    const osg::ref_ptr colors = getColors();
    // This empties the array that the shape itself holds, not a copy, so it has to be handed back
    // below before the shape's colours are computed anew.
    colors->clear();
    for (const korvex::DOMNode* color : childElements(list, "Color"))
        colors->push_back(getVec4Value(color, "Color"));
    setColors(colors);
}

void PS_Component::loadControlPoints(const korvex::DOMNode* list) {
    // Old points go first, so loading replaces the list. Each new one is then put in at the
    // current size, which makes the file's order the contour's order.
    removeControlPoints(0, controlPoints.size());
    for (const korvex::DOMNode* element : childElements(list, "ControlPoint")) {
        const osg::ref_ptr point = new PS_ControlPoint;
        point->load(element);
        adoptControlPoint(controlPoints.size(), point);
    }
}

void PS_Component::save(korvex::DOMNode* element) const {
    printError("PS_Component::save", "Not fully implemented, yet");
    korvex::DOMNode* parameters = appendElement(element, "Parameters");
    appendElementAndDoubleValue(parameters, "Height", height);
    appendElementAndIntValue(parameters, "SymmetryOrder", symmetryOrder);
    appendElementAndBoolValue(parameters, "CentralPart", centralPart);
    // Stored as the plain number that getColoringTypebyNumber turns back into a type.
    appendElementAndIntValue(parameters, "ColoringType", static_cast<int>(coloringType));
    appendElementAndBoolValue(parameters, "ControlPointsVisible", controlPointsVisible);

    korvex::DOMNode* colorList = appendElement(element, "Colors");
    const osg::ref_ptr colors = getColors();
    for (const osg::Vec4f& color : *colors)
        appendElementAndVec4Value(colorList, "Color", color);

    korvex::DOMNode* pointList = appendElement(element, "ControlPoints");
    for (const auto& point : controlPoints)
        point->save(appendElement(pointList, "ControlPoint"));
}

} // namespace APQUENVARA
