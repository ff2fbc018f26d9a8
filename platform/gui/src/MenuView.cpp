/*
 * Shows an open menu as columns of entries and reports what the user does in an Outcome. The
 * constructor converts the description once into a tree of entries, and the first draw fixes the
 * position of the first column. Each draw then lays out the columns along path, picks the one that
 * feels the pointer and draws them all, while follow notes in nextPath which submenus the next
 * frame shows. Sizes, positions and rows all rest on heightOf, so they agree.
 */
#include "MenuView.h"

#include "ColourPicker.h"

#include <korvex/ValueText.h>
#include <korvexUtils/Menu.h>

#include <cmath>

namespace APGUI {
namespace {

using Kind = MenuEntry::Kind;
using Entries = std::vector<MenuEntry>;

constexpr float padding = 5, textIndent = 11, markWidth = 24;
constexpr float narrowest = 170, widest = 420, sliderWidth = 230;
constexpr float tallestColumn = 640; ///< Fits the smallest canvas.

/// Menus say what an entry is by its colour.
const osg::Vec4f ordinaryColour(0.9f, 0.8f, 0.8f, 1), currentColour(0.75f, 1, 0.75f, 1),
    mutedColour(0.35f, 0.35f, 0.35f, 1);

bool hasColourSpot(const MenuEntry& entry) {
    return entry.colour != ordinaryColour && entry.colour != currentColour && entry.colour != mutedColour;
}

float heightOf(const MenuEntry& entry) {
    constexpr float separatorHeight = 9;
    if (entry.kind == Kind::separator)
        return separatorHeight;
    // The 6 is the inset of 3 above and below that drawMenuSlider takes off again.
    return entry.kind == Kind::slider ? sliderHeight + 6 : theme::rowHeight;
}

/// Moves what does not fit into one column to a submenu at its end.
void foldOverflow(Entries& entries) {
    // Sums the heights until one entry passes the limit. With rows of 30, for example, 21 make 630
    // and stay, and the 22nd, at 660, starts the submenu. The row for "More" and the padding come
    // on top of the limit. The rest is folded again, which ends as long as a single entry is lower
    // than the limit.
    float height = 0;
    const auto overflow = std::ranges::find_if(
        entries, [&height](const MenuEntry& entry) { return (height += heightOf(entry)) > tallestColumn; });
    if (overflow == entries.end())
        return;
    MenuEntry more{Kind::submenu, "More", "More"};
    more.entries.assign(std::move_iterator(overflow), std::move_iterator(entries.end()));
    foldOverflow(more.entries);
    entries.erase(overflow, entries.end());
    entries.push_back(std::move(more));
}

// An item with a blank caption stands for a separator, but is dropped at the start and after
// another separator: A, blank, blank, B gives one line between A and B.
void appendItem(const korvexUtils::MenuItem& item, Entries& entries) {
    if (!korvex::trimmed(item.caption).empty())
        entries.push_back({item.name == "dummy" ? Kind::label : Kind::item, item.name, item.caption, item.colour});
    else if (!entries.empty() && entries.back().kind != Kind::separator)
        entries.push_back({Kind::separator, {}, {}});
}

// Declared early because appendEntries and entriesOf call each other, once per level of submenus.
Entries entriesOf(const korvexUtils::Menu& menu);

void appendEntries(const korvexUtils::Menu& menu, Entries& entries) {
    for (const auto& child : menu.getChildren()) {
        if (const auto* item = dynamic_cast<const korvexUtils::MenuItem*>(child.get())) {
            appendItem(*item, entries);
        } else if (const auto* slider = dynamic_cast<const korvexUtils::MenuSlider*>(child.get())) {
            const Range range{slider->minimum, slider->maximum, slider->wholeNumbers};
            entries.push_back({Kind::slider, slider->name, slider->caption, slider->colour, range, slider->value});
        } else if (const auto* submenu = dynamic_cast<const korvexUtils::Menu*>(child.get())) {
            // A menu without a caption could not be shown as an entry, so its children join the
            // current column.
            if (submenu->caption.empty()) {
                appendEntries(*submenu, entries);
            } else {
                Entries own = entriesOf(*submenu);
                const Kind kind = own.empty() ? Kind::label : Kind::submenu;
                entries.push_back({kind, submenu->name, submenu->caption, mutedColour, {}, 0, std::move(own)});
            }
        }
    }
}

Entries entriesOf(const korvexUtils::Menu& menu) {
    Entries entries;
    appendEntries(menu, entries);
    // Done before folding, so that a line with nothing below it neither takes up height nor ends
    // up in "More". There is at most one, since appendItem never adds two in a row.
    if (!entries.empty() && entries.back().kind == Kind::separator)
        entries.pop_back();
    foldOverflow(entries);
    return entries;
}

osg::Vec2f sizeOf(const Entries& entries, const Canvas& canvas) {
    float width = narrowest, height = 0;
    for (const MenuEntry& entry : entries) {
        // A caption 200 wide needs 200 + 22 + 24 = 246, which makes a column of 256 with its
        // padding. Longer captions stop at 420, so no column is wider than 430.
        const float caption = canvas.widthOf(entry.caption) + 2 * textIndent + markWidth;
        width = std::max({width, caption, entry.kind == Kind::slider ? sliderWidth : 0});
        height += heightOf(entry);
    }
    return {std::min(width, widest) + 2 * padding, height + 2 * padding};
}

/// The width that the widest chain of submenus takes beside this column.
float widthOfSubmenus(const Entries& entries, const Canvas& canvas) {
    float width = 0;
    for (const MenuEntry& entry : entries)
        if (entry.kind == Kind::submenu)
            width = std::max(width, sizeOf(entry.entries, canvas).x() + widthOfSubmenus(entry.entries, canvas));
    return width;
}

/// The caption, and behind it the arrow of a submenu, the tick of the current choice or a spot of the item's colour.
void drawCaption(Canvas& canvas, const MenuEntry& entry, const Box& row) {
    Box text = row.inset(textIndent, 0);
    const osg::Vec2f mark = text.cutRight(markWidth).at(0.8f, 0.5f);
    ImU32 ink = theme::text;
    // Asked before the colours, because submenus carry the muted colour and would otherwise be
    // greyed like labels.
    if (entry.kind == Kind::submenu) {
        canvas.picture("chevron", Box::around(mark, 13), theme::text);
    } else if (entry.colour == currentColour) {
        ink = theme::good;
        canvas.picture("check", Box::around(mark, 15), ink);
    } else if (entry.colour == mutedColour) {
        ink = theme::quietText;
    } else if (hasColourSpot(entry)) {
        canvas.disc(mark, 6, packColour(entry.colour));
        canvas.ring(mark, 6, theme::track, 1);
    }
    canvas.text(entry.caption, text, ink);
}

void choose(const MenuEntry& entry, Outcome& outcome) {
    outcome.menuChoice = entry.name;
    if (hasColourSpot(entry))
        outcome.choiceColour = entry.colour;
}

void drawMenuSlider(Canvas& canvas, MenuEntry& entry, const Box& row, Outcome& outcome) {
    const SliderLook look{entry.name, entry.caption, {}, entry.range};
    if (const auto moved = drawSlider(canvas, &entry, row.inset(textIndent, 3), look, entry.value)) {
        // The entry keeps the new value for the next frame, as the description is not read again
        // after the constructor.
        entry.value = *moved;
        outcome.menuSliderMove = sliderClick(entry.name, *moved);
    }
}

} // namespace

MenuView::MenuView(const korvexUtils::Menu& description) : entries(entriesOf(description)) {}

void MenuView::place(const Canvas& canvas) {
    const Box room = canvas.room();
    const osg::Vec2f origin = canvas.popupOrigin(), size = sizeOf(entries, canvas);
    root = Box{std::round(origin.x()) + 2, std::round(origin.y()) + 2, size.x(), size.y()}.keptIn(room);
    // Chosen for the whole menu, since a chain that turns round half-way covers its own beginning.
    const float spareOnTheRight = room.right() - root->right();
    // Opens to the right if the whole chain fits there or if the left has no more room. With 300
    // free on the right and a chain of 500, it goes right when the left has 200, but left when the
    // left has 400.
    opensRightwards = spareOnTheRight >= std::min(widthOfSubmenus(entries, canvas), root->left - room.left);
}

std::vector<MenuView::Column> MenuView::arrange(const Canvas& canvas) {
    const Box room = canvas.room();
    std::vector<Column> columns{{&entries, root->keptIn(room)}};
    bool rightwards = opensRightwards;
    for (const std::size_t index : path) {
        // A copy, since push_back below may move the columns.
        const Column parent = columns.back();
        float top = parent.box.top;
        // Leaves out the parent's padding, because the submenu has the same padding of its own:
        // its first row then lines up with the entry that opened it.
        for (std::size_t i = 0; i < index; ++i)
            top += heightOf((*parent.entries)[i]);
        Entries& own = (*parent.entries)[index].entries;
        const osg::Vec2f size = sizeOf(own, canvas);
        const float onTheRight = parent.box.right() - 2, onTheLeft = parent.box.left + 2 - size.x();
        // Keeps the direction until a column no longer fits. If the room ends at 1000 and the
        // parent at 800, a submenu 240 wide would reach 1038, so it and those after it go left
        // until the left edge turns them back.
        rightwards = rightwards ? onTheRight + size.x() <= room.right() : onTheLeft < room.left;
        columns.push_back({&own, Box{rightwards ? onTheRight : onTheLeft, top, size.x(), size.y()}.keptIn(room)});
    }
    return columns;
}

void MenuView::draw(Canvas& canvas, Outcome& outcome) {
    if (!root)
        place(canvas);
    const std::vector<Column> columns = arrange(canvas);
    // Where columns overlap, the deepest one under the pointer wins, which is also the one drawn
    // last. During a drag or outside all columns the choice stays as it was.
    for (std::size_t level = 0; level < columns.size(); ++level)
        if (!canvas.dragging() && columns[level].box.contains(canvas.pointer()))
            liveLevel = level;

    // The columns were laid out from path, so it must not change until all of them are drawn.
    nextPath = path;
    for (std::size_t level = 0; level < columns.size(); ++level) {
        canvas.setLive(level == liveLevel);
        drawColumn(canvas, columns, level, outcome);
    }
    path = nextPath;
    lastPointer = canvas.pointer();
}

void MenuView::drawColumn(Canvas& canvas, const std::vector<Column>& columns, std::size_t level, Outcome& outcome) {
    const Column& column = columns[level];
    // A hand on its way to the open submenu crosses other entries, which must not take the submenu away.
    const osg::Vec2f move = canvas.pointer() - lastPointer;
    // Positive when the hand moves to the side of the submenu: 4 to the right, with the submenu
    // 200 further right, gives 800. A hand at rest gives 0, so stopping on another entry does
    // switch to it.
    const bool passing = level + 1 < columns.size() && move.x() * (columns[level + 1].box.left - column.box.left) > 0;

    canvas.plate(column.box, theme::popup);
    Box inside = column.box.inset(padding, padding);
    for (std::size_t index = 0; index < column.entries->size(); ++index) {
        MenuEntry& entry = (*column.entries)[index];
        const Box row = inside.cutTop(heightOf(entry));
        if (level == liveLevel && row.contains(canvas.pointer()) && !passing && !canvas.dragging())
            follow(level, index, entry);

        if (entry.kind == Kind::separator) {
            canvas.fill(row.inset(textIndent, (row.height - 1) / 2), theme::edge, 0);
        } else if (entry.kind == Kind::slider) {
            drawMenuSlider(canvas, entry, row, outcome);
        } else {
            canvas.mark(entry.caption, row);
            canvas.mark(entry.name, row);
            const Touch touch = entry.kind == Kind::label ? Touch{} : canvas.touch(&entry, row);
            const bool open = level < path.size() && path[level] == index;
            if (touch.hovered || open)
                canvas.fill(row, touch.hovered ? theme::accent : theme::hovered);
            drawCaption(canvas, entry, row);
            if (touch.clicked && entry.kind == Kind::item)
                choose(entry, outcome);
            else if (touch.held && touch.hovered)
                follow(level, index, entry);
        }
    }
}

// Cuts off what was open from this column on: with {2, 1, 4}, following submenu 3 at level 1 gives
// {2, 3}, and an entry of another kind gives {2}.
void MenuView::follow(std::size_t level, std::size_t index, const MenuEntry& entry) {
    nextPath.resize(level);
    if (entry.kind == Kind::submenu)
        nextPath.push_back(index);
}

} // namespace APGUI
