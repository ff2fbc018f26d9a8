#pragma once

#include "Box.h"
#include "Overlay.h"
#include "Theme.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace APGUI {

enum class Font { small, body, title };
enum class Align { left, centre, right };

/// What the pointer does to one control in this frame.
struct Touch {
    bool hovered = false;
    bool held = false;    ///< Pressed here and not yet released, wherever the pointer is now.
    bool clicked = false; ///< Pressed and released here.
};

/// One ImGui context, its fonts and its picture on the screen. Everything is drawn between `begin` and `end`, back to
/// front, at places the caller works out, so a frame never depends on the sizes of the one before.
///
/// Texts are never taken as ImGui labels or formats, and so may hold any character.
class Canvas {
public:
    /// Falls back on the system's Liberation Sans, then on ImGui's own font.
    explicit Canvas(const std::string& fontPath);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    osg::Camera* node() const { return overlay.node(); }

    /// `window` and `hand` are in pixels. The canvas shrinks until `needed` points fit, and grows on large screens.
    void begin(osg::Vec2f window, osg::Vec2f needed, std::optional<osg::Vec2f> hand, bool buttonDown);
    void end();

    /// The whole window less its margin.
    Box room() const;
    /// Far outside when the hand is not in view.
    osg::Vec2f pointer() const { return pointerPlace; }
    /// The pointer, or the middle of the window when the hand is not in view.
    osg::Vec2f popupOrigin() const;
    /// Whether some control is held.
    bool dragging() const { return ImGui::IsAnyItemActive(); }

    /// While not live, controls are drawn but do not feel the pointer.
    void setLive(bool on) { live = on; }
    void setOpacity(float value) { opacity = value; }

    /// Makes `box` a control. `identity` is the same from frame to frame and differs between controls.
    Touch touch(const void* identity, const Box& box);
    /// Whether the pointer was on a plate in the last frame, or in this one so far.
    bool pointerOnPlate() const { return onPlate; }
    /// From here on only later plates count.
    void forgetPlates() { onPlate = false; }

    /// Says where the thing of this name is. The last one of a frame counts, being on top.
    void mark(std::string_view name, const Box& box);
    /// In pixels.
    std::optional<Box> findMark(std::string_view name) const;

    /// A background with an edge and a shadow, which clicks pass through.
    void card(const Box& box, ImU32 colour, float rounding);
    /// The background of a panel or menu: a card that takes clicks.
    void plate(const Box& box, ImU32 colour = theme::panel, float rounding = theme::panelRounding);
    void fill(const Box& box, ImU32 colour, float rounding = theme::controlRounding);
    void frame(const Box& box, ImU32 colour, float rounding = theme::controlRounding);
    /// Corner colours clockwise from the top left.
    void gradient(const Box& box, const std::array<ImU32, 4>& corners);
    void disc(osg::Vec2f centre, float radius, ImU32 colour);
    void ring(osg::Vec2f centre, float radius, ImU32 colour, float thickness);
    /// Draws one of Pictures.h into the square `box`.
    void picture(std::string_view name, const Box& box, ImU32 colour);

    /// One line, centred in the box's height and cut short with an ellipsis where it is too wide.
    void text(std::string_view line, const Box& box, ImU32 colour, Font font = Font::body, Align align = Align::left);
    float widthOf(std::string_view line, Font font = Font::body) const;
    /// Several lines, broken to the box's width.
    void paragraph(std::string_view words, const Box& box, ImU32 colour, Font font);
    osg::Vec2f sizeOfParagraph(std::string_view words, float width, Font font) const;

private:
    void bakeFonts();
    ImU32 faded(ImU32 colour) const;

    ImGuiContext* context;
    ImDrawList* list = nullptr;
    std::string fontData;
    std::array<ImFont*, 3> fonts{};
    Overlay overlay;
    float scale = 0; ///< Pixels to a point.
    osg::Vec2f size;
    osg::Vec2f pointerPlace;
    float opacity = 1;
    bool live = true;
    bool onPlate = false;
    std::vector<std::pair<std::string, Box>> marks;
};

} // namespace APGUI
