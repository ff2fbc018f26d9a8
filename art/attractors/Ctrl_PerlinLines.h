#pragma once

#include "attractors/PerlinLines.h"
#include "core/Controller.h"

namespace APQUENVARA {

/// The technique "Perlin Lines", with the nest, the magnet and the wand. Its commands come from the layout
/// "PerlinLines" and apply to the bundles that exist; a new bundle takes over only the settings of the lines.
///
/// Parameters, on the scales of the sliders: "Global-Length", "Global-Speed" and "Global-InterpolationCount".
class Ctrl_PerlinLines : public Controller {
public:
    Ctrl_PerlinLines() : Controller(ControllerType::PerlinLines) {}

    bool loadXMLParameters(korvex::DOMNode* parameters) override;
    void postInitialize() override;
    void update() override;

    void createMenuStructure(korvexUtils::Menu& menu) override;
    void guiItemClicked(const std::string& id) override;
    void guiSliderChanged(const std::string& id, float value) override;
    /// What the magnet or the wand did to the bundles ends when the tool is left.
    void switchTools(int toolType) override;
    void switchGUIVisibility() override;
    std::string getLayoutName() const override { return "PerlinLines"; }
    void load(const korvex::DOMNode* element, const std::vector<korvex::DOMNode*>& objects) override;
    void save(korvex::DOMNode* element) override;

private:
    void turnOn() override;
    void turnOff() override;
    void activateTool() override;

    std::vector<PerlinLines*> lines() const;
    /// In the coordinates of the art area; its origin until a hand is heard of.
    osg::Vec3f hand() const;

    void onMessagePositionSensor(const korvex::MessageVec3& position);
    void createPerlinLines(int lineCount, const osg::Vec3f& start);
    void scatterBundles();
    void toggleBounding();
    void confine(float edge);
    void setMagnetRadius(float radius);
    void setLines(PerlinSlider slider, float value);

    LineSettings settings;
    float magnetRadius = 3;
    float boxSize = 15;
    bool boundingOn = false;
    std::optional<osg::Vec3f> handInWorld;
    korvex::InputPin<korvex::MessageVec3> positionPin{*this, "Position_sensor_0",
                                                      &Ctrl_PerlinLines::onMessagePositionSensor};
};

} // namespace APQUENVARA
