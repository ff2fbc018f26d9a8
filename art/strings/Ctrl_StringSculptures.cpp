/*
 * Runs the sculpture from frame to frame and keeps hoops, hooks, sectors and the shared
 * PhysXManager in agreement. postInitialize connects the singletons and the tools. From then on
 * tools report changes through notify, while update takes in the simulation's results, removes
 * what was marked for removal, moves the hoops and starts the next step. Moving or removing a hoop
 * ends in updateScene, because the strings depend on where the hoops are.
 */
#include "strings/Ctrl_StringSculptures.h"

#include "strings/HookList.h"
#include "strings/Painted.h"
#include "strings/PhysXManager.h"

#include <korvex/ReaderWriter.h>

namespace APQUENVARA {

using korvex::ReaderWriter::getDoubleValue;

Ctrl_StringSculptures::Ctrl_StringSculptures() : Controller(ControllerType::StringSculptures) {}

Ctrl_StringSculptures::~Ctrl_StringSculptures() {
    // One that was never set up has no part in what the plug-in shares.
    if (!owner)
        return;
    // These singletons outlive the controller, so they are put back to their initial state for the
    // next one.
    PhysXManager::getInstance().release();
    PhysXManager::getInstance().parameters = {};
    HookList::getInstance() = {};
    SectorManager::getInstance() = {};
}

bool Ctrl_StringSculptures::loadXMLParameters(korvex::DOMNode* parameters) {
    // Here and below the current value is passed as the fallback, so an entry that is absent
    // changes nothing.
    setLineCount(getDoubleValue(parameters, "LineCount", lineCount));
    setLineWidth(std::trunc(getDoubleValue(parameters, "LineWidth", lineWidth)));
    PhysXManager::Parameters& physical = PhysXManager::getInstance().parameters;
    physical.density = getDoubleValue(parameters, "HoopDensity", physical.density);
    physical.approximation = getDoubleValue(parameters, "PhysXAproximation", physical.approximation);
    physical.springiness = getDoubleValue(parameters, "Springiness", physical.springiness);
    physical.damper = getDoubleValue(parameters, "SpringinessDamper", physical.damper);
    return true;
}

void Ctrl_StringSculptures::postInitialize() {
    Controller::postInitialize();
    PhysXManager::getInstance().reset();
    HookList::getInstance().setOwner(owner);
    owner->addChild(patternsGeode);

    for (const char* name : {"ToolTongs", "ToolEraser", "ToolRotation", "ToolSelector", "ToolBrush", "ToolHook"})
        addTool(name)->Observable::addObserver(this);
    initializeTools();
}

void Ctrl_StringSculptures::update() {
    PhysXManager& physx = PhysXManager::getInstance();
    // PhysX does not let bodies be changed while it computes a step, so removals and new poses
    // fall between fetchResults and simulate.
    physx.fetchResults();
    // getHoops returns a separate list, so removing a hoop from `poas` does not upset the loop.
    for (Hoop* hoop : getHoops())
        removeHoopIfDeleted(*hoop);
    removeDeletedHooks();
    // A hoop that is being painted has no outline yet to make its body of, so the sculpture stands still meanwhile.
    if (physx.isSimulating() && !isPainting()) {
        updatePoAs();
        updateScene();
    }
    physx.simulate();
}

bool Ctrl_StringSculptures::isPainting() const {
    return currentTool->getType() == ToolType::Brush && currentTool->isActive();
}

void Ctrl_StringSculptures::notify(korvexUtils::Observable*, void* data) {
    // `data` must have been converted from a PoA*, not a Hoop*, for the cast back to be valid;
    // null is allowed. Without the new pose for its body, a running simulation would pull the
    // moved hoop back.
    if (auto* hoop = dynamic_cast<Hoop*>(static_cast<PoA*>(data)))
        hoop->updateActorPose();
    updateScene();
}

Hoop& Ctrl_StringSculptures::addHoop(osg::ref_ptr<HoopShape> shape) {
    Hoop* hoop = addPoA(new Hoop(*this, std::move(shape)));
    hoop->setColor(hoopColor);
    hoop->dressFor(currentTool->getType());
    poaStates[hoop] = {};
    return *hoop;
}

std::vector<Hoop*> Ctrl_StringSculptures::getHoops() const {
    std::vector<Hoop*> hoops;
    // The static_cast relies on `poas` holding nothing but hoops.
    for (const osg::ref_ptr<PoA>& object : poas)
        hoops.push_back(static_cast<Hoop*>(object.get()));
    return hoops;
}

void Ctrl_StringSculptures::removeHoopIfDeleted(Hoop& hoop) {
    if (hoop.getState() != PoA::MarkedForRemoval)
        return;
    hoop.releaseActor();
    SectorManager::getInstance().removeSectorsOfHoop(hoop);
    // HookList and poaStates find the hoop by its address, so both are cleared before removePoA,
    // which may destroy it.
    HookList::getInstance().removeHooksOf(hoop);
    poaStates.erase(&hoop);
    removePoA(&hoop);
    updateScene();
}

void Ctrl_StringSculptures::removeDeletedHooks() {
    HookList& list = HookList::getInstance();
    // During a simulation the mark is taken back instead, so the hook stays and has to be deleted
    // again afterwards.
    if (!PhysXManager::getInstance().isSimulating())
        return list.removeMarked();
    // Each is a joint of the running simulation.
    for (const osg::ref_ptr<HookObject>& hook : list.getHooks())
        if (hook->getState() == PoA::MarkedForRemoval)
            hook->setState(PoA::Idle);
}

void Ctrl_StringSculptures::removeAllPoAs() {
    endAction();
    // Comes before the clearing, as putting the hoops back needs both them and poaStates.
    stopSimulation();
    HookList::getInstance().removeAll();
    SectorManager::getInstance().clear();
    poaStates.clear();
    removeAll();
    updateScene();
}

void Ctrl_StringSculptures::turnOn() {
    activateMode();
    Controller::turnOn();
}

void Ctrl_StringSculptures::activateTool() {
    if (currentTool->getType() == ToolType::Brush) {
        const osg::ref_ptr shape = new Painted;
        Hoop& hoop = addHoop(shape);
        // The hoop has to exist by now, since the shape is given that hoop's positions.
        shape->setPoints(hoop.getPositions());
        currentTool->setEditedObject(&hoop);
    }
    Controller::activateTool();
}

void Ctrl_StringSculptures::switchTools(int toolType) {
    // Comes first, so that currentTool is already the new tool when the hoops are dressed for it.
    Controller::switchTools(toolType);
    for (Hoop* hoop : getHoops())
        hoop->dressFor(currentTool->getType());
}

} // namespace APQUENVARA
