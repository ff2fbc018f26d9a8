#pragma once

#include "painting/Ctrl_FreeHandPainting.h"

namespace APQUENVARA {

/// The technique that draws the motion of several sensors at once: each press of the brush leaves one stroke for each
/// of them. It has no playback.
///
/// Parameters: those of the painting controller, and "SensorCount", from 1 to 9.
class Ctrl_MotionVisualization : public Ctrl_FreeHandPainting {
public:
    Ctrl_MotionVisualization();
    ~Ctrl_MotionVisualization() override;

    bool loadXMLParameters(korvex::DOMNode* parameters) override;
    void update() override { Controller::update(); }

    void createMenuStructure(korvexUtils::Menu& menu) override;
    void guiSliderChanged(const std::string& id, float value) override;
    void switchGUIVisibility() override;

private:
    void createBrushTools() override;
    void reportUnsupportedTool() const override;
    void activateTool() override;
    void deactivateTool() override;

    BrushStroke* createStroke();
    /// Takes the new count, and tells the tracker.
    void sendSensorCount(int count);

    int sensorCount = 2;
    /// One for each sensor. The first stands for all as the current tool: the others have neither cursor nor menu, and
    /// so nothing to turn on or off.
    std::vector<QVTool*> brushTools;
    korvex::OutputPin<korvex::MessageInt> sensorCountPin{*this, "SetSensorsCount"};
};

} // namespace APQUENVARA
