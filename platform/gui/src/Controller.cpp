/*
 * Ties the program's messages to the drawn screen. `update` and changes of the main button lead to
 * `refresh`, which draws a frame and has `report` turn its outcome into messages. An open menu or
 * colour picker answers to the object named in `popupReceiver`, until `closePopup` clears that
 * name. Switching the layout or disabling the GUI just sets `popupOutdated`, and the next `update`
 * does the closing. `loadXMLParameters` must come before the first `refresh`, which uses `screen`
 * without a check.
 */
#include "LayoutFile.h"
#include "Screen.h"

#include <gui/Controller.h>
#include <korvex/Logger.h>
#include <korvex/ReaderWriter.h>
#include <korvex/World.h>
#include <korvexUtils/Menu.h>

#include <set>
#include <utility>

namespace APGUI {
namespace {

/// Loading a work may take seconds, which must not use up the time of the message that tells of it.
constexpr double longestFrame = 0.25;

void deliver(const std::string& receiver, const char* pin, const korvex::KorvexMessage& message) {
    korvex::world().getEventDispatcherPtr()->deliver(receiver + '#' + pin, message);
}

// An empty `tool` matches nothing; otherwise it would find the first icon that has no tool.
const IconControl* findToolIcon(const std::vector<Control*>& controls, const std::string& tool) {
    for (const Control* control : controls)
        if (const auto* icon = dynamic_cast<const IconControl*>(control); icon && !tool.empty() && icon->tool == tool)
            return icon;
    return nullptr;
}

std::set<korvex::EnvironmentObject*> carriersForOthers(const std::vector<Control*>& controls) {
    std::set<korvex::EnvironmentObject*> carriers;
    for (const Control* control : controls)
        if (const auto* icon = dynamic_cast<const IconControl*>(control); icon && icon->switchedByOthers)
            carriers.insert(icon->carrier.get());
    return carriers;
}

} // namespace

GUI_Controller::GUI_Controller() : Ability("Controller"), layouts(std::make_unique<Layouts>()) {}

// Stands here because deleting through a unique_ptr needs the complete types of `Layouts` and
// `Screen`.
GUI_Controller::~GUI_Controller() = default;

bool GUI_Controller::loadXMLParameters(korvex::DOMNode* parameters) {
    using korvex::ReaderWriter::getStringValue;
    screen = std::make_unique<Screen>(getStringValue(parameters, "Font"));
    layouts->load(getStringValue(parameters, "LayoutFolder", "data/Quenvara/Layouts/"));
    // Comes after the screen is made, since the scheduler's updates draw on it.
    korvex::world().getSchedulerPtr()->addEntity(this);
    return true;
}

void GUI_Controller::update() {
    const korvex::Tick now = korvex::Timer::instance()->tick();
    if (lastTick == 0) {
        // Set before the drawing below, so the first frame counts no elapsed time instead of the
        // time since tick 0.
        lastTick = now;
        for (korvex::EnvironmentObject* carrier : carriersForOthers(layouts->controls(layoutName))) {
            korvex::world().getScenePtr()->registerEnvironmentObject(carrier);
            externalDeactivationPin.send({carrier->getID()});
        }
    }
    if (popupOutdated)
        closePopup();
    // After a load of 3 seconds the frame counts as 0.25.
    refresh(std::min(korvex::Timer::delta_s(std::exchange(lastTick, now), now), longestFrame));
}

void GUI_Controller::refresh(double elapsed) {
    const IconControl* tool = findToolIcon(layouts->controls(layoutName), currentTool);
    report(screen->draw({layouts->find(layoutName), tool, hand, pressTaken, enabled, elapsed}));
}

// The order matters: `closePopup` empties `popupReceiver`, so a slider's last move and a last
// picked colour must be delivered before the popup is closed.
void GUI_Controller::report(const Outcome& outcome) {
    if (outcome.layoutClick)
        itemClickedPin.send({*outcome.layoutClick});
    if (outcome.layoutColour)
        colourPin.send({*outcome.layoutColour});
    if (outcome.menuSliderMove)
        deliver(popupReceiver, "GUIItemClicked", MessageString{*outcome.menuSliderMove});
    if (outcome.menuChoice)
        closePopup(*outcome.menuChoice);
    if (outcome.pickedColour)
        deliver(popupReceiver, "Colour", korvex::MessageVec4{*outcome.pickedColour});
    if (outcome.pickerDone)
        closePopup();
}

// Answers whether the GUI takes this press or release. A release is taken exactly when its press
// was, so the rest of the program gets both or neither.
GUI_Controller::MessageBool GUI_Controller::onRequestActionMain(const MessageBool& down) {
    // Each change of the button gets a drawing of its own, so none is lost between two frames.
    if (!down.value) {
        const bool taken = std::exchange(pressTaken, false);
        if (taken)
            refresh();
        return {taken};
    }
    if (!screen || !enabled)
        return {false};
    // Drawn with the button still up, so that the question below is answered for the hand's
    // present place. The second drawing then lets the control under the pointer feel the press.
    refresh();
    if (screen->pointerOnGui()) {
        pressTaken = true;
        refresh();
    } else if (screen->hasPopup()) {
        // A press beside an open popup closes it and is used up by that.
        pressTaken = true;
        closePopup();
    }
    return {pressTaken};
}

// An unknown name leaves the present layout and popup as they are.
void GUI_Controller::switchLayout(const std::string& name) {
    if (!layouts->find(name)) {
        korvex::logger.errorLog("GUI: there is no layout '%s'.", name.c_str());
        return;
    }
    layoutName = name;
    popupOutdated = true;
}

GUI_Item* GUI_Controller::getItembyName(std::string_view name) const {
    for (Control* control : layouts->controls(layoutName))
        if (control->name == name && control->item())
            return control->item();
    return nullptr;
}

void GUI_Controller::enableGUI(bool on) {
    enabled = on;
    // Enabling must not cancel a closing that is still due, hence the old value is kept.
    popupOutdated = popupOutdated || !on;
}

void GUI_Controller::registerGlobalGuiItem(int slot, Menu* menu) {
    globalMenus[slot] = menu;
}

// Does nothing when another menu has taken the slot since, so a late call cannot remove the
// newcomer.
void GUI_Controller::unregisterGlobalGuiItem(int slot, Menu* menu) {
    if (!menu || globalMenus[slot] != menu)
        return;
    globalMenus.erase(slot);
    popupOutdated = popupOutdated || menu->getReceiver() == popupReceiver;
}

void GUI_Controller::registerPointableGuiItem(korvex::ObjectID object, Menu* menu) {
    pointableMenus[object] = menu;
}

void GUI_Controller::unregisterPointableGuiItem(korvex::ObjectID object) {
    pointableMenus.erase(object);
}

// Compares addresses and does not read the menu itself.
void GUI_Controller::unregisterEverywhere(const Menu* menu) {
    const auto holdsIt = [menu](const auto& entry) { return entry.second == menu; };
    std::erase_if(globalMenus, holdsIt);
    std::erase_if(pointableMenus, holdsIt);
}

// The menu of the object pointed at goes before the global one, provided it is meant for this
// slot. Null when neither exists.
Menu* GUI_Controller::findMenu(int slot) {
    if (const auto pointedAt = selectedObjectPin.request({slot})) {
        const auto own = pointableMenus.find(pointedAt->value);
        if (own != pointableMenus.end() && own->second->getSlot() == slot)
            return own->second;
    }
    return globalMenus[slot];
}

void GUI_Controller::toggleMenu(int slot) {
    if (!screen || !enabled || pressTaken)
        return;
    Menu* menu = findMenu(slot);
    // Must be worked out before `closePopup`, which clears the receiver compared here.
    const bool wasOpen = menu && screen->hasMenu() && menu->getReceiver() == popupReceiver;
    closePopup();
    if (wasOpen)
        return;

    // No menu gives an empty text and goes on as an empty view; a menu that does not answer gives
    // no text, so `menu` is not null in the error branch.
    const std::optional<std::string> text = menu ? menu->requestStructure() : std::string();
    if (!text) {
        korvex::logger.errorLog("GUI: the menu '%s' got no answer from '%s'.", menu->getCaption().c_str(),
                                menu->getReceiver().c_str());
        return;
    }
    const osg::ref_ptr description = korvexUtils::MenuRoot::fromXMLString(*text);
    MenuView view(description ? *description : *osg::ref_ptr(new korvexUtils::MenuRoot));
    // Read now because the view is moved away below.
    const bool empty = view.empty();
    popupReceiver = menu ? menu->getReceiver() : std::string();
    screen->openMenu(std::move(view));
    if (empty) {
        closePopup();
        screen->tell(slot == toolMenuSlot ? "This tool has no menu." : "There is no menu here.");
    }
    refresh();
}

// Clears the popup and its receiver before sending anything, so that a receiver which calls back
// finds no popup open. A menu's receiver gets the click first and `HidingMenu` last; a colour
// picker closes without a message.
void GUI_Controller::closePopup(const std::string& click) {
    popupOutdated = false;
    if (!screen)
        return;
    const bool wasMenu = screen->hasMenu();
    const std::string receiver = std::exchange(popupReceiver, {});
    screen->closePopup();
    if (wasMenu) {
        deliver(receiver, "GUIItemClicked", MessageString{click});
        // An item that carries a value reads as a slider's move, after which its receiver takes the menu to be open.
        if (click.find(';') != click.npos)
            deliver(receiver, "GUIItemClicked", MessageString{"dummy"});
        deliver(receiver, "HidingMenu", MessageBool{true});
    }
}

GUI_Controller::MessageBool GUI_Controller::onRequestEvokeColourPicker(const MessageString& asker) {
    if (!screen)
        return {false};
    // Closes the old popup while `popupReceiver` still names its owner.
    closePopup();
    popupReceiver = asker.value;
    screen->openPicker();
    return {true};
}

// `within` is a fraction of the marked box, so (0.5, 0.5) gives its centre. Empty when there is no
// screen or no such mark.
std::optional<osg::Vec2f> GUI_Controller::findOnScreen(std::string_view name, osg::Vec2f within) const {
    const std::optional<Box> box = screen ? screen->find(name) : std::nullopt;
    return box ? std::optional(box->at(within.x(), within.y())) : std::nullopt;
}

} // namespace APGUI
