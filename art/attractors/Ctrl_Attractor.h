#pragma once

#include "attractors/Attractor.h"
#include "core/Controller.h"

namespace APQUENVARA {

/// The systems that the menu offers. Files may also name "Polynomial".
const std::vector<std::string>& getAttractorNames();

/// An attractor of the named system, not yet restarted; a NullAttractor for a name that is none.
osg::ref_ptr<Attractor> createAttractor(const std::string& systemName);

/// The technique "Chaotic Attractors", with the magic wand, the slice, the tongs and the eraser.
class Ctrl_Attractor : public Controller {
public:
    Ctrl_Attractor() : Controller(ControllerType::Attractor) {}

    void postInitialize() override;
    void createMenuStructure(korvexUtils::Menu& menu) override;
    void guiItemClicked(const std::string& id) override;
    void switchGUIVisibility() override;
    std::string getLayoutName() const override { return "Attractors"; }
    void load(const korvex::DOMNode* element, const std::vector<korvex::DOMNode*>& objects) override;
    void save(korvex::DOMNode* element) override;

private:
    void turnOn() override;
    Attractor* addAttractor(const std::string& systemName);
};

} // namespace APQUENVARA
