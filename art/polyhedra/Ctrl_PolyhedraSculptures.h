#pragma once

#include "core/Controller.h"
#include "polyhedra/PolyhedraSculpture.h"

namespace APQUENVARA {

/// The technique of polyhedra sculptures. Its tools work on one sculpture, the one that was made or loaded last.
///
/// Parameter: "Component-Interpolation-Steps" (5), the number of pieces of a contour between two control points.
class Ctrl_PolyhedraSculptures : public Controller {
public:
    Ctrl_PolyhedraSculptures() : Controller(ControllerType::PolyhedraSculptures) {}

    /// Null while there is none.
    PolyhedraSculpture* getSculpture() const { return currentSculpture; }
    void createSculpture(const std::string& polyhedronType);

    bool loadXMLParameters(korvex::DOMNode* parameters) override;
    void postInitialize() override;
    /// Nothing but clearing the art work removes a sculpture, not even the eraser's mark.
    void update() override {}

    void removeAllPoAs() override;
    void createMenuStructure(korvexUtils::Menu& menu) override;
    void guiItemClicked(const std::string& id) override;
    void guiSliderChanged(const std::string& id, float value) override;
    void setColour(const osg::Vec4f& colour) override;
    void switchGUIVisibility() override;
    std::string getLayoutName() const override { return "PolyhedraSculptures"; }

    /// Stops at the first sculpture that fails, and keeps those before it.
    void load(const korvex::DOMNode* element, const std::vector<korvex::DOMNode*>& objects) override;
    void save(korvex::DOMNode* element) override;

private:
    void turnOn() override;
    void turnOff() override;
    void activateTool() override;

    void adoptSculpture(PolyhedraSculpture* sculpture);
    /// Whether there is a sculpture for a click to act on; tells the user if not.
    bool requireSculpture() const;

    osg::ref_ptr<PolyhedraSculpture> currentSculpture;
    int componentInterpolationSteps = 0;
};

} // namespace APQUENVARA
