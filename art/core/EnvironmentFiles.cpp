/*
 * Moves an artwork between the live environment and its XML file, and also imports recorded
 * scenes, adds templates and exports models. loadArtwork and importScene read the file and find
 * what they need in it before they call clearArtwork, so that a file they turn down leaves the
 * present work alone. loadArtwork then restores the time, the technique and the area's pose before
 * the controllers' objects. saveArtwork writes the element names that loadArtwork looks up, so the
 * two have to change together.
 */
#include "core/ArtWorkFolder.h"
#include "core/Diagnostics.h"
#include "core/QVEnvironment.h"
#include "core/StrokeImporter.h"

#include <korvex/Logger.h>
#include <korvex/ReaderWriter.h>
#include <modelexport/Export.h>

#include <algorithm>

namespace APQUENVARA {

using namespace korvex::ReaderWriter;
using korvex::DOMNode;
using korvex::logger;
using korvex::Logger;

namespace {

constexpr int quickSaveSlot = 1;
constexpr int testSceneBase = 100;
constexpr int testSceneCount = 4;

/// Nothing, after an error in the log, for a file that is missing or no XML. `doing` is "loading" or "importing".
std::optional<korvex::XmlDocument> readDocument(const std::string& path, const char* doing, const std::string& notice) {
    // With an error code passed in, exists does not throw for a path it cannot examine: the result
    // is false, and the file counts as missing.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        logger.errorLog("Quenvara plug-in: ERROR in %s file: '%s'. File doesn't exists", doing, path.c_str());
        return std::nullopt;
    }
    logger.noticeLog("%s from file: %s ...", notice.c_str(), path.c_str());
    try {
        return korvex::XmlDocument::parseFile(path);
    } catch (const korvex::XmlError& fault) {
        logger.errorLog("Quenvara plug-in: ERROR in %s file: %s", doing, fault.what());
        return std::nullopt;
    }
}

/// `doing` is "Loading" or "Import".
const DOMNode* requireNode(const korvex::XmlDocument& document, const std::string& name, const std::string& doing) {
    const DOMNode* node = findNodeByName(document.root(), name);
    if (!node)
        logger.print(Logger::Error, "   " + doing + " failed - '" + name + "' node missing. ");
    return node;
}

AreaPose readAreaPose(const DOMNode* element) {
    AreaPose pose;
    pose.position = getVec3Value(element, "QVArea-Position");
    // The squared length of a quaternion such as (0, 0, 0, 0), or of one with a NaN in it, is not
    // a normal number; the pose then keeps its default rotation.
    if (const osg::Quat rotation = getQuatValue(element, "QVArea-Rotation"); std::isnormal(rotation.length2()))
        pose.rotation = rotation;

    const osg::Vec3f scale = getVec3Value(element, "QVArea-Scale");
    // One bad factor rejects all three: (2, 2, 0) leaves the default scale in place. A file
    // without the element gets the default too, but without the error line.
    if (std::ranges::all_of(scale._v, [](float factor) { return std::isnormal(factor); }))
        pose.scale = scale;
    else if (findNodeByName(element, "QVArea-Scale"))
        logger.errorLog("Quenvara: The file's QVArea-Scale is zero or not a number; using 1.");
    return pose;
}

/// Shows the pose that the file gives the art area, and gives it back as the pose at rest, from which the next grab or
/// scaling goes on.
AreaPose placeArea(const DOMNode* element, korvex::EnvironmentObject& artArea) {
    readAreaPose(element).applyTo(artArea);
    return AreaPose::of(artArea);
}

} // namespace

void QVEnvironment::clearArtwork() {
    // The controller in hand is switched off before its objects go, and stays off here: the
    // callers see to it that one is current and running again.
    currentController->switchOff();
    resetQVArea();
    // resetQVArea has already dropped every selection, so this comes after it.
    for (Controller* controller : controllers)
        controller->removeAllPoAs();
    recomputeSelectionsPin.request({0});
    // This also sets loadedArtTime to 0, so a caller that brings its own time must assign it after
    // clearArtwork.
    restartArtTime();
    printLine("Artwork time reseted.");
}

void QVEnvironment::saveArtwork(const std::string& directory, const std::string& fileName) {
    logger.noticeLog("Quenvara: Saving current state to file %s", fileName.c_str());
    try {
        const korvex::XmlDocument document("Quenvara");
        DOMNode* parameters = appendElement(document.root(), "QV-Parameters");
        appendElementAndDoubleValue(parameters, "ArtTime", getArtTime());
        appendElementAndStringValue(parameters, "DefaultContext", currentController->getAbilityName());
        // The pose is read from the node and not from `area`, which lags behind while a grab or a
        // scaling is under way. The file thus holds what is on show.
        appendElementAndVec3Value(parameters, "QVArea-Position", artArea->getPosition());
        appendElementAndQuatValue(parameters, "QVArea-Rotation", artArea->getOrientation());
        appendElementAndVec3Value(parameters, "QVArea-Scale", artArea->getScale());

        DOMNode* contexts = appendElement(document.root(), "Contexts");
        // A controller without objects gets no element, and loadControllers passes over a
        // controller whose element is absent.
        for (Controller* controller : controllers)
            if (!controller->getPoAs().empty())
                controller->save(appendElement(contexts, controller->getAbilityName()));

        // A folder that cannot be made shows in the failure of the write, with its reason.
        std::error_code ignored;
        for (const std::string& folder : {userDataFolder, directory})
            std::filesystem::create_directories(folder, ignored);
        // The two parts are joined as they are, so `directory` has to end in a separator.
        document.writeFile(directory + fileName);
        logger.noticeLog("Quenvara: Scene saved.");
    } catch (const korvex::XmlError& fault) {
        logger.print(Logger::Error, std::string("Quenvara: ERROR in saving file: ") + fault.what());
    }
}

void QVEnvironment::loadArtwork(const std::string& path) {
    const std::optional<korvex::XmlDocument> document = readDocument(path, "loading", "Loading artwork");
    // Each lookup runs only if the one before it succeeded, so the single test of `contexts`
    // covers the document and both nodes.
    const DOMNode* parameters = document ? requireNode(*document, "QV-Parameters", "Loading") : nullptr;
    const DOMNode* contexts = parameters ? requireNode(*document, "Contexts", "Loading") : nullptr;
    if (!contexts)
        return;

    clearArtwork();
    // getArtTime adds the seconds since clearArtwork restarted the clock: a file saved at 12.5
    // reads 15.5 three seconds later.
    loadedArtTime = getDoubleValue(parameters, "ArtTime", 0.0);
    SwitchContext(Controller::getTypeByName(getStringValue(parameters, "DefaultContext")));
    // clearArtwork switched the controller off, and the one that SwitchContext leaves current may
    // still be off.
    if (!currentController->isTurnedOn())
        switchOnCurrentController();
    area = placeArea(parameters, *artArea);
    loadControllers(contexts);
    logger.noticeLog("Quenvara Scene: '%s' loaded.", path.c_str());
}

void QVEnvironment::loadControllers(const DOMNode* contexts) {
    // The loop runs over the environment's controllers, not over the file's elements, so an
    // element that matches no controller's name is ignored.
    for (Controller* controller : controllers) {
        const DOMNode* element = findNodeByName(contexts, controller->getAbilityName());
        if (!element)
            continue;
        const std::vector<DOMNode*> objects = descendantElements(element, controller->getPoAElementName());
        const std::string head = std::string("Controller: '") + controller->getCaption() + "' ";
        printLine(head + "has " + std::to_string(objects.size()) + " children.");
        controller->load(element, objects);
        printLine(head + "loaded.");
    }
}

void QVEnvironment::onMessageQuickLoad(int which) {
    // 1 loads the quick save and 101 to 104 load TestScene1.xml to TestScene4.xml, so 103 gives
    // TestScene3.xml. Other numbers do nothing.
    if (which == quickSaveSlot)
        loadArtwork(userDataFolder + quickSaveName);
    else if (which > testSceneBase && which <= testSceneBase + testSceneCount)
        loadArtwork(userDataFolder + "TestScene" + std::to_string(which - testSceneBase) + ".xml");
}

void QVEnvironment::importScene(const std::string& path) {
    const std::optional<korvex::XmlDocument> document = readDocument(path, "importing", "Importing scene");
    const DOMNode* scene = document ? requireNode(*document, "Scene", "Import") : nullptr;
    if (!scene)
        return;
    // The cast gives null both for no controller and for one that cannot import strokes. It is
    // tested before clearArtwork, so the present work survives either case.
    auto* importer = dynamic_cast<StrokeImporter*>(findLastController(ControllerType::FreeHandPainting));
    if (!importer) {
        logger.print(Logger::Error, "QV Import - Controller not founded.");
        return;
    }

    clearArtwork();
    area = placeArea(scene, *artArea);
    // The count serves the printed line only; importStrokes is not given it.
    const int strokeCount = getIntValue(findNodeByName(document->root(), "StrokeCount"), "StrokeCount", -1);
    printLine("   ... importing " + std::to_string(strokeCount) + " brush strokes...");
    // What is painted next comes after the recording, as it comes after the saved time of a loaded work.
    loadedArtTime = importer->importStrokes(document->root());
    // The file names no technique here, so the one that was current before the import is switched
    // on again.
    switchOnCurrentController();
}

void QVEnvironment::loadTemplate(const std::string& path) {
    const osg::ref_ptr<korvex::EnvironmentObject> templateObject = new korvex::EnvironmentObject;
    templateObject->setAttribute("SELECTABLE", 0);
    if (templateObject->loadGeometry(path)) {
        // As a child of the art area, the template moves, turns and scales with it. After a failed
        // load nothing is attached, and the reference releases the object on return.
        artArea->addEOChild(templateObject.get());
        logger.print(Logger::Notice, "Template loaded.");
    } else {
        logger.print(Logger::Error, "Template can't be loaded from file: " + path);
    }
}

// `extension` comes without its dot. The name is otherwise fixed, so a second export to the same
// format goes to the same path.
void QVEnvironment::exportArtwork(const std::string& extension) {
    const std::string fileName = "QV-Scene." + extension;
    logger.print(Logger::Notice, "Exporting current scene to " + fileName);
    if (korvex::exportModel(*artArea, userDataFolder + fileName))
        logger.print(Logger::Notice, "...export done.");
    else
        logger.print(Logger::Error, "...export failed!");
}

} // namespace APQUENVARA
