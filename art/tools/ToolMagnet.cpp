/*
 * Drags control points across the face with a round disc. The press gathers the points under the
 * disc, and handAt then shifts them by the spot's motion since the frame before. The grab keeps
 * the component and its list revision, and a change in either ends the drag.
 */
#include "tools/ToolMagnet.h"

#include "core/Diagnostics.h"

#include <korvex/Logger.h>

#include <utility>

namespace APQUENVARA {
namespace {

constexpr double startingSize = 0.5;
constexpr double sliderUnitsPerSize = 4;
constexpr float leastMotion = 0.0001f;

MenuTexts menuTexts() {
    const std::string method = "ToolMagnet::createMenuAbilities";
    return {errorText(method, "initialization of Menu ability failed."),
            {errorText(method, "GUI Controller ability doesn't exist."),
             errorText(method, "  Wrong XML scene definition?")},
            errorText("ToolMagnet::turnOn", "GUI Controller not found!"),
            errorText("ToolMagnet::turnOff", "GUI Controller not found!")};
}

} // namespace

ToolMagnet::ToolMagnet()
    : FacePlaneTool(
          {"ToolMagnet",
           ToolType::Magnet,
           "Magnet.3ds",
           {errorText("ToolMagnet::ToolMagnet", "ToolMagnet::ToolMagnet() - not valid pointer to QV Environment!")}},
          menuTexts(), errorText("ToolMagnet::update", "Request not answered correctly!"), startingSize),
      size(startingSize) {}

// A change during a drag resizes the disc but not the grab, which is gathered only at the press.
void ToolMagnet::setSize(double value) {
    size = value;
    planeMarker->setRadius(size);
}

void ToolMagnet::activate() {
    if (!getComponent() || getComponent()->getControlPoints().empty()) {
        korvex::logger.noticeLog("There are no points to edit");
        return;
    }
    takeSculpture();
    // Taking the sculpture may have changed the layer, so the component is fetched and tested
    // again; the earlier test says nothing about this one.
    PS_Component* component = getComponent();
    if (!component) {
        korvex::logger.noticeLog("Sculpture pointer not valid.");
        return;
    }
    const auto hand = requestHand(errorText("ToolMagnet::activate", "Request not answered correctly!"));
    const auto spot = hand ? spotBehind(hand->position) : std::nullopt;
    if (!spot)
        return;

    // Starting from the spot of the press keeps the way the hand came before it out of the first
    // motion.
    lastPoint = *spot;
    grab = {component, component->getListRevision(), {}};
    // A point exactly on the rim is left out: with a size of 0.5, one at a distance of 0.5 stays
    // where it is.
    for (const auto& point : component->getControlPoints())
        if ((point->getPosition() - *spot).length() < size)
            grab.points.push_back(point);
    active = !grab.points.empty();
}

void ToolMagnet::deactivate() {
    active = false;
    grab = {};
}

void ToolMagnet::update() {
    if (planarMode)
        FacePlaneTool::update();
    else
        printError("ToolMagnet::update", "3D mode not implemented, yet");
}

void ToolMagnet::handAt(const osg::Vec3f& spot) {
    const osg::Vec3f motion = spot - std::exchange(lastPoint, spot);
    if (!active)
        return;
    // A press sets the active flag only with points gathered from a component, so the grab's
    // component is not null here. The revision shows that the list was changed, after which the
    // grabbed points may no longer belong to it.
    if (grab.component != getComponent() || grab.listRevision != grab.component->getListRevision()) {
        deactivate();
    } else if (motion.length() > leastMotion) {
        for (const auto& point : grab.points)
            point->setPosition(point->getPosition() + motion);
        grab.component->update();
    }
}

void ToolMagnet::fillMenu(korvexUtils::Menu& menu) {
    // The slider's 1 to 10 stands for radii of 0.25 to 2.5, and the starting size of 0.5 shows as
    // 2.
    menu.addSlider("size", "Size", 1, 10, size * sliderUnitsPerSize, false, MenuColour::ordinary);
}

void ToolMagnet::menuSliderChanged(const std::string& id, float value) {
    if (id == "size")
        setSize(value / sliderUnitsPerSize);
}

} // namespace APQUENVARA
