#pragma once

#include "core/Controller.h"
#include "core/StrokeImporter.h"
#include "painting/BrushStroke.h"

#include <ranges>

namespace APGUI {
class Icon;
class Slider;
} // namespace APGUI

namespace APQUENVARA {

class ToolBrush;

/// The technique of free-hand painting: each press of the brush leaves a stroke, the tongs move strokes, the eraser
/// deletes them, and the work can be played back as it was painted (PaintingPlayback.cpp).
///
/// Parameters: "Diameter", "Curve-Interpolation-Steps", "CrossSection-Interpolation-Steps" and "Curve-Smoothness".
class Ctrl_FreeHandPainting : public Controller, public StrokeImporter {
public:
    Ctrl_FreeHandPainting();
    ~Ctrl_FreeHandPainting() override;

    bool loadXMLParameters(korvex::DOMNode* parameters) override;
    void postInitialize() override;
    void update() override;

    void removeAllPoAs() override;
    void createMenuStructure(korvexUtils::Menu& menu) override;
    void guiItemClicked(const std::string& id) override;
    void guiSliderChanged(const std::string& id, float value) override;
    void debugAction() override { switchGUIVisibility(); }
    void setColour(const osg::Vec4f& colour) override { brush->getColorAdapter()->setColor(colour); }
    void switchGUIVisibility() override;
    std::string getLayoutName() const override { return layout; }

    void load(const korvex::DOMNode* element, const std::vector<korvex::DOMNode*>& objects) override;
    void save(korvex::DOMNode* element) override;
    /// Into a work that has just been cleared.
    double importStrokes(const korvex::DOMNode* recording) override;

    /// Brush and tongs take turns; the eraser is only ever chosen by name.
    int getNextToolType() const override;
    /// Falls back on the brush.
    void switchTools(int toolType) override;

    /// A new, empty stroke of the work, with a copy of the brush.
    BrushStroke* createBrushStroke() { return addPoA(new BrushStroke(new Brush(*brush))); }

    /// When the playback of the last stroke to end is over, in seconds.
    double getTotalTime() const;
    /// The playback's position and the total time, as in "01:15:50 / 02:10:25".
    std::string formatTime() const;

protected:
    Ctrl_FreeHandPainting(int type, const char* layoutName, double defaultDiameter);

    void turnOn() override;
    void activateTool() override;

    /// Makes the technique's brush tools, the first of which becomes the current tool.
    virtual void createBrushTools();
    ToolBrush* addBrushTool(int sensor, const osg::Vec4f& colour);
    virtual void reportUnsupportedTool() const;
    bool isBrushCurrent() const { return currentTool->getType() == ToolType::Brush; }

private:
    auto strokes() const {
        return poas | std::views::transform([](const osg::ref_ptr<PoA>& object) -> BrushStroke& {
                   return static_cast<BrushStroke&>(*object);
               });
    }

    void findPlaybackItems();
    void togglePlayback();
    void stepPlayback();
    /// Stops, and puts the position back to the start. The strokes stay as they are shown.
    void endPlayback();
    void setPlaybackTime(double time);
    /// Closes the pauses between the strokes, and says so where it lays them end to end.
    void estimateTiming();
    void placeStrokesOnTimeLine();
    void placeStrokesOnTimeLine(bool inGroups);

    const char* layout;
    double defaultDiameter;
    osg::ref_ptr<Brush> brush = new Brush;
    bool showControlPoints = false;

    bool firstUpdate = true;
    bool playing = false;
    double playbackTime = 0;
    korvex::Tick lastPlaybackTick = 0;
    APGUI::Slider* playbackSlider = nullptr; ///< Null, like the icon, where the GUI has none.
    APGUI::Icon* playPauseIcon = nullptr;
};

} // namespace APQUENVARA
