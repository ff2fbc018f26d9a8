#pragma once

#include "Outcome.h"
#include "Widgets.h"

#include <osg/Vec4f>

#include <vector>

namespace korvexUtils {
class Menu;
}

namespace APGUI {

struct MenuEntry {
    enum class Kind { item, label, separator, slider, submenu };

    Kind kind = Kind::item;
    std::string name, caption;
    osg::Vec4f colour{};
    Range range{};
    double value = 0;
    std::vector<MenuEntry> entries{};
};

/// An open menu: a column of entries, and beside it one for each open submenu.
class MenuView {
public:
    /// It opens where the pointer is when it is first drawn.
    explicit MenuView(const korvexUtils::Menu& description);

    bool empty() const { return entries.empty(); }
    void draw(Canvas& canvas, Outcome& outcome);

private:
    struct Column {
        std::vector<MenuEntry>* entries;
        Box box;
    };

    void place(const Canvas& canvas);
    std::vector<Column> arrange(const Canvas& canvas);
    void drawColumn(Canvas& canvas, const std::vector<Column>& columns, std::size_t level, Outcome& outcome);
    void follow(std::size_t level, std::size_t index, const MenuEntry& entry);

    std::vector<MenuEntry> entries;
    std::optional<Box> root;
    bool opensRightwards = true;
    std::vector<std::size_t> path;     ///< The index of the open submenu in each column.
    std::vector<std::size_t> nextPath; ///< What the pointer has made of it in this frame.
    std::size_t liveLevel = 0;         ///< Columns may overlap, so only one feels the pointer.
    osg::Vec2f lastPointer;
};

} // namespace APGUI
