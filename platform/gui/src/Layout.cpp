/*
 * Places and draws the panels of a layout by cutting boxes off the free room. `drawLayout` sets
 * the order: key hints and the current tool at the bottom, then bars, and last the side panels,
 * which get the height that is left. Helpers that take a `Box&` shrink it, so what is drawn later
 * does not cover what is there already. Sizes are measured before a plate is drawn, because the
 * plate must lie beneath its controls.
 */
#include "Layout.h"

#include <cmath>
#include <span>

namespace APGUI {
namespace {

using Controls = std::span<const std::unique_ptr<Control>>;

constexpr float sidePanelWidth = 240;
constexpr float titleHeight = 28;
constexpr float barPadding = 5, barGap = 2;
constexpr float betweenPanels = 10;

/// A line of a side panel: its controls share the width in `columns` equal parts.
struct Line {
    // A view into the panel's row, so the panel must outlive the line.
    Controls controls;
    std::size_t columns;

    Setting setting() const { return columns > 1 ? Setting::cell : Setting::column; }
    // Cells and the gaps between them fill the width exactly. With a gap of 6, a width of 216 in
    // three columns gives (216 + 6) / 3 - 6 = 68, and 3 * 68 + 2 * 6 = 216.
    float cellWidth(float width) const { return (width + theme::gap) / static_cast<float>(columns) - theme::gap; }

    float height(const Canvas& canvas, float width) const {
        float tallest = 0;
        for (const auto& control : controls)
            tallest = std::max(tallest, control->measure(canvas, setting(), cellWidth(width)).y());
        return tallest;
    }
};

/// A row too long for the panel is spread evenly over several lines.
std::vector<Line> breakIntoLines(const Panel& panel) {
    constexpr std::size_t mostColumns = 3;
    // Division rounded up.
    const auto shares = [](std::size_t total, std::size_t each) { return (total + each - 1) / each; };
    std::vector<Line> lines;
    for (const Row& row : panel.rows) {
        for (Controls rest = row; !rest.empty(); rest = rest.subspan(lines.back().controls.size())) {
            // The inner call gives the number of lines, the outer one the columns. Four controls
            // need 2 lines, so 2 columns, and stand 2 + 2 rather than 3 + 1. Five stand 3 + 2, the
            // last two keeping the width of a third. An empty row does not get here, which also
            // keeps the divisor from being 0.
            const std::size_t columns = shares(row.size(), shares(row.size(), mostColumns));
            lines.push_back({rest.first(std::min(columns, rest.size())), columns});
        }
    }
    return lines;
}

/// Draws the panel at the top of `column`, and takes its room off that.
void drawSidePanel(const Panel& panel, Box& column, Drawing& drawing) {
    Canvas& canvas = drawing.canvas;
    const std::vector<Line> lines = breakIntoLines(panel);
    const float width = column.width - 2 * theme::padding;
    // The loop adds a gap after each line, and the last line needs none, so one is taken off
    // beforehand.
    float height = 2 * theme::padding - theme::gap + (panel.title.empty() ? 0 : titleHeight);
    for (const Line& line : lines)
        height += line.height(canvas, width) + theme::gap;

    const Box plate = column.cutTop(height);
    column.cutTop(betweenPanels);
    canvas.plate(plate);
    Box inside = plate.inset(theme::padding, theme::padding);
    // The title's text uses the upper 18 of its 28, and the other 10 part it from the controls.
    if (!panel.title.empty())
        canvas.text(panel.title, inside.cutTop(titleHeight).cutTop(titleHeight - 10), theme::white, Font::title);
    for (const Line& line : lines) {
        Box strip = inside.cutTop(line.height(canvas, width));
        inside.cutTop(theme::gap);
        for (const auto& control : line.controls) {
            control->draw(drawing, line.setting(), strip.cutLeft(line.cellWidth(width)));
            strip.cutLeft(theme::gap);
        }
    }
}

/// Draws all the panel's controls side by side, at the place in `room` that `anchor` gives as fractions.
Box drawBar(const Panel& panel, const Box& room, osg::Vec2f anchor, Drawing& drawing) {
    std::vector<std::pair<Control*, osg::Vec2f>> measured;
    // Starts one gap short because each control adds one. Widths of 32 and 40 come to 10 - 2 + 34
    // + 42 = 84, which is 5 + 32 + 2 + 40 + 5.
    osg::Vec2f size(2 * barPadding - barGap, 0);
    for (const Row& row : panel.rows) {
        for (const auto& control : row) {
            const osg::Vec2f own = control->measure(drawing.canvas, Setting::bar, 0);
            measured.emplace_back(control.get(), own);
            size = {size.x() + own.x() + barGap, std::max(size.y(), own.y() + 2 * barPadding)};
        }
    }
    // The anchor is a fraction of both the room and the bar: (0.5, 1) centres the bar on the
    // bottom edge, and (1, 0) puts it in the top right corner.
    const osg::Vec2f corner = room.at(anchor.x(), anchor.y()) - osg::componentMultiply(size, anchor);
    const Box plate{std::round(corner.x()), corner.y(), size.x(), size.y()};
    drawing.canvas.plate(plate);
    Box inside = plate.inset(barPadding, 0);
    for (const auto& [control, own] : measured) {
        // Lower controls are centred in the height of the tallest.
        control->draw(drawing, Setting::bar, inside.cutLeft(own.x()).inset(0, (size.y() - own.y()) / 2));
        inside.cutLeft(barGap);
    }
    return plate;
}

constexpr float footerHeight = 28;

/// The hints that fit on one line at the bottom of `room`, whose room is taken off that.
void drawKeyHints(std::span<const KeyHint> hints, Box& room, Canvas& canvas) {
    constexpr float keyPadding = 5, keyToEffect = 5, between = 11, edge = 6;
    const auto keyWidth = [&](const KeyHint& hint) { return canvas.widthOf(hint.key, Font::small) + 2 * keyPadding; };
    const auto effectWidth = [&](const KeyHint& hint) { return canvas.widthOf(hint.effect, Font::small) + between; };
    float width = edge;
    std::size_t fitting = 0;
    for (; fitting < hints.size(); ++fitting) {
        const float own = keyWidth(hints[fitting]) + keyToEffect + effectWidth(hints[fitting]);
        // Stops at the first hint that is too wide, even if a later one would fit, so the hints
        // shown are the first ones in their order.
        if (width + own > room.width)
            break;
        width += own;
    }
    // Returns before anything is cut off, so the room stays whole when there are no hints or none
    // fits.
    if (fitting == 0)
        return;

    Box line = room.cutBottom(footerHeight).inset(std::floor((room.width - width) / 2), 0);
    room.cutBottom(theme::gap);
    canvas.plate(line, theme::panel, theme::controlRounding + 2);
    line.cutLeft(edge);
    for (const KeyHint& hint : hints.first(fitting)) {
        const Box key = line.cutLeft(keyWidth(hint)).inset(0, 5);
        canvas.fill(key, theme::keyCap, 4);
        canvas.text(hint.key, key, theme::text, Font::small, Align::centre);
        line.cutLeft(keyToEffect);
        canvas.text(hint.effect, line.cutLeft(effectWidth(hint)), theme::quietText, Font::small);
    }
}

/// The tool's name and use on one line at the bottom of `room`, whose room is taken off that.
void drawCurrentTool(const IconControl& tool, Box& room, Canvas& canvas) {
    constexpr float pictureSize = 18, padding = 9;
    const float nameWidth = 2 * padding + pictureSize + theme::gap + canvas.widthOf(tool.caption, Font::small);
    const float useWidth = tool.hint.empty() ? 0 : 2 * padding + canvas.widthOf(tool.hint, Font::small);
    Box line = room.cutBottom(footerHeight);
    // When name and use are wider than the room, the line takes the full width and the use is cut
    // short.
    line = line.inset(std::max(std::floor((room.width - nameWidth - useWidth) / 2), 0.f), 0);
    room.cutBottom(theme::gap);

    canvas.plate(line, theme::panel, theme::controlRounding + 2);
    Box name = line.cutLeft(nameWidth);
    // Covers the left part of the plate. The use is then centred in what remains of `line`.
    canvas.fill(name, theme::accent, theme::controlRounding + 2);
    name.cutLeft(padding);
    canvas.picture(tool.picture, Box::around(name.cutLeft(pictureSize).centre(), pictureSize), theme::white);
    name.cutLeft(theme::gap);
    canvas.text(tool.caption, name, theme::white, Font::small);
    if (!tool.hint.empty())
        canvas.text(tool.hint, line, theme::text, Font::small, Align::centre);
}

} // namespace

// Gives the controls in the order of panels and rows, which decides who is found first when names
// or tools repeat. The pointers own nothing and hold as long as the layout does.
std::vector<Control*> Layout::controls() const {
    std::vector<Control*> all;
    for (const auto& panel : panels)
        for (const Row& row : panel->rows)
            for (const auto& control : row)
                all.push_back(control.get());
    return all;
}

void drawLayout(const Layout& layout, Drawing& drawing) {
    drawing.chosen = layout.chosen;
    Box room = drawing.canvas.room();
    drawKeyHints(layout.hints, room, drawing.canvas);
    if (drawing.tool)
        drawCurrentTool(*drawing.tool, room, drawing.canvas);

    // Bars at the top take their widths off this copy, so they stand side by side, while `room`
    // keeps its full width for the bars at the bottom.
    Box top = room;
    float topBarsEnd = room.top;
    for (const auto& panel : layout.panels) {
        if (panel->place == Place::bottom) {
            // Each further bottom bar stands above the one before, so the first in the list is the
            // lowest.
            room.cutBottom(drawBar(*panel, room, {0.5f, 1}, drawing).height + theme::gap);
        } else if (panel->place == Place::topLeft || panel->place == Place::topRight) {
            const bool left = panel->place == Place::topLeft;
            const Box bar = drawBar(*panel, top, {left ? 0.f : 1.f, 0}, drawing);
            left ? top.cutLeft(bar.width + betweenPanels) : top.cutRight(bar.width + betweenPanels);
            // The lowest end of the top bars counts, since both side columns start at the same
            // height.
            topBarsEnd = std::max(topBarsEnd, bar.bottom() + betweenPanels);
        }
    }

    room.cutTop(topBarsEnd - room.top);
    Box left = room.cutLeft(sidePanelWidth), right = room.cutRight(sidePanelWidth);
    // A second pass, because the columns' height is known only after the last bar. Panels on the
    // same side stack downwards, as `drawSidePanel` takes its height off the column.
    for (const auto& panel : layout.panels)
        if (panel->place == Place::left || panel->place == Place::right)
            drawSidePanel(*panel, panel->place == Place::left ? left : right, drawing);
}

} // namespace APGUI
