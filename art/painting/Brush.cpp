/*
 * Keeps a brush's four families of adapters in step with menus, sliders and files. A family owns
 * its whole list and points to one current member, which it finds by name. Slider moves, saving
 * and loading go to the current adapters only, while copying covers the whole lists.
 */
#include "painting/Brush.h"

#include "core/Diagnostics.h"
#include "core/Menus.h"

namespace APQUENVARA {

// Copies the settings of every adapter, so that a later switch to another one finds its values
// too. The choice is made by name, because current has to point into this brush's own list and not
// into the other's.
template <class Adapter>
void Brush::Family<Adapter>::copyFrom(const Family& other) {
    for (std::size_t i = 0; i < adapters.size(); ++i)
        adapters[i]->copySettings(*other.adapters[i]);
    choose(other.current->getName());
}

template <class Adapter>
void Brush::Family<Adapter>::addChoices(korvexUtils::Menu& menu) const {
    for (const auto& adapter : adapters)
        menu.addItem(adapter->getName(), adapter->getCaption(), MenuColour::choice(adapter == current));
}

template <class Adapter>
void Brush::Family<Adapter>::load(const korvex::DOMNode* node) {
    if (!choose(korvex::ReaderWriter::getStringValue(node, key)))
        printError("Brush::load", std::string(title) + " adapter not loaded correctly");
    // Runs after a failed choice as well, and then reads the settings for the adapter that was
    // kept.
    current->load(node);
}

template <class Adapter>
void Brush::Family<Adapter>::save(korvex::DOMNode* node) const {
    korvex::ReaderWriter::appendElementAndStringValue(node, key, current->getName());
    current->save(node);
}

Brush::Brush()
    : colors{"ColorGenerator", "Color", createDefaultColorAdapters()}, diameters{"DiameterGenerator", "Diameter",
                                                                                 createDefaultDiameterAdapters()},
      crossSections{"CrossSectionGenerator", "Cross-section", createDefaultSplineAdapters()},
      rotationFrames{"RotationFrameGenerator", "Rotation Frame", createDefaultRotationFrameAdapters()} {}

// Delegates to the default constructor first, since copyFrom needs full lists to copy into.
Brush::Brush(const Brush& other) : Brush() {
    curveInterpolationSteps = other.curveInterpolationSteps;
    curveSmoothness = other.curveSmoothness;
    colors.copyFrom(other.colors);
    diameters.copyFrom(other.diameters);
    crossSections.copyFrom(other.crossSections);
    rotationFrames.copyFrom(other.rotationFrames);
}

// The first adapter that takes the id ends the search, so an id shared by two current adapters
// would reach only the earlier one.
bool Brush::sliderChanged(std::string_view id, float value) {
    return colors.current->sliderChanged(id, value) || diameters.current->sliderChanged(id, value) ||
           crossSections.current->sliderChanged(id, value) || rotationFrames.current->sliderChanged(id, value);
}

// The gradient adapters know only "diameterStart" and "diameterEnd", so they refuse this id and
// stay unchanged.
void Brush::setDiameter(float diameter) {
    diameters.current->sliderChanged(diameterSlider, diameter);
}

void Brush::setInterpolationSteps(double steps) {
    crossSections.current->sliderChanged(segmentCountSlider, static_cast<float>(steps));
}

void Brush::setCurveInterpolationSteps(double steps) {
    constexpr unsigned mostSteps = 50;
    curveInterpolationSteps = loftmesh::saneCount(steps, 1, mostSteps);
}

// Shows the sliders and colours of the adapters that are current now; after another choice the
// menu has to be built again to match.
void Brush::createMenu(korvexUtils::Menu& menu, bool withColorMenu) const {
    diameters.current->createMenu(menu);
    if (withColorMenu) {
        korvexUtils::Menu& colorMenu = menu.addMenu("colorSubMenu", "Color");
        colors.current->createMenu(colorMenu);
        colors.addChoices(colorMenu.addMenu("ColorTypeSubMenu", "Coloring type"));
    }
    korvexUtils::Menu& sectionMenu = menu.addMenu("CrossSectionSubMenu", "Cross-section");
    crossSections.addChoices(sectionMenu.addMenu("CrossSectionShapeSubMenu", "Shape"));
    rotationFrames.addChoices(sectionMenu.addMenu("TiltingSubMenu", "Tilting"));
    diameters.addChoices(sectionMenu.addMenu("DiameterTypeSubMenu", "Diameter type"));
}

// All four families read from the same node, so their keys have to differ.
void Brush::load(const korvex::DOMNode* node) {
    colors.load(node);
    diameters.load(node);
    crossSections.load(node);
    rotationFrames.load(node);
}

void Brush::save(korvex::DOMNode* node) const {
    colors.save(node);
    diameters.save(node);
    crossSections.save(node);
    rotationFrames.save(node);
}

} // namespace APQUENVARA
