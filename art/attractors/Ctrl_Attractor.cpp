/*
 * Creates attractors by name, from a menu click or from a file, and switches the tools. Both ways
 * go through `addAttractor`, which hands the new object to the controller, and end with `restart`.
 * A file object is loaded in between, so that its first computation already uses the saved values.
 */
#include "attractors/Ctrl_Attractor.h"

#include "attractors/JuliaAttractor.h"
#include "attractors/OrdinaryAttractor.h"
#include "core/Diagnostics.h"
#include "core/Utils.h"

#include <korvex/ReaderWriter.h>

#include <algorithm>
#include <map>

namespace APQUENVARA {

using namespace korvex::ReaderWriter;

namespace {

// The ids that the layout sends; they have an underscore, unlike the names given to `addTool`.
const std::map<std::string, int> toolItems{{"Tool_MagicWand", ToolType::MagicWand},
                                           {"Tool_Slice", ToolType::Slice},
                                           {"Tool_Tongs", ToolType::Tongs},
                                           {"Tool_Eraser", ToolType::Eraser}};

} // namespace

const std::vector<std::string>& getAttractorNames() {
    // Built at the first call, so that `JuliaAttractor::systemName` is not read before then. Each
    // name is also the id of its menu item.
    static const std::vector<std::string> names{"Lorenz",   "Lorenz84", "Rossler",
                                                "Pickover", "Ikeda",    JuliaAttractor::systemName};
    return names;
}

// Never null: a name that fits neither an iterated map nor the Julia system gets the
// NullAttractor, so callers need no test.
osg::ref_ptr<Attractor> createAttractor(const std::string& systemName) {
    if (const ComputeStrategy* strategy = findStrategy(systemName))
        return new OrdinaryAttractor(*strategy);
    if (systemName == JuliaAttractor::systemName)
        return new JuliaAttractor;
    return new NullAttractor;
}

void Ctrl_Attractor::postInitialize() {
    Controller::postInitialize();
    for (const char* tool : {"ToolMagicWand", "ToolSlice", "ToolTongs", "ToolEraser"})
        addTool(tool);
    initializeTools();
}

void Ctrl_Attractor::turnOn() {
    Controller::turnOn();
    Utils::switchGUILayout(getLayoutName());
}

Attractor* Ctrl_Attractor::addAttractor(const std::string& systemName) {
    // The temporary reference keeps the new object alive until `addPoA` returns.
    return addPoA(createAttractor(systemName).get());
}

void Ctrl_Attractor::createMenuStructure(korvexUtils::Menu& menu) {
    korvexUtils::Menu& systems = menu.addMenu("create-submenu", "Create an attractor");
    for (const std::string& name : getAttractorNames())
        systems.addItem(name, name, MenuColour::ordinary);
}

void Ctrl_Attractor::guiItemClicked(const std::string& id) {
    // The names are compared with the menu's list, so "Polynomial" does nothing here although a
    // file may name it. An id found in neither list is ignored.
    if (std::ranges::count(getAttractorNames(), id) > 0)
        addAttractor(id)->restart();
    else if (const auto tool = toolItems.find(id); tool != toolItems.end())
        switchTools(tool->second);
}

void Ctrl_Attractor::switchGUIVisibility() {
    printErrorLine("Not implemented, yet.");
}

void Ctrl_Attractor::load(const korvex::DOMNode* element, const std::vector<korvex::DOMNode*>& objects) {
    // Tested first, so that a file without this element adds nothing.
    if (!findNodeByName(element, "Parameters")) {
        printError("Ctrl_Attractor::load", "Loading failed - parameters node missing. ");
        return;
    }
    for (const korvex::DOMNode* object : objects) {
        // "Strategy" is the element that `saveSystem` writes. An unknown name yields an object
        // that ignores the next two calls, and the remaining objects still load.
        Attractor* attractor = addAttractor(getStringValue(object, "Strategy"));
        attractor->load(object);
        attractor->restart();
    }
}

void Ctrl_Attractor::save(korvex::DOMNode* element) {
    // Stays empty, but `load` refuses a file that lacks it.
    appendElement(element, "Parameters");
    savePoAs(element);
}

} // namespace APQUENVARA
