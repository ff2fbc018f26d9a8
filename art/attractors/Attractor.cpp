/*
 * Ties the parameters and colour of a chaotic system to its sliders and its art-work file. A
 * slider report first passes the filter, then goes to a parameter by the letter in its name or
 * else to the derived class, and ends in a recompute if either took it. Saving and loading share
 * the same element names, and loading leaves the recompute to the caller.
 */
#include "attractors/Attractor.h"

#include "core/Diagnostics.h"

#include <korvex/ReaderWriter.h>

#include <algorithm>

namespace APQUENVARA {

using namespace korvex::ReaderWriter;

namespace {

/// A parameter's slider is named by this and a letter: A for the first parameter, and so on.
const std::string parameterPrefix = "par";
constexpr std::array colorSliders{"colorr", "colorg", "colorb"};
constexpr std::array colorCaptions{"R", "G", "B"};
const osg::Vec4f deleteColour(0.8f, 0.3f, 0.3f, 1);

/// XML allows no blank in a name.
std::string elementNameOf(const Parameter& parameter) {
    // Saving and loading both build the name here, so that a value is found again: "step size"
    // becomes "step-size" in either direction.
    std::string name = parameter.name;
    std::ranges::replace(name, ' ', '-');
    return name;
}

} // namespace

void Attractor::restart() {
    activate();
    recompute();
}

// An index past the end throws `std::out_of_range`. The filter is reset because the value it last
// saw for the slider no longer tells what the parameter holds.
void Attractor::setParameter(std::size_t index, double value) {
    parameters.at(index).value = value;
    sliderFilter.reset();
}

void Attractor::GUIItemClicked(const std::string& name) {
    if (name == "delete")
        setState(MarkedForRemoval);
}

void Attractor::GUISliderChanged(const std::string& name, float value) {
    if (!sliderFilter.hasValueChanged(name, value))
        return;
    // The prefix is sought anywhere in the name, so a slider of a derived class must not contain
    // it, or it never reaches `setFromSlider`.
    if (name.find(parameterPrefix) != name.npos)
        setParameterFromSlider(name, value);
    else if (!setFromSlider(name, value))
        return;
    recompute();
}

void Attractor::setParameterFromSlider(const std::string& name, float value) {
    // The last letter gives the index: "parC" gives 'C' - 'A' = 2. The name is never empty here,
    // since the caller has found the prefix in it.
    const int index = name.back() - 'A';
    if (index >= 0 && index < std::ssize(parameters))
        parameters[index].value = value;
    else
        printError("Attractor::setParameterFromSlider", "The slider '" + name + "' selects no parameter.");
}

void Attractor::createParametersMenu(korvexUtils::Menu& parent) const {
    korvexUtils::Menu& menu = parent.addMenu("Parameters-submenu", "Parameters");
    // The letter follows the position in the list, which `setParameterFromSlider` turns back into
    // an index.
    char letter = 'A';
    for (const Parameter& parameter : parameters)
        menu.addSlider(parameterPrefix + letter++, parameter.name, parameter.min, parameter.max, parameter.value, false,
                       MenuColour::ordinary);
}

void Attractor::addDeleteItem(korvexUtils::Menu& menu) {
    menu.addItem("delete", "Delete", deleteColour);
}

void Attractor::addColorSliders(korvexUtils::Menu& menu, const std::array<osg::Vec4f, 3>& sliderColours) const {
    for (std::size_t i = 0; i < colorSliders.size(); ++i)
        menu.addSlider(colorSliders[i], colorCaptions[i], 0, 1, color[i], false, sliderColours[i]);
}

bool Attractor::setColorFromSlider(const std::string& name, float value) {
    const auto slider = std::find(colorSliders.begin(), colorSliders.end(), name);
    if (slider == colorSliders.end())
        return false;
    // The position among the names is the colour component: "colorg" is at 1, the green one.
    color[slider - colorSliders.begin()] = value;
    return true;
}

void Attractor::saveSystem(korvex::DOMNode* element, int iterationCount, const std::string& strategyName) const {
    appendElementAndVec3Value(element, "Position", getPosition());
    appendElementAndQuatValue(element, "Orientation", getOrientation());
    appendElementAndIntValue(element, "IterationCount", iterationCount);
    appendElementAndStringValue(element, "Strategy", strategyName);
    korvex::DOMNode* values = appendElement(element, "StrategyParameters");
    for (const Parameter& parameter : parameters)
        appendElementAndDoubleValue(values, elementNameOf(parameter), parameter.value);
}

bool Attractor::loadSystem(const korvex::DOMNode* element, const std::string& method) {
    // Looked up before anything is assigned, so that a failed load leaves pose and parameters as
    // they were.
    const korvex::DOMNode* values = findNodeByName(element, "StrategyParameters");
    if (!values) {
        printError(method, "Loading failed - parameters node missing. ");
        return false;
    }
    setPosition(getVec3Value(element, "Position"));
    setRotation(getQuatValue(element, "Orientation"));
    for (Parameter& parameter : parameters)
        parameter.value = getDoubleValue(values, elementNameOf(parameter), 0);
    return true;
}

// Has no parameters, and its `recompute` is empty, so a caller may load and restart it like any
// other attractor.
NullAttractor::NullAttractor() : Attractor({}) {
    printErrorLine("Created NULL Attractor object! Removing...");
    setState(MarkedForRemoval);
}

} // namespace APQUENVARA
