/*
 * Keeps the layers under one clip node, so that a pair of planes can cut them all at once. A new
 * layer goes into the list and the scene and is then made active. The active layer is a plain
 * pointer to an entry of that list, which owns it. Both loading and clipping work through that
 * pointer, so a layer must have been added before clipping is used.
 */
#include "polyhedra/PolyhedraSculpture.h"

#include "core/Diagnostics.h"

#include <gui/RotationGizmo.h>
#include <korvex/ReaderWriter.h>
#include <korvex/World.h>

namespace APQUENVARA {

using namespace korvex::ReaderWriter;

PolyhedraSculpture::PolyhedraSculpture(int interpolationSteps) : interpolationSteps(interpolationSteps) {
    setName("PolyhedraSculpture");
    getOrCreateStateSet()->addUniform(new osg::Uniform("colorMaterial", true));
    addChild(clipNode);
}

PolyhedraSculpture::PolyhedraSculpture(const std::string& polyhedronType, int interpolationSteps)
    : PolyhedraSculpture(interpolationSteps) {
    addLayerAndSwitch(polyhedronType);
}

void PolyhedraSculpture::addLayerAndSwitch(const std::string& polyhedronName) {
    const osg::ref_ptr layer = new PS_Layer(polyhedronName);
    layer->getComponent().setInterpolationSteps(interpolationSteps);
    layers.push_back(layer);
    // The layer hangs under the clip node and not directly under the sculpture, or the planes
    // would not cut it.
    clipNode->addChild(layer);
    switchToLayer(static_cast<int>(layers.size()) - 1);
}

void PolyhedraSculpture::switchToLayer(int index) {
    // `std::ssize` is signed, so the comparison with an `int` index stays correct for negative
    // values and for an empty list.
    if (index < 0 || index >= std::ssize(layers)) {
        printError("PolyhedraSculpture::switchToLayer",
                   "Current number of layers is: " + std::to_string(layers.size()) +
                       ". Can't switch to layer:" + std::to_string(index));
        return;
    }
    // Null only for the first layer. Deactivating comes before activating, so choosing the layer
    // that is already active leaves it active.
    if (activeLayer)
        activeLayer->deactivate();
    activeLayer = layers[index];
    activeLayer->activate();
    // The same sliders now stand for another layer.
    sliderFilter.reset();
}

void PolyhedraSculpture::updateClipPlanes() {
    constexpr double innerShare = 0.95;
    constexpr double headroom = 0.05;
    const PS_FacePlane* face = activeLayer->getActiveFacePlane();
    if (!face)
        return;
    // The planes cut the clip node's children, so the face is taken out of its layer, which is scaled and turned.
    const osg::Matrixd& layerMatrix = activeLayer->getMatrix();
    const osg::Vec3d layerCentre = layerMatrix.getTrans();
    const osg::Vec3d centre = osg::Vec3d(face->getPosition()) * layerMatrix;
    osg::Vec3d normal = osg::Matrixd::transform3x3(face->getPlane().getNormal(), layerMatrix);
    // The layer's scale also stretches the normal, and `thickness` is measured along it, so it
    // must have unit length.
    normal.normalize();
    // The component's height is in the layer's measure and is scaled to match `centre`; the
    // headroom is added unscaled.
    const double thickness = activeLayer->getScale() * activeLayer->getComponent().getHeight() + headroom;
    // A clip plane keeps the side its normal points to, so the two normals face each other across
    // the slab. With the layer's centre at the origin, the face 10 above it along z, scale 1 and
    // height 2, what stays visible lies between z = 9.5 and z = 12.05.
    innerClipPlane->setClipPlane(osg::Plane(normal, layerCentre + (centre - layerCentre) * innerShare));
    outerClipPlane->setClipPlane(osg::Plane(-normal, centre + normal * thickness));
}

void PolyhedraSculpture::setClipping(bool on) {
    // Done before the planes are added, so that they never cut at the place of an earlier face.
    updateClipPlanes();
    for (osg::ClipPlane* plane : {innerClipPlane.get(), outerClipPlane.get()}) {
        // Without a first face there is nothing to place the planes by, so both are taken out even
        // if `on` is set. Adding a plane that is already there, or removing one that is not,
        // changes nothing in osg.
        if (on && activeLayer->getActiveFacePlane())
            clipNode->addClipPlane(plane);
        else
            clipNode->removeClipPlane(plane);
    }
}

void PolyhedraSculpture::evokeRotationGizmo() {
    // Looked up first, so that a gizmo made earlier is used again. If none can be made, the cast
    // below gives null and nothing is shown.
    korvex::Ability* ability = getAbility("GUI", "RotationGizmo");
    if (!ability)
        ability = korvex::world().createAbility("GUI", "RotationGizmo", this);
    if (auto* gizmo = dynamic_cast<APGUI::RotationGizmo*>(ability))
        gizmo->evoke();
}

int PolyhedraSculpture::load(const korvex::DOMNode* element) {
    const korvex::DOMNode* parameters = findNodeByName(element, "Parameters");
    if (!parameters) {
        printErrorLine("   Loading failed - parameters node missing. ");
        return 1;
    }
    setPosition(getVec3Value(parameters, "Position"));
    setRotation(getQuatValue(parameters, "Orientation"));

    for (const korvex::DOMNode* layer : childElements(findNodeByName(element, "Layers"), "Layer")) {
        // Adding makes the layer active, so the next line reads into the new one. Layers that were
        // there before stay, and the last one in the file ends up active.
        addLayerAndSwitch(getStringValue(layer, "PolyhedronIdentification"));
        activeLayer->load(layer);
    }
    if (layers.empty()) {
        printErrorLine("   Loading failed - the sculpture has no layer. ");
        return 1;
    }
    return 0;
}

void PolyhedraSculpture::save(korvex::DOMNode* element) {
    printError("PolyhedraSculpture::save", "not fully implemented, yet!");
    korvex::DOMNode* parameters = appendElement(element, "Parameters");
    appendElementAndVec3Value(parameters, "Position", getPosition());
    appendElementAndQuatValue(parameters, "Orientation", getOrientation());
    korvex::DOMNode* list = appendElement(element, "Layers");
    for (const auto& layer : layers)
        layer->save(appendElement(list, "Layer"));
}

} // namespace APQUENVARA
