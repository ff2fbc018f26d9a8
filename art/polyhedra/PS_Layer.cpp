/*
 * Joins one polyhedron with one component under a common scale and rotation. The constructor has
 * the polyhedron build its faces beneath this node and then hangs the component on them. Loading
 * and saving handle the layer's own parameters here and pass the rest on to the two parts.
 */
#include "polyhedra/PS_Layer.h"

#include "core/Diagnostics.h"
#include "core/Menus.h"

#include <korvex/Finite.h>
#include <korvex/ReaderWriter.h>

namespace APQUENVARA {

using namespace korvex::ReaderWriter;

namespace {

constexpr double startingHeight = 0.25;
constexpr double wholeSize = 1;
const osg::Vec4f startingColor(0.75f, 1, 0.5f, 1);

} // namespace

PS_Layer::PS_Layer(const std::string& polyhedronName)
    : polyhedronName(polyhedronName), component(new PS_Component(startingHeight)),
      polyhedron(PolyhedronFactory::getPolyhedron(polyhedronName)) {
    component->setColors(new osg::Vec4Array(1, &startingColor));
    // The component exists even without a polyhedron, so getComponent stays valid, but it is not
    // hung in the scene.
    if (!polyhedron)
        return;
    // The faces have to exist before the component can be added to them, and the style can only
    // hide copies on existing faces.
    polyhedron->initialize(this);
    polyhedron->setComponent(component);
    polyhedron->setComponentVisualizationStyle("Single");
}

void PS_Layer::setScale(double value) {
    scale = value;
    // The matrix is rebuilt from both members, so a new orientation shows only once this has run;
    // load therefore sets the orientation first.
    setMatrix(osg::Matrixd::scale(scale, scale, scale) * osg::Matrixd::rotate(orientation));
}

void PS_Layer::setOpacity(double value) {
    opacity = value;
    if (!getActiveFacePlane())
        return;
    PS_FlatShape& shape = *polyhedron->getFaceShape();
    PS_FlatShape::setTransparency(shape.getOrCreateStateSet(), true);
    const osg::ref_ptr colors = shape.getColors();
    // The faces share this one shape, so a single change of alpha reaches them all. The array is
    // handed back because the shape computes its vertex colours only then.
    colors->front().a() = static_cast<float>(opacity);
    shape.setColors(colors);
    for (const auto& face : polyhedron->getFacePlanes())
        face->setVisibility(opacity);
}

osg::ref_ptr<korvexUtils::Menu> PS_Layer::createMenu() const {
    const osg::ref_ptr menu = new korvexUtils::Menu("Layer-submenu", "Active Layer ...");
    menu->addSlider("Polyhedron-Scale", "Scale", 0.1, 10, scale, false, MenuColour::ordinary);
    menu->addItem("ResetFacePlaneSymmetries", "Reset Symmetries", MenuColour::ordinary);
    return menu;
}

void PS_Layer::load(const korvex::DOMNode* element) {
    const korvex::DOMNode* parameters = findNodeByName(element, "Parameters");
    if (!parameters) {
        printError("PS_Layer::load", "'Parameters' node missing.");
        return;
    }
    orientation = korvex::unitRotation(getQuatValue(parameters, "Orientation"));
    double readScale = getDoubleValue(parameters, "Scale", wholeSize);
    // A layer of no size shows nothing and offers the tools no face to draw on; a negative one is turned inside out.
    if (!(readScale > 0)) {
        printError("PS_Layer::load", "'Scale' must be above 0 - using 1.");
        readScale = wholeSize;
    }
    setScale(readScale);

    if (polyhedron) {
        const korvex::DOMNode* polyhedronElement = findNodeByName(element, "Polyhedron");
        if (!polyhedronElement) {
            printError("PS_Layer::load", "'PolyhedronNode' node missing.");
            return;
        }
        polyhedron->load(polyhedronElement);
    }
    // A component element is optional. A polyhedron element is not, if the layer has a polyhedron:
    // its absence ends the load before this point, with scale and orientation already applied.
    if (const korvex::DOMNode* componentElement = findNodeByName(element, "Component"))
        component->load(componentElement);
}

void PS_Layer::save(korvex::DOMNode* element) const {
    printError("PS_Layer::save", "Not fully implemented, yet");
    // The name is fixed by the constructor and load does not read it back, so it has to be known
    // before the layer is made.
    appendElementAndStringValue(element, "PolyhedronIdentification", polyhedronName);
    korvex::DOMNode* parameters = appendElement(element, "Parameters");
    appendElementAndQuatValue(parameters, "Orientation", orientation);
    appendElementAndDoubleValue(parameters, "Scale", scale);
    if (polyhedron)
        polyhedron->save(appendElement(element, "Polyhedron"));
    component->save(appendElement(element, "Component"));
}

} // namespace APQUENVARA
