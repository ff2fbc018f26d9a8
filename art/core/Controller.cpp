/*
 * Implements what the techniques share: a table of their names, a list of objects, and a list of
 * tools with one current tool. Two flags guard the tools: one says that the technique is on, the
 * other that a press is under way. Switching off, changing the tool and removing all objects each
 * end the action first, so the tool that took the press also gets the release. Objects marked for
 * removal stay in the list until the next update.
 */
#include "core/Controller.h"

#include "core/Diagnostics.h"

#include <korvex/ReaderWriter.h>
#include <korvex/World.h>

#include <algorithm>
#include <array>
#include <utility>

namespace APQUENVARA {

namespace {

struct Technique {
    const char* className;
    const char* caption;
    const char* poaElementName;
};

/// In the order of their types, which count from 1.
constexpr std::array<Technique, 6> techniques{{
    {"Ctrl_FreeHandPainting", "Free-hand Painting", "Brush-Stroke"},
    {"Ctrl_MotionVisualization", "Motion Visualization", "Brush-Stroke"},
    {"Ctrl_Attractor", "Chaotic Attractors", "Attractor"},
    {"Ctrl_PerlinLines", "Perlin Lines", "PerlinLines"},
    {"Ctrl_StringSculptures", "String Sculptures", "Hoop"},
    {"Ctrl_PolyhedraSculptures", "Polyhedra Sculptures", "PolyhedraSculpture"},
}};

const Technique& techniqueOf(int type) {
    // Types start at 1, so type 3 reads entry 2. Type 0 wraps to a huge index, and at() throws
    // std::out_of_range for it as for any other type outside the table.
    return techniques.at(static_cast<std::size_t>(type - 1));
}

} // namespace

// The base is built before the member, so its name has to come from the parameter and not from the
// field.
Controller::Controller(int controllerType) : Ability(techniqueOf(controllerType).className), type(controllerType) {}

int Controller::getTypeByName(const std::string& name) {
    for (int type = 1; type <= std::ssize(techniques); ++type)
        if (name == techniqueOf(type).className)
            return type;
    printErrorLine("Unknown type of controller: '" + name + "'");
    return -1;
}

int Controller::getType() const {
    return type;
}

const char* Controller::getCaption() const {
    return techniqueOf(type).caption;
}

const char* Controller::getPoAElementName() const {
    return techniqueOf(type).poaElementName;
}

void Controller::initializeController(QVEnvironment* creator, korvex::DOMNode* parameters) {
    environment = creator;
    initialize(parameters);
}

void Controller::postInitialize() {
    owner = getOwner();
    korvex::world().getSchedulerPtr()->addEntity(this);
}

void Controller::update() {
    const auto isMarked = [](const osg::ref_ptr<PoA>& object) { return object->getState() == PoA::MarkedForRemoval; };
    PoAList marked;
    // The marked objects are copied first because removePoA erases from the list, which must not
    // happen while it is being walked.
    std::ranges::copy_if(poas, std::back_inserter(marked), isMarked);
    for (const osg::ref_ptr<PoA>& object : marked)
        removePoA(object.get());
}

void Controller::switchOn() {
    turnedOn = true;
    turnOn();
}

void Controller::switchOff() {
    // The action ends while its tool is still on. This also runs for a technique that is not on,
    // where only turnOff is skipped.
    endAction();
    if (turnedOn)
        turnOff();
    turnedOn = false;
}

void Controller::beginAction() {
    if (acting)
        return;
    activateTool();
    acting = true;
}

void Controller::endAction() {
    // The flag is cleared before the tool is told, so a nested call, perhaps by way of
    // setCurrentTool, does not release twice.
    if (std::exchange(acting, false))
        deactivateTool();
}

void Controller::removeAllPoAs() {
    removeAll();
}

void Controller::setColour(const osg::Vec4f&) {
    throw std::runtime_error("The method or operation is not implemented.");
}

int Controller::getNextToolType() const {
    const auto found = std::ranges::find(tools, currentTool);
    // An empty list, or a current tool that is not in it, ends here, and the answer is the current
    // type or 0. Otherwise, with tools A, B and C, B follows A, and A follows C.
    if (found == tools.end()) {
        printError("Controller::getNextToolType", "This should not happen...");
        return currentTool ? currentTool->getType() : 0;
    }
    return (std::next(found) == tools.end() ? tools.front() : *std::next(found))->getType();
}

void Controller::switchTools(int toolType) {
    // Choosing the current type again leaves a running action undisturbed.
    if (currentTool && currentTool->getType() == toolType)
        return;
    const auto found = std::ranges::find(tools, toolType, &QVTool::getType);
    if (found == tools.end())
        printError("Controller::switchTools", "Unsupported tool type: " + std::to_string(toolType));
    else
        setCurrentTool(*found);
}

void Controller::activateTool() {
    if (currentTool)
        currentTool->activate();
}

void Controller::deactivateTool() {
    if (currentTool)
        currentTool->deactivate();
}

void Controller::turnOnTool() {
    if (currentTool)
        currentTool->turnOn();
}

void Controller::turnOffTool() {
    if (currentTool)
        currentTool->turnOff();
}

QVTool* Controller::addTool(const std::string& toolName) {
    QVTool* tool = createTool(toolName, getOwner());
    if (!tool)
        throw std::runtime_error("the tool " + toolName + " cannot be created");
    // Assigned directly, so the first tool is not turned on here; turnOn does that later.
    if (tools.empty())
        currentTool = tool;
    return tools.emplace_back(tool);
}

void Controller::initializeTools() {
    for (QVTool* tool : tools)
        tool->initialize(nullptr);
}

void Controller::setCurrentTool(QVTool* tool) {
    // The order matters: the old tool must be released and turned off while it is still the
    // current one, since these calls all go to currentTool. While the technique is off, only the
    // pointer changes.
    endAction();
    if (turnedOn)
        turnOffTool();
    currentTool = tool;
    if (turnedOn)
        turnOnTool();
}

void Controller::removePoA(PoA* object) {
    // Keeps the object alive until the end of the method, although the scene and the list both let
    // go of it on the way. The list may hold the very reference that the caller's pointer came
    // from.
    const osg::ref_ptr<PoA> held = object;
    held->setState(PoA::Idle);
    owner->removeEOChild(object);
    if (std::erase(poas, held) == 0) {
        printErrorLine("Trying to remove non-existing PoA!");
        printErrorLine("This should not happen - probably it is programmers error");
    }
}

void Controller::removeAll() {
    endAction();
    // The exchange empties the member before the loop starts, while the temporary list keeps each
    // object alive until the loop is over.
    for (const osg::ref_ptr<PoA>& object : std::exchange(poas, {})) {
        object->setState(PoA::Idle);
        owner->removeEOChild(object.get());
    }
}

void Controller::savePoAs(korvex::DOMNode* element) const {
    korvex::DOMNode* list = korvex::ReaderWriter::appendElement(element, "PoAs");
    // Elements follow the order of the list and all carry the technique's one element name.
    for (const osg::ref_ptr<PoA>& object : poas)
        object->save(korvex::ReaderWriter::appendElement(list, getPoAElementName()));
}

} // namespace APQUENVARA
