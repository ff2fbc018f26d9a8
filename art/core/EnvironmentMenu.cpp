/*
 * Builds the menu as a tree and returns it as XML text. An item's id is the command that comes
 * back when it is clicked: a keyword, with an argument behind an "@" where one is needed, so ids
 * here must match what the command handling looks for. createMenuStructure also records in
 * openMenu whose menu is showing, and the next click is routed by that. createMenuAbilities
 * registers the menu with the GUI at start-up, apart from this building.
 */
#include "core/ArtWorkFolder.h"
#include "core/Diagnostics.h"
#include "core/Menus.h"
#include "core/QVEnvironment.h"
#include "core/Utils.h"

#include <gui/Controller.h>
#include <gui/Menu.h>
#include <korvex/World.h>

namespace APQUENVARA {

using korvexUtils::Menu;

namespace {

constexpr int mainMenuSlot = APGUI::GUI_Controller::mainMenuSlot;

/// Such a file can be loaded from the menu, but not overwritten.
bool isProtected(const std::string& fileName) {
    return fileName.starts_with('~');
}

void addLoadMenu(Menu& menu, const std::vector<std::string>& fileList) {
    Menu& load = menu.addMenu("LoadSubMenu", "Load");
    if (fileList.empty())
        load.addItem("dummy", "No files to load", MenuColour::spacer);
    // Only the caption loses the "~": "~Demo.xml" is shown as "Demo.xml", while the id keeps the
    // full name, by which the file is found.
    for (const std::string& name : fileList)
        load.addItem("LoadArtWork@" + name, name.substr(isProtected(name) ? 1 : 0), MenuColour::ordinary);
}

void addSaveMenu(Menu& menu, const std::vector<std::string>& fileList) {
    Menu& save = menu.addMenu("SaveSubMenu", "Save");
    // The new name is worked out from the whole list, protected files included, and offered first.
    // The entries below it save over existing files.
    const std::string nextName = getNextSceneName(fileList);
    save.addItem("SaveArtWork@" + nextName, nextName, MenuColour::ordinary);
    for (const std::string& name : fileList)
        if (!isProtected(name))
            save.addItem("SaveArtWork@" + name, name, MenuColour::ordinary);
}

} // namespace

void QVEnvironment::createMenuAbilities() {
    auto* mainMenu = dynamic_cast<APGUI::Menu*>(korvex::world().createAbility("GUI", "Menu", artArea));
    if (!mainMenu || !mainMenu->initialize("ZOLEN Main Menu", getSenderString(), mainMenuSlot))
        printError("QVEnvironment::createMenuAbilities", "initialization of Menu ability failed.");
    // Without a menu or a GUI controller nothing is registered, and start-up goes on.
    if (APGUI::GUI_Controller* gui = Utils::requireGUIController(); gui && mainMenu)
        gui->registerGlobalGuiItem(mainMenuSlot, mainMenu);
}

std::string QVEnvironment::createMenuStructure() {
    // The hand may have moved since the last frame.
    updateSelections();
    const osg::ref_ptr<korvexUtils::MenuRoot> root = makeMenuRoot();
    if (PoA* object = getMenuObject()) {
        // This stays set through slider moves and is cleared by the next other click, which goes
        // to the object.
        openMenu = OpenMenu::Object;
        object->createMenuStructure(*root);
        return root->toXMLString();
    }

    openMenu = OpenMenu::Environment;
    currentController->createMenuStructure(*root);
    addSpacer(*root);
    addSceneMenu(*root);
    addViewMenu(*root);
    Menu& techniques = root->addMenu("ContextSubMenu", "Art techniques");
    for (const Controller* controller : controllers)
        techniques.addItem("switchContext@" + controller->getAbilityName(), controller->getCaption(),
                           MenuColour::choice(controller == currentController));
    return root->toXMLString();
}

void QVEnvironment::addSceneMenu(Menu& menu) const {
    Menu& scene = menu.addMenu("SceneSubMenu", "Scene");
    Menu& fresh = scene.addMenu("NewSubMenu", "New");
    for (const Controller* controller : controllers)
        fresh.addItem("newScene@" + controller->getAbilityName(), controller->getCaption(), MenuColour::ordinary);

    // The folder is read anew for each menu, so files saved since the last one appear. Both
    // submenus share the one list.
    const std::vector<std::string> fileList = listFiles(userDataFolder, ".xml");
    addLoadMenu(scene, fileList);
    addSaveMenu(scene, fileList);

    // These ids carry no "@": runPlainCommand finds the format by comparing the whole id with its
    // command.
    Menu& exports = scene.addMenu("ExportSubMenu", "Export");
    for (const ExportFormat& format : exportFormats)
        exports.addItem(format.command, std::string("Export to .") + format.extension, MenuColour::ordinary);
}

void QVEnvironment::addViewMenu(Menu& menu) const {
    Menu& view = menu.addMenu("ViewSubMenu", "View");
    view.addItem("AutorotationTrigger", getAutorotationString(), MenuColour::ordinary);
    view.addItem("SwitchRenderingMethod", getRenderingMethodString(), MenuColour::ordinary);
    // No command changes the shadows, so the caption never changes either.
    view.addItem("CastShadowsTrigger", "Turn shadows off.", MenuColour::ordinary);
    view.addItem("SwitchModeTrigger", getModeString(), MenuColour::ordinary);
}

// The caption names what a click will do, not the present state, as in getModeString.
std::string QVEnvironment::getAutorotationString() const {
    return autoRotation ? "Stop Auto-rotation" : "Start Auto-rotation";
}

std::string QVEnvironment::getRenderingMethodString() const {
    // The method's numeric value is the index and is not checked, so every rendering method needs
    // a caption at its own place.
    static constexpr std::array captions{"Render as Filled Polygons", "Render as Wire-frame",
                                         "Render as Filled Polyons plus Wire-frame"};
    return captions[static_cast<std::size_t>(renderingMethod)];
}

std::string QVEnvironment::getModeString() const {
    return audienceMode ? "Switch to Author mode" : "Switch to Audience mode";
}

} // namespace APQUENVARA
