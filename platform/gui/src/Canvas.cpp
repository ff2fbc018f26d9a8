/*
 * Draws a flat user interface through ImGui, used here as a painter and a tracker of clicks.
 * Coordinates are canvas units, which are window pixels divided by `scale`. A frame starts with
 * begin(), which settles the scale, resets the per-frame state and passes hand and button to
 * ImGui; the drawing and touch() calls follow, and end() hands the result to the overlay. All
 * shapes go into the draw list of one borderless window that covers the canvas. Marks stay until
 * the next begin(), so findMark() can still answer between frames.
 */
#include "Canvas.h"

#include "Pictures.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <ranges>
#include <sstream>
#include <utility>

namespace APGUI {
namespace {

constexpr const char* systemFont = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
// In canvas units, indexed by the value of Font.
constexpr std::array<float, 3> fontSizes{14, 16, 19};
// Latin, Greek, Cyrillic and punctuation, for file names.
constexpr ImWchar glyphRanges[] = {0x20, 0x17F, 0x384, 0x3CE, 0x400, 0x45F, 0x2010, 0x2026, 0};
constexpr std::string_view ellipsis = "...";
const osg::Vec2f ordinaryWindow(1280, 800);
// Stands for a missing hand. It lies in no box, and ImGui reads it as having no mouse.
const osg::Vec2f nowhere(-FLT_MAX, -FLT_MAX);

ImVec2 im(osg::Vec2f v) {
    return {v.x(), v.y()};
}

/// ImGui asserts on a file that is not a font, so the signature is looked at first.
std::string readFont(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    std::string data = std::move(bytes).str();
    // The length is given because the first signature contains zero bytes, at which a plain C
    // string would end. A file that cannot be opened gives an empty string, as does one with
    // another signature.
    const bool isFont = data.starts_with(std::string_view("\0\1\0\0", 4)) || data.starts_with("OTTO");
    return isFont ? data : std::string();
}

/// In steps, since each new scale bakes the fonts again.
float scaleFor(osg::Vec2f window, osg::Vec2f needed) {
    const auto times = [window](osg::Vec2f part) { return std::min(window.x() / part.x(), window.y() / part.y()); };
    // Half steps from 1 to 3 as the window grows, then sixteenths downwards if `needed` does not
    // fit. A window of 2560 by 1600 prefers 2; if 1280 by 900 is needed, the height allows 1.77,
    // which is cut to 28/16 = 1.75. Below 0.25 it does not shrink, even if something no longer
    // fits.
    const float preferred = std::clamp(std::floor(times(ordinaryWindow) * 2) / 2, 1.f, 3.f);
    return std::clamp(std::floor(times(needed) * 16) / 16, 0.25f, preferred);
}

} // namespace

Canvas::Canvas(const std::string& fontPath) : context(ImGui::CreateContext()), fontData(readFont(fontPath)) {
    if (fontData.empty())
        fontData = readFont(systemFont);
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Tells ImGui that the renderer honours vertex offsets, so one list may exceed what 16-bit
    // indices can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    // Lines are built as geometry, so that their edges follow the fringe width which begin() and
    // card() set.
    style.AntiAliasedLinesUseTex = false;
}

Canvas::~Canvas() {
    ImGui::DestroyContext(context);
}

void Canvas::bakeFonts() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    atlas.Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoPowerOfTwoHeight;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        ImFontConfig config;
        // Glyphs are baked at their size in window pixels but drawn at the unscaled size: 14 units
        // at scale 1.5 are baked at 21 pixels and cover 21 on the screen, so they stay sharp.
        config.SizePixels = fontSizes[i] * scale;
        config.OversampleH = 2;
        config.RasterizerMultiply = 1.2f; // Light strokes on a dark ground look thinner than they are.
        // The atlas only borrows the bytes. As their owner it would free the string's buffer, and
        // the next baking needs them again.
        config.FontDataOwnedByAtlas = false;
        fonts[i] = fontData.empty() ? atlas.AddFontDefault(&config)
                                    : atlas.AddFontFromMemoryTTF(fontData.data(), static_cast<int>(fontData.size()),
                                                                 config.SizePixels, &config, glyphRanges);
    }
    overlay.setAtlas(atlas);
}

void Canvas::begin(osg::Vec2f window, osg::Vec2f needed, std::optional<osg::Vec2f> hand, bool buttonDown) {
    // ImGui's current context is global, so it is selected again before each frame.
    ImGui::SetCurrentContext(context);
    if (const float wanted = scaleFor(window, needed); wanted != scale) {
        scale = wanted;
        bakeFonts();
    }
    size = window / scale;
    pointerPlace = hand ? *hand / scale : nowhere;
    opacity = 1;
    live = true;
    onPlate = false;
    marks.clear();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = im(size);
    // Position and button must be in place before NewFrame(), which works out hovering and clicks
    // from them.
    io.MousePos = im(pointerPlace);
    io.MouseDown[ImGuiMouseButton_Left] = buttonDown;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("canvas", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoSavedSettings);
    list = ImGui::GetWindowDrawList();
    // Soft edges stay one window pixel wide; at scale 2 that is half a unit.
    list->_FringeScale = 1 / scale;
}

void Canvas::end() {
    ImGui::End();
    ImGui::Render();
    overlay.show(*ImGui::GetDrawData());
}

Box Canvas::room() const {
    return Box{0, 0, std::floor(size.x()), std::floor(size.y())}.inset(theme::margin, theme::margin);
}

// Where a popup should open: at the hand, or in the middle of the room without one.
osg::Vec2f Canvas::popupOrigin() const {
    return pointerPlace == nowhere ? room().centre() : pointerPlace;
}

// Reports nothing while the canvas is not live or the box is empty; ImGui asserts on a button
// without size. A click counts when the button is released over the box in which it was pressed.
// Every control has the same label, so `identity` alone tells them apart: it must be the same
// pointer from frame to frame, and differ between the controls of one frame.
Touch Canvas::touch(const void* identity, const Box& box) {
    if (!live || box.width <= 0 || box.height <= 0)
        return {};
    ImGui::PushID(identity);
    ImGui::SetCursorScreenPos({box.left, box.top});
    const bool clicked = ImGui::InvisibleButton("control", {box.width, box.height});
    ImGui::PopID();
    return {ImGui::IsItemHovered(), ImGui::IsItemActive(), clicked};
}

void Canvas::mark(std::string_view name, const Box& box) {
    marks.emplace_back(name, box);
}

std::optional<Box> Canvas::findMark(std::string_view name) const {
    // Searched backwards, so of several marks with one name the latest wins. The box is turned
    // back into window pixels: 100 units at scale 1.5 become 150.
    for (const auto& [marked, box] : marks | std::views::reverse)
        if (marked == name)
            return Box{box.left * scale, box.top * scale, box.width * scale, box.height * scale};
    return std::nullopt;
}

ImU32 Canvas::faded(ImU32 colour) const {
    // Scales only the alpha: 200 at an opacity of 0.5 becomes 100, and the colour bits stay.
    const auto alpha = static_cast<ImU32>(static_cast<float>(colour >> IM_COL32_A_SHIFT) * opacity);
    return (colour & ~IM_COL32_A_MASK) | alpha << IM_COL32_A_SHIFT;
}

void Canvas::plate(const Box& box, ImU32 colour, float rounding) {
    // Remembers for the rest of the frame that the pointer is over some plate. A bare card()
    // leaves no such trace.
    onPlate = onPlate || box.contains(pointerPlace);
    card(box, colour, rounding);
}

void Canvas::card(const Box& box, ImU32 colour, float rounding) {
    // The shadow is an outline with a very wide soft edge. A software renderer would pay for a filled one by the pixel.
    constexpr float shadowReach = 7, shadowDrop = 1.5f;
    const float fringe = std::exchange(list->_FringeScale, shadowReach);
    frame({box.left, box.top + shadowDrop, box.width, box.height}, theme::shadow, rounding);
    // Put back before the fill, or all later edges would be as soft as the shadow. The fill then
    // covers the shadow's inner part.
    list->_FringeScale = fringe;
    fill(box, colour, rounding);
    frame(box, theme::edge, rounding);
}

void Canvas::fill(const Box& box, ImU32 colour, float rounding) {
    list->AddRectFilled(im(box.at(0, 0)), im(box.at(1, 1)), faded(colour), rounding);
}

void Canvas::frame(const Box& box, ImU32 colour, float rounding) {
    list->AddRect(im(box.at(0, 0)), im(box.at(1, 1)), faded(colour), rounding);
}

void Canvas::gradient(const Box& box, const std::array<ImU32, 4>& corners) {
    // The corners run clockwise from the top left.
    list->AddRectFilledMultiColor(im(box.at(0, 0)), im(box.at(1, 1)), faded(corners[0]), faded(corners[1]),
                                  faded(corners[2]), faded(corners[3]));
}

void Canvas::disc(osg::Vec2f centre, float radius, ImU32 colour) {
    list->AddCircleFilled(im(centre), radius, faded(colour));
}

void Canvas::ring(osg::Vec2f centre, float radius, ImU32 colour, float thickness) {
    list->AddCircle(im(centre), radius, faded(colour), 0, thickness);
}

void Canvas::picture(std::string_view name, const Box& box, ImU32 colour) {
    const Picture* figures = findPicture(name);
    if (!figures)
        return;
    constexpr float penWidth = 1.5f;
    for (const Figure& figure : *figures) {
        // Points are fractions of the box, so (0.5, 0) is the middle of its top edge. Filling or
        // stroking empties the path for the next figure. A filled figure has to be convex.
        for (const osg::Vec2f point : figure.points)
            list->PathLineTo(im(box.at(point.x(), point.y())));
        if (figure.filled)
            list->PathFillConvex(faded(colour));
        else
            list->PathStroke(faded(colour), figure.closed ? ImDrawFlags_Closed : ImDrawFlags_None, penWidth);
    }
}

float Canvas::widthOf(std::string_view line, Font font) const {
    return sizeOfParagraph(line, 0, font).x();
}

osg::Vec2f Canvas::sizeOfParagraph(std::string_view words, float width, Font font) const {
    // Empty words take no room, where ImGui would count the height of a line.
    if (words.empty())
        return {};
    const auto i = static_cast<std::size_t>(font);
    const ImVec2 extent = fonts[i]->CalcTextSizeA(fontSizes[i], FLT_MAX, width, words.begin(), words.end());
    // Rounded up, so that a box of this size is not a fraction too narrow for its own words. A
    // `width` of 0 means no wrapping.
    return {std::ceil(extent.x), std::ceil(extent.y)};
}

void Canvas::text(std::string_view line, const Box& box, ImU32 colour, Font font, Align align) {
    const auto i = static_cast<std::size_t>(font);
    std::string shown(line);
    std::ranges::replace(shown, '\n', ' ');
    float width = widthOf(shown, font);
    if (width > box.width) {
        const char* rest = nullptr;
        // `rest` receives the first character that no longer fits beside the ellipsis: with a box
        // of 100 and an ellipsis of 12, the words may fill 88.
        fonts[i]->CalcTextSizeA(fontSizes[i], box.width - widthOf(ellipsis, font), 0, shown.c_str(), nullptr, &rest);
        shown.resize(static_cast<std::size_t>(rest - shown.c_str()));
        shown += ellipsis;
        width = widthOf(shown, font);
    }
    // An `align` of 0, 1 or 2 puts none, half or all of the free width on the left: with 40 free,
    // 0, 20 or 40.
    const float indent = (box.width - width) * static_cast<float>(align) / 2;
    const ImVec2 corner(box.left + indent, box.top + (box.height - fontSizes[i]) / 2);
    list->AddText(fonts[i], fontSizes[i], corner, faded(colour), shown.c_str());
}

// Wraps at the box's width but does not stop at its bottom, so the height should come from
// sizeOfParagraph() with the same width and font.
void Canvas::paragraph(std::string_view words, const Box& box, ImU32 colour, Font font) {
    const auto i = static_cast<std::size_t>(font);
    if (!words.empty())
        list->AddText(fonts[i], fontSizes[i], {box.left, box.top}, faded(colour), words.begin(), words.end(),
                      box.width);
}

} // namespace APGUI
