#pragma once

#include <gui/Items.h>
#include <gui/Menu.h>
#include <korvex/Pins.h>

#include <map>
#include <memory>

namespace APGUI {

class Layouts;
class Screen;
struct Outcome;

/// The ability "GUI::Controller": the panels, menus and messages over the scene, worked by the first hand's place on
/// the screen. It needs no window. The format of layout files is told in src/LayoutFile.h.
///
/// Parameters: "LayoutFolder" (data/Quenvara/Layouts/) and "Font" (a TrueType file; Liberation Sans).
class GUI_Controller : public korvex::Ability {
public:
    static constexpr int toolMenuSlot = 0;
    static constexpr int mainMenuSlot = 1;

    GUI_Controller();
    ~GUI_Controller() override;

    bool loadXMLParameters(korvex::DOMNode* parameters) override;
    void update() override;

    /// An unknown name gets an error line, and the layout stays. The first layout is "Empty".
    void switchLayout(const std::string& name);
    const std::string& getLayoutString() const { return layoutName; }

    /// The item of that name in the present layout, else in the first layout by name that has one, else null.
    /// It lives as long as the controller.
    GUI_Item* getItembyName(std::string_view name) const;

    /// While it is off, the GUI fades, takes no clicks and opens no menus.
    void enableGUI(bool on);
    bool isEnabled() const { return enabled; }

    /// Marks the icon that stands for the tool with that ability name, and tells how the tool is used.
    void setCurrentTool(std::string abilityName) { currentTool = std::move(abilityName); }
    const std::string& getCurrentTool() const { return currentTool; }

    /// Makes `menu` the one that its slot opens. Unregistering does nothing when another has taken its place.
    void registerGlobalGuiItem(int slot, Menu* menu);
    void unregisterGlobalGuiItem(int slot, Menu* menu);
    void registerPointableGuiItem(korvex::ObjectID object, Menu* menu);
    void unregisterPointableGuiItem(korvex::ObjectID object);
    void unregisterEverywhere(const Menu* menu);

    /// The pixel at which the last frame showed an item, a menu entry (by name or caption) or a message (by its text).
    /// `within` chooses the place in its rectangle, whose ends are, for a slider, those of its range.
    std::optional<osg::Vec2f> findOnScreen(std::string_view name, osg::Vec2f within = {0.5F, 0.5F}) const;

private:
    using MessageBool = korvex::MessageBool;
    using MessageString = korvex::MessageString;

    /// Draws the GUI as it is now, and sends what the user did to it.
    void refresh(double elapsed = 0);
    void report(const Outcome& outcome);

    Menu* findMenu(int slot);
    void toggleMenu(int slot);
    /// Closes the menu, as if `click` had been chosen, or the colour picker.
    void closePopup(const std::string& click = "dummy");

    MessageBool onRequestActionMain(const MessageBool& down);
    MessageBool onRequestEvokeColourPicker(const MessageString& asker);

    std::unique_ptr<Layouts> layouts;
    std::unique_ptr<Screen> screen; ///< Null until the parameters are read.
    std::string layoutName = "Empty";
    std::string currentTool;
    bool enabled = true;
    std::optional<osg::Vec3f> hand;
    bool pressTaken = false;
    korvex::Tick lastTick = 0; ///< 0 before the first frame.

    std::map<int, Menu*> globalMenus;
    std::map<korvex::ObjectID, Menu*> pointableMenus;
    std::string popupReceiver;  ///< Who hears from the open menu or colour picker.
    bool popupOutdated = false; ///< It closes in the next frame, rather than in the middle of its receiver's work.

    korvex::InputPin<MessageString> switchLayoutPin{*this, "SwitchLayout",
                                                    [this](const MessageString& name) { switchLayout(name.value); }};
    korvex::InputPin<MessageBool> showMainMenuPin{*this, "ShowMainMenu", [this](const MessageBool& down) {
                                                      if (down.value)
                                                          toggleMenu(mainMenuSlot);
                                                  }};
    korvex::InputPin<MessageBool> showToolMenuPin{*this, "ShowToolMenu", [this](const MessageBool& down) {
                                                      if (down.value)
                                                          toggleMenu(toolMenuSlot);
                                                  }};
    korvex::InputPin<MessageBool> closeMenuPin{*this, "CloseMenu", [this](const MessageBool& down) {
                                                   if (down.value)
                                                       closePopup();
                                               }};
    korvex::InputPin<korvex::MessageVec3> handPin{*this, "Sensor_0_position",
                                                  [this](const korvex::MessageVec3& at) { hand = at.value; }};
    /// Replies true when the GUI takes the press.
    korvex::RequestInputPin<MessageBool, MessageBool> actionMainPin{*this, "Sensor_0_actionMain",
                                                                    &GUI_Controller::onRequestActionMain};
    /// Takes a sender string, whose pin "Colour" then gets each colour that the user picks.
    korvex::RequestInputPin<MessageString, MessageBool> evokeColourPickerPin{
        *this, "EvokeHSLColorPicker", &GUI_Controller::onRequestEvokeColourPicker};

    /// The clicks and slider moves of the layout.
    korvex::OutputPin<MessageString> itemClickedPin{*this, "GUIItemClicked"};
    /// The colours of the layout's pickers.
    korvex::OutputPin<korvex::MessageVec4> colourPin{*this, "Colour"};
    /// In the first frame: the object that carries each icon which others are to switch.
    korvex::OutputPin<korvex::MessageObjectID> externalDeactivationPin{*this, "ExternalDeactivation"};
    korvex::RequestOutputPin<korvex::MessageInt, korvex::MessageObjectID> selectedObjectPin{*this, "SelectedObjectID"};
};

} // namespace APGUI
