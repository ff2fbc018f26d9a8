#pragma once

#include <korvex/Ability.h>
#include <korvex/Pins.h>

namespace APGUI {

/// The ability "GUI::Menu": a menu whose entries come from its receiver each time it opens. It needs no connections in
/// the scene definition.
///
/// The receiver gets the slot's number on its pin "CreateMenuStructure", and answers at once on "MenuStructure" with
/// the text of a korvexUtils::MenuRoot. Choices and slider moves arrive on its "GUIItemClicked". A menu that closes
/// sends true to its "HidingMenu"; if nothing was chosen, the click "dummy" comes first.
class Menu : public korvex::Ability {
public:
    Menu() : Ability("Menu") {}
    /// Leaves the GUI controller's registers.
    ~Menu() override;

    /// `receiver` is a sender string; an empty one fails. A pointable menu opens in the place of its slot's global menu
    /// while that slot's hand points at the menu's owner. The two other strings have no effect.
    bool initialize(std::string caption, std::string receiver, int slot, const std::string& = {},
                    const std::string& = {}, bool pointable = false);
    using Ability::initialize;

    const std::string& getCaption() const { return caption; }
    const std::string& getReceiver() const { return receiver; }
    int getSlot() const { return slot; }

    /// Asks the receiver for the entries. Nothing if it does not answer.
    std::optional<std::string> requestStructure();

private:
    std::string caption;
    std::string receiver;
    int slot = 0;
    std::optional<std::string> answer;
    korvex::InputPin<korvex::MessageString> structurePin{
        *this, "MenuStructure", [this](const korvex::MessageString& text) { answer = text.value; }};
};

} // namespace APGUI
