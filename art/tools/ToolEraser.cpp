/*
 * On a press, gives the pointed-at PoA the state MarkedForRemoval; nothing is deleted here.
 */
#include "tools/ToolEraser.h"

#include "core/Diagnostics.h"

namespace APQUENVARA {

ToolEraser::ToolEraser() : QVTool({"ToolEraser", ToolType::Eraser, "Eraser.3ds"}) {}

ToolEraser::~ToolEraser() {
    printLine("ToolEraser::~ToolEraser()");
}

void ToolEraser::activate() {
    // The position is of no use, but a hand that nobody knows erases nothing.
    if (!sensorPositionPin.request({sensorIndex})) {
        printErrorLine("ToolEraser::activate - request not answered correctly!");
        return;
    }
    korvex::EnvironmentObject* object =
        findObject(requestSelectedId(), "ToolEraser::activate() - Some bad error in KORVEX!");
    // The cast fails for a null object as well as for another type, so the next branch tests the
    // object itself: only a real object of the wrong type gets the error line.
    if (auto* piece = dynamic_cast<PoA*>(object)) {
        active = true;
        piece->setState(PoA::MarkedForRemoval);
    } else if (object) {
        printErrorLine("You can delete only PoA objects...");
    }
}

void ToolEraser::turnOn() {
    QVTool::turnOn();
    setPointingHighlight(true);
}

} // namespace APQUENVARA
