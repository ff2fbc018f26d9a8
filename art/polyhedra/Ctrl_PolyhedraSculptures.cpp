/*
 * Runs the technique around one current sculpture, which the menu creates or a file brings in.
 * Both ways end in adoptSculpture(), so that is where the current one changes. Clicks arrive in
 * guiItemClicked(), which creates a sculpture, switches tools or passes the click on to the
 * sculpture. Whatever needs a sculpture is refused with a message while there is none.
 */
#include "polyhedra/Ctrl_PolyhedraSculptures.h"

#include "core/Diagnostics.h"
#include "core/Utils.h"
#include "polyhedra/PolyhedronTypes.h"

#include <gui/Controller.h>
#include <korvex/Logger.h>
#include <korvex/ReaderWriter.h>

#include <map>

namespace APQUENVARA {
namespace {

/// The buttons of the tools that need a sculpture. This technique has no rotation tool, so that one is refused.
const std::map<std::string_view, int> editingTools{{"Tool_Brush", ToolType::PSBrush},
                                                   {"Tool_Magnet", ToolType::Magnet},
                                                   {"Tool_Knife", ToolType::Knife},
                                                   {"Tool_SymmetrySelector", ToolType::PSSelector},
                                                   {"Tool_Rotation", ToolType::Rotation}};

/// An error line that also shows in the window.
void tellUser(const std::string& method, const std::string& text) {
    korvex::logger.print(korvex::Logger::Error, errorText("Ctrl_PolyhedraSculptures::" + method, text));
}

} // namespace

bool Ctrl_PolyhedraSculptures::loadXMLParameters(korvex::DOMNode* parameters) {
    constexpr int usualSteps = 5;
    // Reaches a sculpture through its constructor, so a new value counts only for those made or
    // loaded afterwards.
    componentInterpolationSteps =
        korvex::ReaderWriter::getIntValue(parameters, "Component-Interpolation-Steps", usualSteps);
    return true;
}

void Ctrl_PolyhedraSculptures::postInitialize() {
    Controller::postInitialize();
    // The tongs come first because turnOff() goes back to the front of `tools`.
    for (const char* name : {"ToolTongs", "ToolPSSelector", "ToolKnife", "ToolPSBrush", "ToolMagnet"})
        addTool(name);
    initializeTools();
}

void Ctrl_PolyhedraSculptures::turnOn() {
    if (APGUI::GUI_Controller* gui = Utils::findGUIController())
        gui->switchLayout(getLayoutName());
    else
        printError("Ctrl_PolyhedraSculptures::turnOn", "There is problem with GUI controller");
    turnOnTool();
}

void Ctrl_PolyhedraSculptures::turnOff() {
    // Has to precede the change of `currentTool`, or the tool in use would be left on.
    turnOffTool();
    // Each visit to the technique starts with the tongs.
    currentTool = tools.front();
}

void Ctrl_PolyhedraSculptures::activateTool() {
    if (currentSculpture)
        Controller::activateTool();
    else
        tellUser("activateTool", "There is no sculpture to work with");
}

void Ctrl_PolyhedraSculptures::createSculpture(const std::string& polyhedronType) {
    adoptSculpture(new PolyhedraSculpture(polyhedronType, componentInterpolationSteps));
}

void Ctrl_PolyhedraSculptures::adoptSculpture(PolyhedraSculpture* sculpture) {
    // Takes the place of the former current sculpture: after a file with three of them, the tools
    // work on the third.
    currentSculpture = addPoA(sculpture);
    currentSculpture->postInitialize();
}

void Ctrl_PolyhedraSculptures::removeAllPoAs() {
    // Let go first, so that getSculpture() cannot hand out a sculpture that is being removed. The
    // tongs are the tool whose button works without one.
    currentSculpture = nullptr;
    removeAll();
    switchTools(ToolType::Tongs);
}

void Ctrl_PolyhedraSculptures::createMenuStructure(korvexUtils::Menu& menu) {
    korvexUtils::Menu& entries = menu.addMenu("", "");
    // Offered only while there is no sculpture, so the menu cannot make a second one beside it.
    if (!currentSculpture)
        addPolyhedronTypeItems(entries.addMenu("new-polyhedra-submenu", "Create new Sculpture ..."), "NewSculpture");
}

void Ctrl_PolyhedraSculptures::guiItemClicked(const std::string& id) {
    // An id such as "NewSculpture:X" splits into the command and the type X. An id with a colon
    // never reaches the branches below.
    if (const auto parts = splitString(id, ':'); parts.size() > 1) {
        if (parts[0] == "NewSculpture" && requirePolyhedronType(parts[1], "Ctrl_PolyhedraSculptures::guiItemClicked"))
            createSculpture(parts[1]);
    } else if (id == "Tool_Tongs") {
        switchTools(ToolType::Tongs);
    } else if (editingTools.contains(id) && requireSculpture()) {
        // The table is asked before requireSculpture(), so an unknown id does not bring up the
        // message about a missing sculpture.
        switchTools(editingTools.at(id));
    } else if (id == "ResetFacePlaneSymmetries" && requireSculpture()) {
        currentSculpture->GUIItemClicked(id);
    }
}

bool Ctrl_PolyhedraSculptures::requireSculpture() const {
    if (!currentSculpture)
        tellUser("guiItemClicked", "There is no sculputure to work with.");
    return currentSculpture != nullptr;
}

void Ctrl_PolyhedraSculptures::guiSliderChanged(const std::string& id, float) {
    printError("Ctrl_PolyhedraSculptures::guiSliderChanged", "Parsing unknown slider:" + id);
}

void Ctrl_PolyhedraSculptures::setColour(const osg::Vec4f&) {
    printError("Ctrl_PolyhedraSculptures::setColour", "Not implemented, yet.");
}

void Ctrl_PolyhedraSculptures::switchGUIVisibility() {
    Utils::toggleGUILayout(getLayoutName(), "Ctrl_PolyhedraSculptures::switchGUIVisibility");
}

void Ctrl_PolyhedraSculptures::load(const korvex::DOMNode*, const std::vector<korvex::DOMNode*>& objects) {
    korvex::logger.noticeLog("Loading Polyhedra sculptures from file...");
    for (const korvex::DOMNode* object : objects) {
        // Held here while it loads, so a sculpture that fails is released on return and never
        // becomes the current one.
        const osg::ref_ptr sculpture = new PolyhedraSculpture(componentInterpolationSteps);
        if (sculpture->load(object) != 0) {
            tellUser("load", "Error during loading Polyhedra sculpture - skipping rest of file.");
            return;
        }
        adoptSculpture(sculpture);
    }
}

void Ctrl_PolyhedraSculptures::save(korvex::DOMNode* element) {
    korvex::ReaderWriter::appendElement(element, "Parameters");
    savePoAs(element);
}

} // namespace APQUENVARA
