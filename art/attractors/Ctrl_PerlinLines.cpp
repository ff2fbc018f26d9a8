/*
 * Steers bundles of lines with the user's hand and with commands from the layout. Sensor messages
 * store the latest hand position, and `update` passes it on to the bundles that follow a target or
 * the magnet. Sliders change both the stored settings and the existing bundles, and a new bundle
 * starts from the stored settings. Changing the tool or turning the technique off releases what
 * the hand held.
 */
#include "attractors/Ctrl_PerlinLines.h"

#include "attractors/PerlinTools.h"
#include "core/Diagnostics.h"
#include "core/Utils.h"

#include <korvex/Finite.h>
#include <korvex/Logger.h>
#include <korvex/ReaderWriter.h>
#include <korvex/World.h>

#include <map>

namespace APQUENVARA {

namespace {

constexpr int linesInNest = 10;
constexpr int scatteredBundles = 6;
constexpr double scatterReach = 5;
constexpr double fewestScatteredLines = 5;
constexpr double mostScatteredLines = 15;

constexpr std::pair<const char*, PerlinSlider> parameterSliders[] = {
    {"Global-Length", PerlinSlider::Length},
    {"Global-Speed", PerlinSlider::Speed},
    {"Global-InterpolationCount", PerlinSlider::Interpolation}};

const std::map<std::string, int> toolItems{
    {"Tool_Nest", ToolType::PLNest}, {"Tool_Magnet", ToolType::Magnet}, {"Tool_Wand", ToolType::PLController}};

} // namespace

bool Ctrl_PerlinLines::loadXMLParameters(korvex::DOMNode* parameters) {
    // A key that is absent leaves its setting as it was. The values go to `settings` alone, so
    // they reach the bundles created afterwards.
    for (const auto& [key, slider] : parameterSliders)
        if (const auto value = korvex::ReaderWriter::findValue<int>(parameters, key))
            settings.set(slider, static_cast<float>(*value));
    return true;
}

void Ctrl_PerlinLines::postInitialize() {
    Controller::postInitialize();
    tools = {owner->addAbility(std::make_unique<PLNestTool>()), owner->addAbility(std::make_unique<PLMagnetTool>()),
             owner->addAbility(std::make_unique<PLControllerTool>())};
    // `update`, `switchTools` and `activateTool` use the current tool without a test, so one must
    // be chosen here; it is the nest.
    currentTool = tools.front();
    initializeTools();
}

std::vector<PerlinLines*> Ctrl_PerlinLines::lines() const {
    std::vector<PerlinLines*> result;
    // The cast is unchecked and rests on `createPerlinLines` being where this class adds its
    // objects. The result is a fresh list of pointers that own nothing.
    for (const osg::ref_ptr<PoA>& object : poas)
        result.push_back(static_cast<PerlinLines*>(object.get()));
    return result;
}

osg::Vec3f Ctrl_PerlinLines::hand() const {
    // Stored in world coordinates and converted at each call, so that the result fits the pose of
    // the area at that time.
    return handInWorld ? AreaPose::of(*owner).toLocal(*handInWorld) : osg::Vec3f();
}

void Ctrl_PerlinLines::onMessagePositionSensor(const korvex::MessageVec3& position) {
    // A NaN or infinite reading is dropped, and the last good position stays in use.
    if (korvex::isFinite(position.value))
        handInWorld = position.value;
}

void Ctrl_PerlinLines::update() {
    Controller::update();
    for (PerlinLines* each : lines()) {
        // The list is not empty inside the loop, so `front` is valid. Just the first bundle shows
        // the magnets.
        each->showMagnets = each == poas.front();
        // A reference to the optional itself: a bundle that has a target gets the new position,
        // and one without stays without.
        if (auto& target = each->bundle.steering.target)
            target = hand();
        if (isTurnedOn() && currentTool->getType() == ToolType::Magnet)
            each->setMagnet(hand(), magnetRadius);
    }
}

void Ctrl_PerlinLines::turnOn() {
    Controller::turnOn();
    // The presence of the tracking device decides which event source feeds the pin. Either way the
    // messages arrive in `onMessagePositionSensor`.
    const bool tracked = korvex::world().getDeviceManagerPtr()->getDevicePtrByType("OptiTrack");
    korvex::world().getEventDispatcherPtr()->insertEventInterconnection(
        tracked ? "De|0#" + positionPin.getName() : "Wr#Ab|navigation::KMTracker#PositionRight",
        positionPin.getAddress());
    Utils::switchGUILayout(getLayoutName());
}

void Ctrl_PerlinLines::turnOff() {
    Controller::turnOff();
    // Placed magnets and targets are kept, and `update` goes on moving the targets with the hand.
    for (PerlinLines* each : lines())
        each->handMagnet.reset();
}

void Ctrl_PerlinLines::switchTools(int toolType) {
    const int before = currentTool->getType();
    Controller::switchTools(toolType);
    // Choosing the current tool again changes nothing, so magnets and targets survive it. The type
    // is compared after the base call, which decides what the current tool is.
    if (currentTool->getType() == before)
        return;
    for (PerlinLines* each : lines()) {
        each->bundle.steering.target.reset();
        each->bundle.steering.placedMagnet.reset();
        each->handMagnet.reset();
    }
}

void Ctrl_PerlinLines::activateTool() {
    switch (currentTool->getType()) {
    case ToolType::PLNest:
        createPerlinLines(linesInNest, hand());
        break;
    case ToolType::Magnet:
        for (PerlinLines* each : lines()) {
            each->setMagnet(hand(), magnetRadius);
            // The placed magnet keeps this position, while the one set in the line before is moved
            // along by `update`.
            each->bundle.steering.placedMagnet = hand();
        }
        break;
    case ToolType::PLController:
        // Gives each bundle the target that `update` then moves with the hand.
        for (PerlinLines* each : lines())
            each->setTarget(hand());
        break;
    }
}

void Ctrl_PerlinLines::createPerlinLines(int lineCount, const osg::Vec3f& start) {
    PerlinLines* created = addPoA(new PerlinLines(lineCount, start));
    // The settings are in place before the bundle becomes active. This is a copy, so later slider
    // changes reach the bundle through `setLines`.
    created->bundle.requested = settings;
    created->setState(PoA::Active);
}

void Ctrl_PerlinLines::scatterBundles() {
    for (int i = 0; i < scatteredBundles; ++i) {
        osg::Vec3f start;
        // The loop fixes the order of the draws, z before y before x; as arguments of one call
        // their order would be unspecified.
        for (const int axis : {2, 1, 0})
            start[axis] = static_cast<float>(randomBetween(-scatterReach, scatterReach));
        // The cast cuts off the fraction: a draw of 14.7 gives 14 lines.
        createPerlinLines(static_cast<int>(randomBetween(fewestScatteredLines, mostScatteredLines)), start);
    }
}

void Ctrl_PerlinLines::guiItemClicked(const std::string& id) {
    if (id == "start") {
        scatterBundles();
    } else if (id == "start/pause") {
        for (PerlinLines* each : lines())
            each->GUIItemClicked(id);
    } else if (id == "bounding") {
        toggleBounding();
    } else if (id == "boundingVisible") {
        // Each bundle flips its own flag, so bundles that differ before the click still differ
        // after it.
        for (PerlinLines* each : lines())
            each->drawBox = !each->drawBox;
    } else if (const auto tool = toolItems.find(id); tool != toolItems.end()) {
        switchTools(tool->second);
    }
}

void Ctrl_PerlinLines::toggleBounding() {
    boundingOn = !boundingOn;
    // Switching on also hands out the stored edge, which bundles created since the last time do
    // not have yet. Switching off leaves the edge in the bundles and just ends the steering and
    // the drawing.
    if (boundingOn)
        confine(boxSize);
    for (PerlinLines* each : lines()) {
        each->bundle.steering.boxSteering = boundingOn;
        each->drawBox = boundingOn;
    }
}

void Ctrl_PerlinLines::confine(float edge) {
    for (PerlinLines* each : lines()) {
        each->bundle.steering.boxSteering = true;
        each->bundle.steering.boxSize = edge;
        // All bundles get the same edge, so the box of the first stands for all.
        each->boxVisible = each == poas.front();
    }
}

void Ctrl_PerlinLines::guiSliderChanged(const std::string& id, float value) {
    // The magnet and the box have fields of their own in this class; what is left belongs to the
    // line settings.
    const PerlinSlider slider = perlinSliderOf(id);
    if (slider == PerlinSlider::Magnet) {
        setMagnetRadius(value);
    } else if (slider == PerlinSlider::Box) {
        confine(value);
        if (poas.size() > 1)
            boxSize = value;
    } else {
        setLines(slider, value);
    }
}

void Ctrl_PerlinLines::setMagnetRadius(float radius) {
    for (PerlinLines* each : lines()) {
        magnetRadius = radius;
        each->setMagnet(hand(), radius);
    }
}

void Ctrl_PerlinLines::setLines(PerlinSlider slider, float value) {
    // Comes first, because the colour branch below copies from the updated settings.
    settings.set(slider, value);
    const bool isColour = slider == PerlinSlider::Red || slider == PerlinSlider::Green || slider == PerlinSlider::Blue;
    for (PerlinLines* each : lines()) {
        if (isColour)
            each->bundle.requested.colour = settings.colour;
        else
            each->bundle.requested.set(slider, value);
    }
}

void Ctrl_PerlinLines::createMenuStructure(korvexUtils::Menu&) {
    printErrorLine("Ctrl_PerlinLines::createMenuStructure - reimplement!");
}

void Ctrl_PerlinLines::switchGUIVisibility() {
    printErrorLine("Not implemented, yet.");
}

// Adds no bundle, so the objects in a file leave the list as it is.
void Ctrl_PerlinLines::load(const korvex::DOMNode*, const std::vector<korvex::DOMNode*>&) {
    korvex::logger.print(korvex::Logger::Notice, "Loading PerlinLiness is not supported yet");
}

void Ctrl_PerlinLines::save(korvex::DOMNode*) {
    korvex::logger.print(korvex::Logger::Notice, "Saving PerlinLiness not supported yet...");
}

} // namespace APQUENVARA
