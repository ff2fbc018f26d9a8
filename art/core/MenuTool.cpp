/*
 * Gives a tool its menu: turnOn creates the menu ability if need be and registers it with the GUI
 * controller, and turnOff takes it out again. The GUI then talks to the tool through pins. A
 * request for the structure is answered with the XML that createMenuStructure builds, and a click
 * text is sorted into a slider move or a plain click for the derived tool to handle.
 */
#include "core/MenuTool.h"

#include "core/Diagnostics.h"
#include "core/Utils.h"

#include <gui/Controller.h>
#include <gui/Menu.h>
#include <korvex/World.h>

namespace APQUENVARA {

namespace {

constexpr int toolMenuSlot = APGUI::GUI_Controller::toolMenuSlot;

void printIfAny(const std::string& line) {
    if (!line.empty())
        printErrorLine(line);
}

} // namespace

MenuTexts MenuTexts::plain(const std::string& toolName) {
    return {toolName + "::createMenuAbilities() - initialization of Menu ability failed.",
            {"GUI Controller ability doesn't exist.", "  Wrong XML scene definition?"},
            toolName + "::turnOn() - GUI Controller not found!",
            toolName + "::turnOff() - GUI Controller not found!"};
}

MenuTexts MenuTexts::initMenu(const std::string& toolName) {
    const std::string method = toolName + "::initMenu";
    return {errorText(method, "Initialization of Menu ability failed."),
            {errorText(method, "GUI Controller ability doesn't exist.")}};
}

MenuTool::MenuTool(const ToolKind& kind, std::optional<MenuTexts> menuTexts)
    : QVTool(kind), texts(std::move(menuTexts)) {}

void MenuTool::turnOn() {
    createMenuAbilities();
    // Where menuAbility is set, texts has a value too, since createMenuAbilities returns early
    // without one. That is why the branch below can dereference it.
    if (menuAbility && guiController)
        guiController->registerGlobalGuiItem(toolMenuSlot, menuAbility);
    else if (menuAbility)
        printIfAny(texts->notRegistered);
    QVTool::turnOn();
}

void MenuTool::turnOff() {
    if (menuAbility && guiController)
        guiController->unregisterGlobalGuiItem(toolMenuSlot, menuAbility);
    else if (menuAbility)
        printIfAny(texts->notUnregistered);
    QVTool::turnOff();
}

void MenuTool::createMenuAbilities() {
    // Runs at each turnOn, so an existing ability ends it early. The GUI controller is looked up
    // only in the call that creates the ability.
    if (!texts || sensorIndex != 0 || menuAbility)
        return;
    // The cast gives null both when the world creates nothing and when it creates an ability of
    // another kind.
    menuAbility = dynamic_cast<APGUI::Menu*>(korvex::world().createAbility("GUI", "Menu", getOwner()));
    if (!menuAbility || !menuAbility->initialize("ZOLEN Tool Menu", getSenderString(), toolMenuSlot))
        printIfAny(texts->initializationFailed);
    guiController = Utils::findGUIController();
    if (!guiController)
        for (const std::string& line : texts->noController)
            printErrorLine(line);
}

std::string MenuTool::createMenuStructure() {
    const osg::ref_ptr<korvexUtils::MenuRoot> root = makeMenuRoot();
    fillMenu(root->addMenu("", ""));
    return root->toXMLString();
}

void MenuTool::onMessageGUIItemClicked(const korvex::MessageString& click) {
    // The semicolon decides: "Size;0.5" reaches menuSliderChanged as "Size" and 0.5, while "Size"
    // alone goes to guiItemClicked.
    if (const std::optional<SliderMove> move = parseSliderMove(click.getValue()))
        menuSliderChanged(move->name, move->value);
    else
        guiItemClicked(click.getValue());
}

void MenuTool::onMessageCreateMenuStructure(const korvex::MessageInt&) {
    menuStructurePin.send({createMenuStructure()});
}

} // namespace APQUENVARA
