/*
 * Ties a menu to the GUI controller, where a pointable one is registered under its owner's ID
 * until it is destroyed, and fetches the menu's structure from its receiver by a pair of messages.
 */
#include <gui/Controller.h>
#include <gui/Menu.h>
#include <korvex/World.h>

#include <utility>

namespace APGUI {
namespace {

GUI_Controller* findController() {
    const korvex::World* world = korvex::World::instance();
    return world ? world->getAbility<GUI_Controller>("GUI::Controller") : nullptr;
}

} // namespace

Menu::~Menu() {
    if (GUI_Controller* controller = findController())
        controller->unregisterEverywhere(this);
}

bool Menu::initialize(std::string newCaption, std::string newReceiver, int newSlot, const std::string&,
                      const std::string&, bool pointable) {
    // Checked before anything is stored, so a refused call leaves the menu as it was. A pointable
    // menu needs an owner for its ID.
    if (newReceiver.empty() || (pointable && !getOwner()))
        return false;
    caption = std::move(newCaption);
    receiver = std::move(newReceiver);
    slot = newSlot;
    if (GUI_Controller* controller = findController(); controller && pointable)
        controller->registerPointableGuiItem(getOwner()->getID(), this);
    return true;
}

std::optional<std::string> Menu::requestStructure() {
    // Many menus may share a receiver, so each listens only while it asks.
    korvex::EventDispatcher& dispatcher = *korvex::world().getEventDispatcherPtr();
    const std::string source = receiver + "#MenuStructure";
    dispatcher.connect({source, structurePin.getAddress()});
    dispatcher.deliver(receiver + "#CreateMenuStructure", korvex::MessageInt{slot});
    dispatcher.disconnect(source, structurePin.getAddress());
    // Empties the member as well, so a receiver that stays silent next time yields nullopt and not
    // the old structure.
    return std::exchange(answer, std::nullopt);
}

} // namespace APGUI
