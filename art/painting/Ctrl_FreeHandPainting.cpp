/*
 * Turns presses of the tool, menu choices and files into brush strokes, and keeps one brush as the
 * pattern for them. A press gives the current brush tool a new stroke, which has its own copy of
 * that brush, so a setting changed later reaches existing strokes only where they are set one by
 * one. Loading and importing make their strokes the same way and then lay them out on the time
 * line. Each update advances a running playback or, while the technique is turned on and nothing
 * plays, renews that layout, on which the total time and the slider rest.
 */
#include "painting/Ctrl_FreeHandPainting.h"

#include "core/Diagnostics.h"
#include "core/Utils.h"
#include "tools/ToolBrush.h"

#include <gui/Items.h>

namespace APQUENVARA {

using namespace korvex::ReaderWriter;

namespace {

constexpr double paintingDiameter = 0.25;
constexpr int defaultCurveSteps = 5;
constexpr int defaultRoundSegments = 8;
const osg::Vec4f green(0, 1, 0, 1);

} // namespace

Ctrl_FreeHandPainting::Ctrl_FreeHandPainting()
    : Ctrl_FreeHandPainting(ControllerType::FreeHandPainting, "FHP - Author Mode", paintingDiameter) {}

// A derived technique passes its own controller type, GUI layout and fallback diameter through
// here. The diameter counts only where the parameters give none.
Ctrl_FreeHandPainting::Ctrl_FreeHandPainting(int type, const char* layoutName, double defaultDiameter)
    : Controller(type), layout(layoutName), defaultDiameter(defaultDiameter) {}

Ctrl_FreeHandPainting::~Ctrl_FreeHandPainting() {
    printLine("Ctrl_FreeHandPainting::~Ctrl_FreeHandPainting()");
}

bool Ctrl_FreeHandPainting::loadXMLParameters(korvex::DOMNode* parameters) {
    brush->setDiameter(getFloatValue(parameters, "Diameter", static_cast<float>(defaultDiameter)));
    brush->setCurveInterpolationSteps(getIntValue(parameters, "Curve-Interpolation-Steps", defaultCurveSteps));
    brush->setInterpolationSteps(getIntValue(parameters, "CrossSection-Interpolation-Steps", defaultRoundSegments));
    brush->curveSmoothness = getDoubleValue(parameters, "Curve-Smoothness", 0);
    return true;
}

void Ctrl_FreeHandPainting::postInitialize() {
    Controller::postInitialize();
    // Called here and not in the constructor, from which a derived technique's override would not
    // be reached.
    createBrushTools();
    for (const char* toolName : {"ToolTongs", "ToolEraser"})
        addTool(toolName)->initialize(nullptr);
}

void Ctrl_FreeHandPainting::createBrushTools() {
    addBrushTool(0, green);
}

ToolBrush* Ctrl_FreeHandPainting::addBrushTool(int sensor, const osg::Vec4f& colour) {
    auto* tool = static_cast<ToolBrush*>(addTool("ToolBrush"));
    // The tool is handed the controller's own brush; it is the strokes that get copies.
    tool->init(sensor, brush, colour);
    return tool;
}

void Ctrl_FreeHandPainting::update() {
    if (std::exchange(firstUpdate, false))
        findPlaybackItems();
    if (playing)
        stepPlayback();
    Controller::update();
    // Both take a walk over all strokes, which the other techniques should not pay for. Laid out as the playback will
    // lay them, the strokes give the slider the span that it will play, also before it is first played.
    if (isTurnedOn() && !playing)
        placeStrokesOnTimeLine();
    // A playback that was started goes on after the technique is turned off, so the text is
    // renewed then as well.
    if (playbackSlider && (isTurnedOn() || playing))
        playbackSlider->getText()->setText(formatTime());
}

void Ctrl_FreeHandPainting::turnOn() {
    Controller::turnOn();
    Utils::switchGUILayout(getLayoutName());
}

void Ctrl_FreeHandPainting::switchGUIVisibility() {
    Utils::toggleGUILayout(getLayoutName(), "Ctrl_FreeHandPainting::switchGUIVisibility");
}

void Ctrl_FreeHandPainting::activateTool() {
    // The stroke has to be in the tool before the base class activates it. Tongs and eraser get
    // none, so using them adds no empty stroke to the work.
    if (isBrushCurrent())
        currentTool->setEditedObject(createBrushStroke());
    Controller::activateTool();
}

int Ctrl_FreeHandPainting::getNextToolType() const {
    if (currentTool->getType() == ToolType::Eraser)
        printError("Ctrl_FreeHandPainting::getNextToolType", "  This should not happen...");
    // From the eraser, too, the way leads back to the brush.
    return isBrushCurrent() ? ToolType::Tongs : ToolType::Brush;
}

void Ctrl_FreeHandPainting::switchTools(int toolType) {
    const bool supported = std::ranges::count(tools, toolType, &QVTool::getType) > 0;
    if (!supported)
        reportUnsupportedTool();
    Controller::switchTools(supported ? toolType : ToolType::Brush);
}

void Ctrl_FreeHandPainting::reportUnsupportedTool() const {
    for (const char* text : {"unsupported tool type!", "Brush was set instead."})
        printError("Ctrl_FreeHandPainting::switchTools", text);
}

void Ctrl_FreeHandPainting::removeAllPoAs() {
    removeAll();
    // Without strokes the total time is 0, so a position above 0 would lie beyond the end.
    endPlayback();
    switchTools(ToolType::Brush);
}

void Ctrl_FreeHandPainting::createMenuStructure(korvexUtils::Menu& menu) {
    korvexUtils::Menu& strokesMenu = menu.addMenu("PoASubMenu", "Brush Strokes");
    addSpacer(strokesMenu);
    strokesMenu.addItem("ClearAllPoAs", "Clear all brush strokes", MenuColour::destructive);
}

void Ctrl_FreeHandPainting::guiItemClicked(const std::string& id) {
    if (id == "PlaybackPlayPauseIcon") {
        togglePlayback();
    } else if (id == "ShowPoAsControlPointsTrigger") {
        showControlPoints = !showControlPoints;
        for (BrushStroke& stroke : strokes())
            stroke.visualizeControlPoints(showControlPoints);
    } else if (id == "ClearAllPoAs") {
        removeAllPoAs();
    } else if (id == "Tool_Brush") {
        switchTools(ToolType::Brush);
    } else if (id == "Tool_Tongs") {
        switchTools(ToolType::Tongs);
    } else if (id == "Tool_Eraser") {
        switchTools(ToolType::Eraser);
    }
}

void Ctrl_FreeHandPainting::guiSliderChanged(const std::string& id, float value) {
    if (id == "PlaybackSlider") {
        // The slider gives a fraction of the total time: 0.25 of 20 seconds shows the painting at
        // 5 seconds. A running playback goes on from there.
        setPlaybackTime(getTotalTime() * std::clamp(value, 0.0f, 1.0f));
    } else if (id == "Global-Interpolation") {
        brush->setCurveInterpolationSteps(value);
    } else if (id == "Global-CrossSectionInterpolation") {
        brush->setInterpolationSteps(value);
        // Painted strokes own copies of the brush, so each is set as well. The curve steps above
        // reach new strokes only.
        for (BrushStroke& stroke : strokes())
            stroke.setInterpolationSteps(value);
    } else if (id == "Global-Smoothness") {
        printError("Ctrl_FreeHandPainting::guiSliderChanged", "re-implement");
    } else {
        brush->sliderChanged(id, value);
    }
}

void Ctrl_FreeHandPainting::load(const korvex::DOMNode*, const std::vector<korvex::DOMNode*>& objects) {
    for (const korvex::DOMNode* object : objects)
        createBrushStroke()->load(object);
    // Has to follow the loop, because where a stroke starts depends on the durations of those
    // before it.
    estimateTiming();
}

void Ctrl_FreeHandPainting::save(korvex::DOMNode* element) {
    printLine("Saving BrushStrokes...");
    appendElement(element, "Parameters");
    savePoAs(element);
}

double Ctrl_FreeHandPainting::importStrokes(const korvex::DOMNode* recording) {
    for (const RecordedStroke& recorded : readRecordedStrokes(recording))
        createBrushStroke()->createFromImport(recorded);
    printLine("Strokes loaded: " + std::to_string(poas.size()));
    // A recording keeps no times. Begun where the playback shows them, one after the other, the strokes keep their
    // places on the time line when the work is saved and loaded again.
    placeStrokesOnTimeLine(false);
    // Strokes of 2 and 1 seconds start at 0 and 2.5, with the pause of 0.5 between them, and the
    // total is 3.5. The recorded start is set too: it is the one that is saved, and it keeps the
    // strokes apart when a loaded work is laid out in groups.
    for (BrushStroke& stroke : strokes())
        stroke.setStartTime(stroke.playbackStartTime);
    return getTotalTime();
}

} // namespace APQUENVARA
