#pragma once

#include "core/Menus.h"
#include "core/QVTool.h"

namespace APGUI {
class GUI_Controller;
class Menu;
} // namespace APGUI

namespace APQUENVARA {

/// The error lines of a tool whose menu cannot be set up. An empty one is not printed.
struct MenuTexts {
    std::string initializationFailed;
    std::vector<std::string> noController;
    std::string notRegistered{};   ///< When the tool is turned on without a GUI controller.
    std::string notUnregistered{}; ///< When it is turned off without one.

    /// Lines like "ToolBrush::turnOn() - GUI Controller not found!".
    static MenuTexts plain(const std::string& toolName);
    /// Lines like "APQUENVARA::ToolHook::initMenu - GUI Controller ability doesn't exist.", and none on turning.
    static MenuTexts initMenu(const std::string& toolName);
};

/// A tool with a menu, which the GUI offers while the tool is current. Only the first sensor's tool has one.
class MenuTool : public QVTool {
public:
    void turnOn() override;
    void turnOff() override;

    /// Makes the menu ability, unless that is done.
    void createMenuAbilities();

protected:
    /// Without texts, the tool answers on its menu pins but offers the GUI no menu.
    MenuTool(const ToolKind& kind, std::optional<MenuTexts> menuTexts);

    /// The menu's XML text. The base makes it of what `fillMenu` adds.
    virtual std::string createMenuStructure();
    virtual void fillMenu(korvexUtils::Menu& /*menu*/) {}
    virtual void guiItemClicked(const std::string& /*id*/) {}
    virtual void menuSliderChanged(const std::string& /*id*/, float /*value*/) {}
    virtual void onMessageHidingMenu(const korvex::MessageBool&) {}

private:
    void onMessageGUIItemClicked(const korvex::MessageString& click);
    void onMessageCreateMenuStructure(const korvex::MessageInt&);

    std::optional<MenuTexts> texts;
    APGUI::Menu* menuAbility = nullptr;
    APGUI::GUI_Controller* guiController = nullptr;
    korvex::InputPin<korvex::MessageString> clickPin{*this, "GUIItemClicked", &MenuTool::onMessageGUIItemClicked};
    korvex::InputPin<korvex::MessageInt> createMenuPin{*this, "CreateMenuStructure",
                                                       &MenuTool::onMessageCreateMenuStructure};
    korvex::InputPin<korvex::MessageBool> hidingMenuPin{*this, "HidingMenu", &MenuTool::onMessageHidingMenu};
    korvex::OutputPin<korvex::MessageString> menuStructurePin{*this, "MenuStructure"};
};

} // namespace APQUENVARA
