#pragma once

#include "core/MenuTool.h"
#include "painting/Brush.h"

namespace APQUENVARA {

/// Paints. While the main button is held it appends the hand's poses to the edited object, a Stroke that the controller
/// hands over before each press. Its menu changes the brush.
class ToolBrush : public MenuTool {
public:
    ToolBrush();

    /// Takes the place of `initialize`. A brush, if there is one, gets the colour.
    void init(int sensor, osg::ref_ptr<Brush> sharedBrush, const osg::Vec4f& colour);

    void activate() override;
    void update() override;
    void turnOn() override;

private:
    void storeSample(const Pose& pose, korvex::Tick tick);

    void fillMenu(korvexUtils::Menu& menu) override;
    void guiItemClicked(const std::string& id) override;
    void menuSliderChanged(const std::string& id, float value) override;

    osg::ref_ptr<Brush> brush;
    AreaPose area; ///< At the press, so that moving the area does not bend the stroke.
    korvex::Tick pressTick = 0;
    osg::Vec3f lastSamplePosition;
};

} // namespace APQUENVARA
