#pragma once

#include "tools/SculptureTool.h"

namespace APQUENVARA {

/// Turns the object pointed at about one of its own axes while the main button is held: by one radian for each unit
/// that the hand moves along the art area's x axis. Its menu chooses the axis.
class ToolRotation : public SculptureTool {
public:
    ToolRotation();

    void activate() override;
    void update() override;

private:
    void fillMenu(korvexUtils::Menu& menu) override;
    void guiItemClicked(const std::string& id) override;

    osg::Vec3f axis = osg::Y_AXIS;
    std::optional<osg::Vec3f> lastCursorPosition;

    // Unused by the tool, but a scene definition may wire them.
    korvex::RequestOutputPin<korvex::MessageString, korvex::MessageBool> gizmoPin{*this, "EvokeRotationGizmo"};
    korvex::InputPin<korvex::MessageQuat> rotationPin{*this, "Rotation", [](const korvex::MessageQuat&) {}};
};

} // namespace APQUENVARA
