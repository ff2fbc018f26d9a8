#pragma once

#include <korvex/Ability.h>

#include <string>

/// The state of what a layout shows, for those who react to it or drive it. How an item looks is the layout's
/// business. Setting an item never sends a click.
namespace APGUI {

class GUI_Item {
public:
    virtual ~GUI_Item();
};

/// A text of a panel, or the read-out of a slider.
class GUI_Text : public GUI_Item {
public:
    const std::string& getText() const { return text; }
    void setText(std::string words) { text = std::move(words); }

    void show() { visible = true; }
    void hide() { visible = false; }
    bool isVisible() const { return visible; }

private:
    std::string text;
    bool visible = true;
};

/// A move by the user sends "name;value".
class Slider : public GUI_Item {
public:
    double getValue() const { return value; }
    /// Ignores a value that is not finite.
    void setValue(double newValue);

    /// While this text is shown and not empty, it takes the place of the number.
    GUI_Text* getText() { return &text; }

private:
    double value = 0;
    GUI_Text text;
};

/// A button; a click sends its name. One that is a switch changes its state before the click is sent, so that the
/// receiver has the last word. It is the ability "GUI::Icon" of a scene object of its own.
class Icon : public GUI_Item, public korvex::Ability {
public:
    static constexpr int running = 0; ///< The switch is on; so it is in every state but `atRest`.
    static constexpr int atRest = 1;

    Icon();

    int getState() const { return state; }
    void setState(int newState) { state = newState; }

private:
    int state = atRest;
};

} // namespace APGUI
