/*
 * Starts the environment up and switches between techniques. Loading the parameters creates the
 * listed controllers, hands each one to the art area and picks the current one; postInitialize
 * then connects the pins and enters the scheduler. Later, SwitchContext turns one controller off
 * and another on. The host owns the controllers, and the list here holds plain pointers to them in
 * the order of the scene definition.
 */
#include "core/QVEnvironment.h"

#include "core/ArtWorkFolder.h"
#include "core/Diagnostics.h"

#include <korvex/Logger.h>
#include <korvex/ReaderWriter.h>
#include <korvex/World.h>

#include <ranges>

namespace APQUENVARA {

using namespace korvex::ReaderWriter;

namespace {

constexpr int defaultAutoSaveSeconds = 120;
constexpr double defaultAutoRotationSpeed = 0.25;
constexpr double defaultScaleStep = 0.01;

void setLoggerMask(const std::string& name) {
    // Some names share a mask: DEBUG lets through as much as ALL, and NORMAL as much as USER.
    static const std::map<std::string, unsigned> masks{
        {"LOGGER_OUTPUTTYPEMASK_ALL", ~0U},
        {"LOGGER_OUTPUTTYPEMASK_NONE", 0U},
        {"LOGGER_OUTPUTTYPEMASK_DEBUG", ~0U},
        {"LOGGER_OUTPUTTYPEMASK_NORMAL", korvex::Logger::userMask},
        {"LOGGER_OUTPUTTYPEMASK_USER", korvex::Logger::userMask},
    };
    printLine("Logger output mask will now be set to value: " + name);
    if (!masks.contains(name))
        printErrorLine("QVEnvironment - XML parameters: Not supported output mask, switched to ...USER");
    korvex::logger.setAllowedOutput(masks.contains(name) ? masks.at(name) : korvex::Logger::userMask);
}

void stopHost(const std::string& reason) {
    printErrorLine(reason);
    printErrorLine("Exiting KORVEX");
    korvex::world().stop(EXIT_FAILURE);
}

} // namespace

QVEnvironment* QVEnvironment::instance = nullptr;

QVEnvironment::QVEnvironment() : Ability("QVEnvironment") {
    printLine("QVEnvironment::QVEnvironment()");
    // Tools and pieces of art copy this pointer when they are constructed, so the environment must
    // exist before them.
    instance = this;
}

QVEnvironment::~QVEnvironment() {
    printLine("QVEnvironment::~QVEnvironment()");
    // Releases the selected pieces while the environment is still whole. Their highlights are not
    // touched.
    selections = {};
    // A later environment may have put itself here, and its entry must stay.
    if (instance == this)
        instance = nullptr;
    printLine("OK ~QVEnvironment()");
}

bool QVEnvironment::initialize(korvex::DOMNode* parameters) {
    if (!getOwner())
        printError("QVEnvironment::initialize", "The environment must be an ability of the art-area object.");
    return getOwner() && Ability::initialize(parameters);
}

void QVEnvironment::preInitialize() {
    // addController hangs abilities on artArea, so this has to run before loadXMLParameters.
    artArea = getOwner();
    startTick = korvex::Timer::instance()->tick();
    lastTick = startTick;
    restartArtTime();
}

bool QVEnvironment::loadXMLParameters(korvex::DOMNode* parameters) {
    // Comes first, so that the mask already applies to what the controllers log while they load.
    setLoggerMask(getStringValue(parameters, "OutputTypeMask", "LOGGER_OUTPUTTYPEMASK_USER"));

    const korvex::DOMNode* list = findNodeByName(parameters, "Controllers");
    if (!list) {
        stopHost("Loading failed - Controllers node missing. ");
        return false;
    }
    // A controller that cannot be created is reported by addController and left out; the others
    // still load.
    for (const korvex::DOMNode* element : childElements(list, "Controller"))
        addController(getStringValue(element, "Name"), findNodeByName(element, "Parameters"));
    if (controllers.empty())
        stopHost("No _controllers defined in Quenvara ability parameters.");

    // With an empty list this yields null, and postInitialize relies on that to leave out the pins
    // and the scheduling.
    currentController = findLastController(Controller::getTypeByName(getStringValue(list, "DefaultController")));
    if (controllers.empty()) {
        printErrorLine("Loading Controllers failed. Exiting KORVEX");
        return true;
    }
    if (!currentController) {
        // The first controller in the scene definition stands in for a default that is missing or
        // unknown.
        currentController = controllers.front();
        printErrorLine("Default controller was not found. " + currentController->getAbilityName() +
                       " was set as default.");
    }

    autoSavePeriod = getIntValue(parameters, "AutoSaveInSeconds", defaultAutoSaveSeconds);
    autoRotationSpeed = getDoubleValue(parameters, "AutoRotationDefaultAngle", defaultAutoRotationSpeed);
    scaleStep = getDoubleValue(parameters, "QVAScaleStep", defaultScaleStep);
    return true;
}

void QVEnvironment::postInitialize() {
    // Every frame and every pin leads to the current controller, so without one there are neither.
    if (!currentController)
        return;
    createInputPins();
    korvex::world().getSchedulerPtr()->addEntity(this);

    // A folder that cannot be made is reported by the save that needs it.
    std::error_code ignored;
    for (const std::string& folder : {autoSaveFolder, userDataFolder})
        std::filesystem::create_directories(folder, ignored);
    resetQVArea();
    printLine("Quenvara Ability: Environment loaded successfully.");
}

korvex::DOMNode* QVEnvironment::saveXMLParameters(korvex::DOMDocument* document) {
    return createElement(document, "Parameters");
}

bool QVEnvironment::addController(const std::string& name, korvex::DOMNode* parameters) {
    printLine("Initialization of controller: '" + name + "'");
    // Looked at before the world takes it in, since it would keep an ability of another kind for good.
    std::unique_ptr<korvex::Ability> ability;
    // An ability of this class's own name is not even created, since its constructor would
    // overwrite instance.
    if (name != getAbilityName())
        ability = korvex::world().getPluginManagerPtr()->getAbilityInstance(APQUENVARA::pluginName, name);
    auto* controller = dynamic_cast<Controller*>(ability.get());
    if (!controller) {
        printError("QVEnvironment::addController", "Unable to create ability: '" + name + "'. Initialization failed!");
        return false;
    }
    // The move passes on ownership but leaves the object where it is, so the plain pointer in
    // controller stays valid. The controller is initialized only once the art area has it.
    artArea->addAbility(std::move(ability));
    controllers.push_back(controller);
    controller->initializeController(this, parameters);
    printLine("Initialization successful.");
    return true;
}

void QVEnvironment::SwitchContext(int type) {
    // Choosing the current type again skips switchOff but still reaches switchOnCurrentController,
    // which brings the author's panel back from the audience mode.
    if (currentController->getType() == type) {
        korvex::logger.debugLog("This context is already chosen.");
    } else if (Controller* found = findLastController(type)) {
        // Done only once the new controller is found, so an unknown type leaves the current
        // technique running.
        currentController->switchOff();
        currentController = found;
    } else {
        printErrorLine("QVEnvironment::SwitchContext() - Controller of type: '" + std::to_string(type) +
                       "' not found!");
        return;
    }
    switchOnCurrentController();
}

void QVEnvironment::switchOnCurrentController() {
    // The technique puts its author's panel up, in place of the audience's.
    audienceMode = false;
    currentController->switchOn();
}

// Takes the first controller of the type, while findLastController takes the last. With types 1,
// 4, 1 in the list, a search for 1 gives the first entry here and the third there.
Controller* QVEnvironment::getControllerByType(int type) const {
    for (Controller* controller : controllers)
        if (controller->getType() == type)
            return controller;
    printErrorLine("Controller with type: '" + std::to_string(type) + "' was not found.");
    return nullptr;
}

// Prints nothing on a miss, so that its callers can word the error themselves or fall back.
Controller* QVEnvironment::findLastController(int type) const {
    for (Controller* controller : controllers | std::views::reverse)
        if (controller->getType() == type)
            return controller;
    return nullptr;
}

} // namespace APQUENVARA
