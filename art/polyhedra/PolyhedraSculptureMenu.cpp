/*
 * Builds the sculpture's context menu and turns the ids that come back into calls on the active
 * layer, its component and its polyhedron. An id is either a plain word or a command and an
 * argument with a colon between them. The strings used while building must match those compared in
 * the handlers, as nothing else links the two. The captions are made from the state at the time of
 * building. All of this needs an active layer, while its polyhedron may be null.
 */
#include "polyhedra/PolyhedraSculpture.h"

#include "core/Diagnostics.h"
#include "polyhedra/PolyhedronTypes.h"

namespace APQUENVARA {
namespace {

const osg::Vec4f yellow(1, 1, 0, 1);
const osg::Vec4f pink(1, 0.5f, 0.75f, 1);
const osg::Vec4f moss(0.375f, 0.5f, 0.375f, 1);

std::string layerCaption(int index, const PS_Layer& layer) {
    // People count layers from 1 and ids count from 0, so index 0 reads "Layer 1".
    return "Layer " + intToString(index + 1) + " ( " + layer.getPolyhedronName() + " )";
}

void onComponentItem(PS_Component& component, const std::string& id) {
    // The reference keeps the array alive while `setColors` may replace it in the component.
    const osg::ref_ptr colors = component.getColors();
    if (id == "ChangeComponentColor") {
        component.setColors(new osg::Vec4Array(1, &yellow));
        component.setControlPointsVisible(false);
    } else if (id == "ComponentColors-first") {
        // Grows an empty array to one entry, since `front()` needs one. Further colours are kept.
        colors->resize(std::max<std::size_t>(colors->size(), 1));
        colors->front() = pink;
        component.setColors(colors);
    } else if (id == "ComponentColors-Single") {
        component.setColoringType(ColoringType::Single);
    } else if (id == "ComponentColors-FromMidle") {
        // Inserts and does not replace: a component with pink alone gets moss followed by pink,
        // two colours for the gradient to run between.
        colors->insert(colors->begin(), moss);
        component.setColors(colors);
        component.setColoringType(ColoringType::Gradient);
    } else if (id == "ComponentControlPointsVisibility") {
        component.toggleControlPointsVisibility();
    } else if (id == "Component-withCentralPart") {
        component.toggleCentralPart();
    }
}

void onPolyhedronItem(PS_Polyhedron& polyhedron, const std::string& id) {
    if (id == "PolyhedronVisibility") {
        polyhedron.toggleVisibility();
    } else if (id == "ResetFacePlaneSymmetries") {
        polyhedron.resetFacePlaneSymmetries();
    } else if (id == "StellationSegmentsVisibility") {
        // The rebuild takes in the faces that are active now. It makes both kinds by their present
        // switches, and only then is the wanted one flipped. Hiding goes through the same steps.
        polyhedron.updateStellation();
        polyhedron.toggleStellationSegmentsVisibility();
    } else if (id == "StellationPointsVisibility") {
        polyhedron.updateStellation();
        polyhedron.toggleStellationPointsVisibility();
    }
}

} // namespace

void PolyhedraSculpture::createMenuStructure(korvexUtils::Menu& menu) {
    korvexUtils::Menu& entries = menu.addMenu("", "");
    entries.addChild(createShowHideMenu());
    entries.addChild(createLayersMenu());
    // The last two menus belong to the active layer, so the menu has to be built again after a
    // switch for them to fit the new layer.
    entries.addChild(activeLayer->createMenu());
    entries.addChild(activeLayer->getComponent().createMenu());
}

osg::ref_ptr<korvexUtils::Menu> PolyhedraSculpture::createShowHideMenu() const {
    const osg::ref_ptr menu = new korvexUtils::Menu("showHide-submenu", "Show / Hide ...");
    korvexUtils::Menu& opacities = menu->addMenu("showHide-Layer-submenu", "Layers Opacity ...");
    // The number after the colon is the index that `moveSlider` reads back, so the prefix must be
    // spelled the same way in both places.
    for (int index = 0; index < std::ssize(layers); ++index)
        opacities.addSlider("LayerVisbility:" + intToString(index), layerCaption(index, *layers[index]), 0, 1,
                            layers[index]->getOpacity(), false, MenuColour::ordinary);

    korvexUtils::Menu& styles = menu->addMenu("showHide-Component-submenu", "Component Symmetries ...");
    styles.addItem("ComponentVisibility:Single", "Single Component", MenuColour::ordinary);
    styles.addItem("ComponentVisibility:Clip", "Clipped Sculpture", MenuColour::ordinary);
    styles.addItem("ComponentVisibility:Whole", "Whole Sculpture", MenuColour::ordinary);

    const auto addToggle = [&](const char* name, const std::string& part, bool shown) {
        // The caption names what a click will do, the opposite of the present state: a shown part
        // gets "Hide".
        menu->addItem(name, (shown ? "Hide " : "Show ") + part, MenuColour::ordinary);
    };
    const PS_Polyhedron* solid = activeLayer->getPolyhedron();
    // Without a polyhedron the entry reads "Show", and `GUIItemClicked` then passes the click to
    // no polyhedron.
    addToggle("PolyhedronVisibility", " Polyhedron", solid && solid->isVisible());
    addToggle("ComponentControlPointsVisibility", " Control Points",
              activeLayer->getComponent().areControlPointsVisible());
    addToggle("StellationSegmentsVisibility", " Stellations segments", solid && solid->areStellationSegmentsVisible());
    addToggle("StellationPointsVisibility", " Intersection points", solid && solid->areStellationPointsVisible());
    return menu;
}

osg::ref_ptr<korvexUtils::Menu> PolyhedraSculpture::createLayersMenu() const {
    const osg::ref_ptr menu = new korvexUtils::Menu("Layers-submenu", "Layers ...");
    // The semicolon keeps this id apart from the commands that are split at a colon. A switch is
    // handled in `GUISliderChanged`, with the index as its value.
    for (int index = 0; index < std::ssize(layers); ++index)
        menu->addItem("SwitchToLayer;" + intToString(index), layerCaption(index, *layers[index]),
                      MenuColour::choice(layers[index] == activeLayer));
    addSpacer(*menu);
    // "NewLayer" is the command that `runCommand` answers by adding a layer of the chosen type.
    addPolyhedronTypeItems(menu->addMenu("new-Layer-submenu", "Add new Layer ..."), "NewLayer");
    addSpacer(*menu);
    for (int index = 0; index < std::ssize(layers); ++index)
        menu->addItem("DeleteLayer;" + intToString(index), "Delete layer " + intToString(index + 1),
                      MenuColour::ordinary);
    return menu;
}

void PolyhedraSculpture::GUIItemClicked(const std::string& id) {
    // "ComponentVisibility:Clip" becomes the command "ComponentVisibility" with the argument
    // "Clip". An id without a colon gives a single part and goes on to the handlers below.
    if (const auto parts = splitString(id, ':'); parts.size() > 1) {
        runCommand(parts[0], parts[1]);
        return;
    }
    // A plain id is offered to both handlers, and each ignores the words it does not know. Their
    // words must therefore stay distinct, or one click would do two things.
    onComponentItem(activeLayer->getComponent(), id);
    if (PS_Polyhedron* polyhedron = activeLayer->getPolyhedron())
        onPolyhedronItem(*polyhedron, id);
}

void PolyhedraSculpture::runCommand(const std::string& command, const std::string& argument) {
    if (command == "ComponentVisibility") {
        // Any style but "Clip" takes the planes away, so going from "Clip" to "Whole" also ends
        // the cutting. This happens even when the layer has no polyhedron.
        setClipping(argument == "Clip");
        if (PS_Polyhedron* polyhedron = activeLayer->getPolyhedron())
            polyhedron->setComponentVisualizationStyle(argument);
    } else if (command == "NewLayer" && requirePolyhedronType(argument, "PolyhedraSculpture::GUIItemClicked")) {
        // Reached only for a name that passes the type check. The new layer becomes the active one
        // at once.
        addLayerAndSwitch(argument);
    }
}

void PolyhedraSculpture::GUISliderChanged(const std::string& id, float value) {
    // This one is a click that carries a number, so a repeat counts.
    if (id == "SwitchToLayer")
        switchToLayer(truncated(value));
    else if (sliderFilter.hasValueChanged(id, value))
        moveSlider(id, value);
}

void PolyhedraSculpture::moveSlider(const std::string& id, float value) {
    if (const auto parts = splitString(id, ':'); parts.size() > 1) {
        // Text that is no number gives -1, which the range test below turns away.
        // "LayerVisbility:1" with 0.4 sets the opacity of the second layer, whichever layer is
        // active.
        const int index = stringToInt(parts[1], -1);
        if (parts[0] == "LayerVisbility" && index >= 0 && index < std::ssize(layers))
            layers[index]->setOpacity(value);
    } else if (id == "Polyhedron-Scale") {
        activeLayer->setScale(value);
    } else if (id == "Component-Height") {
        activeLayer->getComponent().setHeight(value);
        // The outer plane's distance depends on the component's height, so it has to follow. This
        // only moves the planes and does not switch clipping on.
        updateClipPlanes();
    } else if (id == "Component-Symmetry") {
        // The slider gives a float, while the order is a whole number: 5.8 counts as 5.
        activeLayer->getComponent().setSymmetryOrder(truncated(value));
    } else {
        printError("PolyhedraSculpture::GUISliderChanged", "Parsing unknown slider: '" + id + "'");
    }
}

} // namespace APQUENVARA
