/*
 * Keeps track of the piece of art each hand points at, and highlights it. For each enabled entry
 * of selections, updateSelections asks a request pin for the object id under that hand, and
 * selectObject moves the highlight when the id differs from the last one. Both entries can hold
 * the same piece, so dropSelection looks at the two of them before it turns a highlight off.
 */
#include "core/Diagnostics.h"
#include "core/QVEnvironment.h"

#include <korvex/World.h>

#include <utility>

namespace APQUENVARA {

void QVEnvironment::setSensor0SelectionOn(bool on) {
    selections[0].enabled = on;
    // updateSelections skips a disabled entry, so its highlight has to go here or it would stay
    // on.
    if (!on)
        dropSelection(selections[0]);
}

void QVEnvironment::updateSelections() {
    // Both selections stay frozen while a menu is open or a button is held, so the piece being
    // worked on does not change when the hand moves off it.
    if (openMenu != OpenMenu::None || isButtonHeld())
        return;
    for (const int pointer : {0, 1}) {
        Selection& selection = selections[static_cast<std::size_t>(pointer)];
        if (!selection.enabled)
            continue;
        if (const korvex::ObjectID id = checkSelectedObject(pointer); id != selection.lastId)
            selectObject(selection, id);
    }
}

korvex::ObjectID QVEnvironment::checkSelectedObject(int pointer) {
    if (const auto reply = selectedObjectPin.request({pointer}))
        return reply->getValue();
    printError("QVEnvironment::checkSelectedObject", "answer for request 'SelectedObjectID' not received.");
    return 0;
}

void QVEnvironment::selectObject(Selection& selection, korvex::ObjectID id) {
    dropSelection(selection);
    // Set after dropSelection, which zeroes it, and even when no object is found, so an unknown id
    // is reported once and not at every update.
    selection.lastId = id;
    korvex::EnvironmentObject* object = korvex::world().getScenePtr()->getEnvironmentObject(id);
    if (!object && id != 0)
        printError("QVEnvironment::selectObject", "object with ID:" + std::to_string(id) + " was not founded.");
    // A part with an id of its own, like a sculpture's face plane, stands for the piece that it belongs to.
    selection.object = PoA::nearestAbove(object);
    if (selection.object)
        selection.object->setHighlighting(true);
}

void QVEnvironment::dropSelection(Selection& selection) {
    selection.lastId = 0;
    // Emptied before the comparison below, which would otherwise find the piece in its own entry.
    // The local reference keeps it alive until the highlight is off.
    const osg::ref_ptr<PoA> dropped = std::exchange(selection.object, nullptr);
    // The other hand may still point at it.
    if (dropped && dropped != selections[0].object && dropped != selections[1].object)
        dropped->setHighlighting(false);
}

PoA* QVEnvironment::getMenuObject() const {
    PoA* object = selections[1].object.get();
    const bool isInWork = object && object->getNumParents() > 0 && object->getState() != PoA::MarkedForRemoval;
    return isInWork ? object : nullptr;
}

} // namespace APQUENVARA
