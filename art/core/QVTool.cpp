/*
 * Holds what tools have in common: a cursor model, the requests for hand and selection, and the
 * hold during which a tool is updated by the scheduler. initialize makes the cursor hidden, and
 * turnOn and turnOff show and hide it. beginHold enters the scheduler and deactivate leaves it.
 * The request helpers print the caller's error line on failure and return an empty value, 0 or
 * null.
 */
#include "core/QVTool.h"

#include "core/Diagnostics.h"
#include "core/QVEnvironment.h"
#include "core/Utils.h"

#include <gui/Controller.h>
#include <korvex/World.h>

#include <utility>

namespace APQUENVARA {

QVTool::QVTool(const ToolKind& kind)
    : Ability(kind.name), environment(QVEnvironment::instance), type(kind.type), cursorModel(kind.cursorModel) {
    setPluginName(APQUENVARA::pluginName);
    // The tool is still constructed without an environment, so later uses of the pointer have to
    // test it.
    if (!environment)
        for (const std::string& line : kind.withoutEnvironment)
            printErrorLine(line);
}

bool QVTool::initialize(korvex::DOMNode*) {
    baseObject = getOwner();
    // Only the first sensor's tool gets a cursor; for the others cursor stays null, hence the
    // tests in turnOn and turnOff.
    if (sensorIndex == 0)
        createCursor(korvex::world().getScenePtr()->getEnvironmentObject(CursorParentObjectID),
                     "data/Quenvara/Models/Cursors/" + cursorModel);
    return true;
}

void QVTool::deactivate() {
    active = false;
    // The exchange makes a repeated call harmless: only a tool that was holding leaves the
    // scheduler and lets go of its edited object.
    if (std::exchange(holding, false)) {
        setScheduled(false);
        editedObject = nullptr;
    }
}

void QVTool::turnOn() {
    if (cursor)
        cursor->show();
    if (APGUI::GUI_Controller* gui = Utils::findGUIController())
        gui->setCurrentTool(getAbilityName());
}

void QVTool::turnOff() {
    if (cursor)
        cursor->hide();
}

void QVTool::createCursor(korvex::EnvironmentObject* parent, const std::string& modelPath) {
    cursor = new korvex::EnvironmentObject;
    cursor->loadGeometry(modelPath);
    cursor->hide();
    // Keeps the cursor itself from being picked as the object the hand points at.
    cursor->setAttribute("SELECTABLE", 0);
    if (parent)
        parent->addEOChild(cursor.get());
}

std::optional<korvex::MessageSensorTransformation> QVTool::requestHand(const std::string& errorLine) {
    const auto hand = sensorTransformationPin.request({sensorIndex});
    if (!hand)
        printErrorLine(errorLine);
    return hand;
}

std::optional<korvex::MessageSensorTransformation> QVTool::requestOwnHand(const std::string& errorLine) {
    const auto hand = requestHand(errorLine);
    // A missing reply was already reported by requestHand, so it is passed on quietly. A reply
    // about another sensor is reported below and counts as none.
    if (!hand || hand->sensor == sensorIndex)
        return hand;
    printErrorLine(errorLine);
    return std::nullopt;
}

korvex::ObjectID QVTool::requestSelectedId(const std::string& errorLine) {
    const auto reply = selectedObjectPin.request({sensorIndex});
    if (!reply && !errorLine.empty())
        printErrorLine(errorLine);
    // A failed request and a hand that points at nothing both give 0; only the failure prints a
    // line, and only if the caller passed one.
    return reply ? reply->getValue() : 0;
}

korvex::EnvironmentObject* QVTool::findObject(korvex::ObjectID id, const std::string& errorLine) {
    korvex::EnvironmentObject* object = korvex::world().getScenePtr()->getEnvironmentObject(id);
    // Id 0 stands for no object, so finding nothing under it is no error.
    if (!object && id != 0)
        printErrorLine(errorLine);
    return object;
}

// Each hold is ended by deactivate, which relies on holding to know that the tool is scheduled.
void QVTool::beginHold() {
    active = true;
    holding = true;
    setScheduled(true);
}

void QVTool::setScheduled(bool scheduled) {
    korvex::Scheduler& scheduler = *korvex::world().getSchedulerPtr();
    if (scheduled)
        scheduler.addEntity(this);
    else
        scheduler.removeEntity(this);
}

void QVTool::setPointingHighlight(bool on) {
    if (environment)
        environment->setSensor0SelectionOn(on);
}

QVTool* createTool(const std::string& toolName, korvex::EnvironmentObject* owner) {
    // The cast gives null when the world creates nothing or the ability is no QVTool, so the
    // result needs a test before use.
    return dynamic_cast<QVTool*>(korvex::world().createAbility(pluginName, toolName, owner));
}

} // namespace APQUENVARA
