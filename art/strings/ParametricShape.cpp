/*
 * Serves a shape's menu, sliders, files and copies from one table of parameters. `values` runs
 * parallel to that table, so an index means the same number in both. Slider and file values enter
 * through `setValue`, and the derived class's `updateSamplePoints` must follow, or the outline
 * keeps the old numbers.
 */
#include "strings/ParametricShape.h"

#include "core/Menus.h"

#include <korvex/ReaderWriter.h>

#include <algorithm>

namespace APQUENVARA {

using namespace korvex::ReaderWriter;

ParametricShape::ParametricShape(const char* name, std::span<const ShapeParameter> table)
    : shapeName(name), parameters(table) {
    // The outline is not computed here, because a virtual call from a base constructor does not
    // reach the derived class.
    for (const ShapeParameter& parameter : parameters)
        values.push_back(parameter.initial);
}

ParametricShape& ParametricShape::operator=(const ParametricShape& other) {
    values = other.values;
    updateSamplePoints();
    return *this;
}

void ParametricShape::createMenu(korvexUtils::Menu& menu) const {
    for (std::size_t i = 0; const ShapeParameter& each : parameters)
        menu.addSlider(each.id, each.caption, each.minimum, each.maximum, shownValue(i++), each.wholeNumbers,
                       MenuColour::ordinary);
}

bool ParametricShape::sliderChanged(std::string_view id, float value) {
    const auto found = std::ranges::find(parameters, id, &ShapeParameter::id);
    if (found == parameters.end())
        return false;
    setValue(static_cast<std::size_t>(found - parameters.begin()), value);
    updateSamplePoints();
    return true;
}

void ParametricShape::load(const korvex::DOMNode* hoopElement) {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        setValue(i, getDoubleValue(hoopElement, parameters[i].key, values[i]));
    // Called once, after the last value is in, so no outline is made from a mix of old and new
    // ones.
    updateSamplePoints();
}

void ParametricShape::save(korvex::DOMNode* hoopElement) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        saveValue(hoopElement, i);
}

osg::ref_ptr<HoopShape> ParametricShape::clone() const {
    // The cast needs `createHoopShape` to know this name and to make the same class for it.
    const osg::ref_ptr<HoopShape> copy = createHoopShape(shapeName);
    static_cast<ParametricShape&>(*copy) = *this;
    return copy;
}

void ParametricShape::saveValue(korvex::DOMNode* hoopElement, std::size_t index) const {
    appendElementAndDoubleValue(hoopElement, parameters[index].key, shownValue(index));
}

void ParametricShape::setValue(std::size_t index, double value) {
    const ShapeParameter& parameter = parameters[index];
    values[index] =
        parameter.counts ? parameter.counts->admit(value, "ParametricShape::setValue", parameter.key) : value;
}

// A stored count of 5.7 is shown and saved as 5, while `value` still gives 5.7.
double ParametricShape::shownValue(std::size_t index) const {
    return parameters[index].counts ? std::trunc(values[index]) : values[index];
}

} // namespace APQUENVARA
