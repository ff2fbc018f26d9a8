/*
 * Paints with several brush tools at once, one for each sensor, on top of the painting controller.
 * The tools are made once, and a press puts a new stroke with its own menu into as many of them as
 * the sensor count says. The count comes from the parameters or from the menu's slider, and passes
 * the same range check either way; a change by the slider is also sent to the tracker. Tongs and
 * eraser take the ordinary way through the base controller.
 */
#include "painting/Ctrl_MotionVisualization.h"

#include "core/Diagnostics.h"
#include "core/QVEnvironment.h"
#include "core/Utils.h"
#include "tools/ToolBrush.h"

#include <gui/Controller.h>
#include <korvex/Logger.h>
#include <korvex/World.h>

namespace APQUENVARA {

namespace {

constexpr double trailDiameter = 0.5;
constexpr int mostSensors = 9;
/// The tracker always reports the two hands.
constexpr int fewestTrackedSensors = 2;

int saneSensorCount(int count, const std::string& method) {
    return clampReporting(count, 1, mostSensors, "Ctrl_MotionVisualization::" + method, "SensorCount");
}

} // namespace

Ctrl_MotionVisualization::Ctrl_MotionVisualization()
    : Ctrl_FreeHandPainting(ControllerType::MotionVisualization, "MV - Author Mode", trailDiameter) {}

Ctrl_MotionVisualization::~Ctrl_MotionVisualization() {
    printLine("Ctrl_MotionVisualization::~Ctrl_MotionVisualization()");
}

bool Ctrl_MotionVisualization::loadXMLParameters(korvex::DOMNode* parameters) {
    // Without the parameter the count keeps its present value, which is 2 at first.
    sensorCount =
        saneSensorCount(korvex::ReaderWriter::getIntValue(parameters, "SensorCount", sensorCount), "loadXMLParameters");
    return Ctrl_FreeHandPainting::loadXMLParameters(parameters);
}

void Ctrl_MotionVisualization::createBrushTools() {
    constexpr float palenessPerSensor = 0.1f;
    // Made for all nine sensors whatever the present count, so that raising it later needs no new
    // tools. Sensor 0 is pure green; sensor 3 has 0.3 of red and blue added.
    for (int sensor = 0; sensor < mostSensors; ++sensor) {
        const float paleness = palenessPerSensor * static_cast<float>(sensor);
        brushTools.push_back(addBrushTool(sensor, {paleness, 1, paleness, 1}));
    }
}

void Ctrl_MotionVisualization::reportUnsupportedTool() const {
    printErrorLine("unsupported tool type!");
    printErrorLine("Brush was set.");
}

void Ctrl_MotionVisualization::switchGUIVisibility() {
    Utils::toggleGUILayout(getLayoutName());
}

void Ctrl_MotionVisualization::activateTool() {
    if (!isBrushCurrent())
        return Controller::activateTool();
    // Read once, before the loop, so that the strokes of one press share exactly the same start
    // time and count as one group when strokes are laid out in groups.
    const double now = environment->getArtTime();
    for (QVTool* tool : brushTools | std::views::take(sensorCount)) {
        BrushStroke* stroke = createStroke();
        stroke->setStartTime(now);
        tool->setEditedObject(stroke);
        tool->activate();
    }
}

void Ctrl_MotionVisualization::deactivateTool() {
    if (!isBrushCurrent())
        return Controller::deactivateTool();
    // All of them, for the count may have changed since the press.
    for (QVTool* tool : brushTools)
        tool->deactivate();
}

BrushStroke* Ctrl_MotionVisualization::createStroke() {
    BrushStroke* stroke = createBrushStroke();
    auto* menu = dynamic_cast<APGUI::Menu*>(korvex::world().createAbility("GUI", "Menu", stroke));
    // A failure is only reported: the stroke is returned all the same and can be painted without
    // its menu.
    if (!menu || !menu->initialize("Motion Trails Menu", environment->getSenderString(),
                                   APGUI::GUI_Controller::mainMenuSlot, "", "", true))
        printErrorLine("Ctrl_MotionVisualization::postInitialize() - initialization of Menu ability failed.");
    return stroke;
}

void Ctrl_MotionVisualization::createMenuStructure(korvexUtils::Menu& menu) {
    menu.addSlider("SensorCount", "Sensors", 1, mostSensors, sensorCount, true, MenuColour::ordinary);
}

void Ctrl_MotionVisualization::guiSliderChanged(const std::string& id, float value) {
    if (id == "SensorCount")
        sendSensorCount(saneSensorCount(truncated(value), "sendSensorCount"));
    else
        Ctrl_FreeHandPainting::guiSliderChanged(id, value);
}

void Ctrl_MotionVisualization::sendSensorCount(int count) {
    // A slider move that stays within the same whole number ends here, so the tracker hears only
    // of changes.
    if (std::exchange(sensorCount, count) == count)
        return;
    // A count of 1 asks the tracker for 2 sensors, while a press still leaves one stroke.
    sensorCountPin.send({std::max(count, fewestTrackedSensors)});
    korvex::logger.noticeLog("Now tracking: %i sensors", count);
}

} // namespace APQUENVARA
