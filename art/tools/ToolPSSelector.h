#pragma once

#include "core/MenuTool.h"
#include "polyhedra/PS_FacePlane.h"

namespace APQUENVARA {

/// Switches the face of a sculpture that the hand points at on or off. It has no menu.
class ToolPSSelector : public MenuTool {
public:
    ToolPSSelector();

    void turnOn() override;
    void turnOff() override;
    void update() override;
    void activate() override;

private:
    /// Moves the highlight to that face, which may be none.
    void highlight(PS_FacePlane* face);

    std::string createMenuStructure() override { return {}; }
    void guiItemClicked(const std::string& id) override;
    void menuSliderChanged(const std::string& id, float value) override;
    void onMessageHidingMenu(const korvex::MessageBool&) override;

    osg::ref_ptr<PS_FacePlane> highlightedFacePlane;
};

} // namespace APQUENVARA
