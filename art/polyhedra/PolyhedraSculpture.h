#pragma once

#include "core/Menus.h"
#include "core/PoA.h"
#include "polyhedra/PS_Layer.h"

#include <osg/ClipNode>

namespace APQUENVARA {

/// A stack of layers about one centre. The active layer is the one that the tools and the context menu act on.
/// The view can be cut down to a slab around that layer's first face. Layers are never removed.
class PolyhedraSculpture : public PoA {
public:
    /// Without layers: good for nothing but `load`. `interpolationSteps` is for the contours of all its components.
    explicit PolyhedraSculpture(int interpolationSteps);
    PolyhedraSculpture(const std::string& polyhedronType, int interpolationSteps);

    void addLayerAndSwitch(const std::string& polyhedronName);
    /// An index that names no layer is reported and changes nothing.
    void switchToLayer(int index);
    const std::vector<osg::ref_ptr<PS_Layer>>& getLayers() const { return layers; }
    /// Null only while there is no layer.
    PS_Layer* getActiveLayer() const { return activeLayer; }

    /// Puts the slab around the active layer's first face, as that is now, and switches it on or off.
    void setClipping(bool on);
    /// Shows rings for the sculpture's axes, if there is a GUI.
    void evokeRotationGizmo();

    void createMenuStructure(korvexUtils::Menu& menu) override;
    void GUIItemClicked(const std::string& id) override;
    void GUISliderChanged(const std::string& id, float value) override;
    void setHighlighting(bool) override {}

    /// Fails, with 1, for an element without parameters or without a layer.
    int load(const korvex::DOMNode* element) override;
    void save(korvex::DOMNode* element) override;

private:
    void updateClipPlanes();

    osg::ref_ptr<korvexUtils::Menu> createShowHideMenu() const;
    osg::ref_ptr<korvexUtils::Menu> createLayersMenu() const;
    void runCommand(const std::string& command, const std::string& argument);
    void moveSlider(const std::string& id, float value);

    int interpolationSteps;
    osg::ref_ptr<osg::ClipNode> clipNode = new osg::ClipNode;
    osg::ref_ptr<osg::ClipPlane> innerClipPlane = new osg::ClipPlane(0, 0, 0, 1, -0.2);
    osg::ref_ptr<osg::ClipPlane> outerClipPlane = new osg::ClipPlane(1, 0, 0, -1, -0.2);
    std::vector<osg::ref_ptr<PS_Layer>> layers;
    PS_Layer* activeLayer = nullptr;
    SliderFilter sliderFilter;
};

} // namespace APQUENVARA
