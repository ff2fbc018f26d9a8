#pragma once

#include "Desktop.h"

#include <gui/Controller.h>

namespace test {

/// Works the GUI by pointing and clicking at things by name. What is not on the screen throws std::runtime_error.
class GuiUser {
public:
    /// With `mouse`, everything goes through the X server. Without, the first hand is put in place, and the button
    /// goes to the GUI alone.
    explicit GuiUser(korvex::Replay& driven, User* mouse = nullptr) : host(driven), user(mouse) {}

    APGUI::GUI_Controller& gui() const;
    bool sees(std::string_view name) const { return gui().findOnScreen(name).has_value(); }

    /// To a pixel, counted from the window's top left corner.
    void moveTo(osg::Vec2f pixel);
    /// `within` is a place in the thing's rectangle: (0, 0.5) is a slider's minimum.
    void pointAt(std::string_view name, osg::Vec2f within = {0.5F, 0.5F});
    void click(std::string_view name, osg::Vec2f within = {0.5F, 0.5F});
    /// Clicks a way through the open menu.
    void choose(std::initializer_list<std::string_view> names);

    /// These two need the mouse. The first presses at the path's start, and releases at its end.
    void drag(const std::vector<osg::Vec2f>& pixels);
    /// Opens the menu of what shows at the pixel, and clicks a way through it.
    void chooseAt(osg::Vec2f pixel, std::initializer_list<std::string_view> names);

    /// Where a point of the world shows.
    osg::Vec2f pixelOf(const osg::Vec3f& point) const;

private:
    korvex::Replay& host;
    User* user;
};

} // namespace test
