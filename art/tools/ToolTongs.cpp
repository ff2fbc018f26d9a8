/*
 * Carries a piece rigidly with the hand. The press records the poses of the area, the hand and the
 * piece; each update works out the piece's pose from that record and the present hand. Nothing is
 * added up from frame to frame, so rounding errors do not grow during a long hold.
 */
#include "tools/ToolTongs.h"

#include "core/Diagnostics.h"

namespace APQUENVARA {

ToolTongs::ToolTongs() : QVTool({"ToolTongs", ToolType::Tongs, "Tongs.3ds"}) {}

void ToolTongs::activate() {
    const auto hand = requestOwnHand("ToolTongs::activate - request not answered correctly!");
    if (!hand)
        return;
    // A miss leaves null here and begins no hold, which update() needs, as it uses editedObject
    // unchecked.
    editedObject = findPointedPiece();
    if (!editedObject)
        return;
    const AreaPose area = getAreaPose();
    grab = {area, area.toLocal(*hand), {editedObject->getPosition(), editedObject->getOrientation()}};
    beginHold();
}

void ToolTongs::update() {
    const auto hand = requestHand("ToolTongs::update - request not answered correctly!");
    if (!hand)
        return;
    // Both hand poses are taken relative to the area as it was at the press, so their difference
    // is the hand's own movement.
    const Pose pose = carried(grab.object, grab.hand, grab.area.toLocal(*hand));
    editedObject->setPosition(pose.position);
    editedObject->setRotation(pose.orientation);
    notifyObservers(editedObject.get());
}

void ToolTongs::turnOn() {
    QVTool::turnOn();
    setPointingHighlight(true);
}

PoA* ToolTongs::findPointedPiece() {
    const korvex::ObjectID id = requestSelectedId();
    if (id == 0)
        printLine("Tongs tool - no object to manipulate.");
    korvex::EnvironmentObject* object = findObject(id, "ToolTongs::activate() - Some bad error in KORVEX!");
    PoA* piece = PoA::nearestAbove(object);
    // This message is for an object that has no PoA above it. If no object was found at all, null
    // is returned without it.
    if (object && !piece)
        printErrorLine("Tongs tool - You can manipulate only with PoA objects...");
    return piece;
}

} // namespace APQUENVARA
