/*
 * Turns the piece picked at the press about the chosen axis, by the hand's motion along the area's
 * x. The menu sets that axis and marks the one in use.
 */
#include "tools/ToolRotation.h"

namespace APQUENVARA {
namespace {

const struct {
    const char* id;
    std::string caption;
    osg::Vec3f direction; ///< Also its colour: x is red, y green, z blue.
} axes[] = {{"axisx", "Axis X", {1, 0, 0}}, {"axisy", "Axis Y", {0, 1, 0}}, {"axisz", "Axis Z", {0, 0, 1}}};

} // namespace

ToolRotation::ToolRotation() : SculptureTool({"ToolRotation", ToolType::Rotation, "Rotation.3ds"}) {}

void ToolRotation::activate() {
    editedObject = getSelectedPoA();
    if (!editedObject)
        return;
    lastCursorPosition = getCursorPosition();
    beginHold();
}

void ToolRotation::update() {
    const std::optional<osg::Vec3f> hand = getCursorPosition();
    if (!hand)
        return;
    // One unit along x is one radian, so a move from 0.2 to 0.5 turns the piece by 0.3. If the
    // press got no hand position, the first one known gives an angle of zero and becomes the
    // start.
    const double angle = hand->x() - std::exchange(lastCursorPosition, hand).value_or(*hand).x();
    editedObject->setRotation(osg::Quat(angle, axis) * editedObject->getOrientation());
    notifyObservers(editedObject.get());
}

void ToolRotation::fillMenu(korvexUtils::Menu& menu) {
    for (const auto& each : axes)
        menu.addItem(each.id, each.caption + (each.direction == axis ? " [ x ]" : " [  ]"), {each.direction, 1});
}

void ToolRotation::guiItemClicked(const std::string& id) {
    for (const auto& each : axes)
        if (id == each.id)
            axis = each.direction;
}

} // namespace APQUENVARA
