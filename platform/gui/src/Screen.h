#pragma once

#include "Layout.h"
#include "MenuView.h"
#include "Toasts.h"

namespace APGUI {

/// Everything that the GUI shows, from back to front: the layout, the logger's messages, a popup and the pointer.
/// It hangs in the scene while it lives.
class Screen {
public:
    struct Input {
        const Layout* layout;
        const IconControl* tool;
        std::optional<osg::Vec3f> hand; ///< In the world.
        bool buttonDown;
        bool enabled;
        double elapsed; ///< Seconds since the last frame.
    };

    explicit Screen(const std::string& fontPath);
    ~Screen();

    Outcome draw(const Input& input);

    /// There is at most one popup; while it is open, the layout takes no clicks.
    void openMenu(MenuView opened) { menu = std::move(opened); }
    void openPicker() { pickerOpen = true; }
    void closePopup();
    bool hasMenu() const { return menu.has_value(); }
    bool hasPopup() const { return menu || pickerOpen; }

    /// Whether the last frame found the pointer on the popup or, without one, on a panel.
    bool pointerOnGui() const { return canvas.pointerOnPlate(); }
    std::optional<Box> find(std::string_view name) const { return canvas.findMark(name); }

    void tell(std::string_view words) { toasts.add(words, false); }

private:
    void drawPicker(Outcome& outcome);

    Canvas canvas;
    Toasts toasts;
    float layoutOpacity = 1;
    std::optional<MenuView> menu;
    ColourPicker picker{{0.2f, 0.5f, 0.9f, 1}};
    bool pickerOpen = false;
    std::optional<Box> pickerPlace;
};

} // namespace APGUI
