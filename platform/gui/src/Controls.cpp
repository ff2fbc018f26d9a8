/*
 * Measures and draws the elements of a layout. The caller asks `measure` for a size, places the
 * element, and passes the resulting box to `draw` with the same `Setting`. `draw` takes input as
 * well as painting: it changes the control's own state and leaves clicks, colours and tooltips in
 * the shared `Drawing`, from which they are passed on later.
 */
#include "Controls.h"

#include <cmath>

namespace APGUI {
namespace {

constexpr float buttonHeight = 32, tileHeight = 56;
constexpr float buttonPicture = 18, tilePicture = 24;
constexpr float pictureToCaption = 7;
constexpr float barSliderWidth = 400, barPickerWidth = 220;

} // namespace

// The gap counts only between a picture and a caption. A caption 40 wide beside a picture needs 18
// + 7 + 40 = 65.
float IconControl::contentWidth(const Canvas& canvas) const {
    const float between = picture.empty() || caption.empty() ? 0 : pictureToCaption;
    return (picture.empty() ? 0 : buttonPicture) + between + canvas.widthOf(caption, Font::small);
}

osg::Vec2f IconControl::measure(const Canvas& canvas, Setting setting, float) const {
    // With a picture alone, 18 + 2 * 7 gives 32, the button's height, so the button is square.
    const float padding = caption.empty() ? 7 : 11;
    return {contentWidth(canvas) + 2 * padding, isTile(setting) ? tileHeight : buttonHeight};
}

void IconControl::draw(Drawing& drawing, Setting setting, const Box& box) {
    Canvas& canvas = drawing.canvas;
    canvas.mark(name, box);
    const Touch touch = canvas.touch(this, box);
    if (touch.clicked) {
        // Any state other than at rest goes back to rest. The state is read again below, so the
        // new look shows in this very frame.
        if (isSwitch)
            icon->setState(icon->getState() == Icon::atRest ? Icon::running : Icon::atRest);
        drawing.outcome.layoutClick = name;
    }
    if (touch.hovered && !touch.held) {
        drawing.tooltip = hint;
        drawing.tooltipAbout = box;
    }

    const bool running = isSwitch && icon->getState() != Icon::atRest;
    const bool chosen = running || name == drawing.chosen || this == drawing.tool;
    drawFace(canvas, box, touch, chosen, setting == Setting::bar ? theme::clear : theme::control);
    const std::string& shown = running && !runningPicture.empty() ? runningPicture : picture;
    const ImU32 ink = chosen ? theme::white : theme::text;
    if (isTile(setting)) {
        Box content = box.inset(2, 5);
        canvas.text(caption, content.cutBottom(16), ink, Font::small, Align::centre);
        canvas.picture(shown, Box::around(content.centre(), tilePicture), ink);
        return;
    }
    // Centres the content, but keeps at least 2 on both sides. Content too wide for the box thus
    // starts near its left edge, and the caption is cut short. A width of 87 with content of 65
    // leaves 11 on either side.
    Box content = box.inset(std::max(std::floor((box.width - contentWidth(canvas)) / 2), 2.f), 0);
    if (!picture.empty()) {
        canvas.picture(shown, Box::around(content.cutLeft(buttonPicture).centre(), buttonPicture), ink);
        content.cutLeft(pictureToCaption);
    }
    if (!caption.empty())
        canvas.text(caption, content, ink, Font::small);
}

osg::Vec2f SliderControl::measure(const Canvas&, Setting, float) const {
    return {barSliderWidth, sliderHeight};
}

// The value is stored here as well as reported, so the next frame starts from it.
void SliderControl::draw(Drawing& drawing, Setting setting, const Box& box) {
    const GUI_Text& text = *slider.getText();
    const std::string_view readOut = text.isVisible() ? text.getText() : std::string_view();
    const SliderLook look{name, caption, readOut, range};
    const Box place = setting == Setting::bar ? box.inset(theme::gap, 0) : box;
    if (const auto moved = drawSlider(drawing.canvas, this, place, look, slider.getValue())) {
        slider.setValue(*moved);
        drawing.outcome.layoutClick = sliderClick(name, *moved);
    }
}

// Hidden text measures zero, though it still has its place in the row and the gap after it.
osg::Vec2f TextControl::measure(const Canvas& canvas, Setting, float width) const {
    return text.isVisible() ? canvas.sizeOfParagraph(text.getText(), width, Font::small) : osg::Vec2f();
}

void TextControl::draw(Drawing& drawing, Setting setting, const Box& box) {
    if (!text.isVisible())
        return;
    drawing.canvas.mark(name, box);
    if (setting == Setting::bar)
        drawing.canvas.text(text.getText(), box, theme::quietText, Font::small);
    else
        drawing.canvas.paragraph(text.getText(), box, theme::quietText, Font::small);
}

osg::Vec2f HeadingControl::measure(const Canvas&, Setting, float) const {
    // In a bar, `draw` takes 3 off both sides of these 7, which leaves a rule 1 wide.
    return {7, 22};
}

void HeadingControl::draw(Drawing& drawing, Setting setting, const Box& box) {
    Canvas& canvas = drawing.canvas;
    if (setting == Setting::bar) {
        canvas.fill(box.inset(3, 0), theme::edge, 0);
        return;
    }
    Box line = box;
    line.cutTop(4);
    if (!caption.empty())
        canvas.text(caption, line.cutLeft(canvas.widthOf(caption, Font::small) + 8), theme::quietText, Font::small);
    // The caption has been cut off `line`, so the rule fills what is left, or the full width when
    // there is no caption.
    canvas.fill({line.left, line.centre().y(), line.width, 1}, theme::edge, 0);
}

osg::Vec2f PickerControl::measure(const Canvas&, Setting, float) const {
    return {barPickerWidth, ColourPicker::height};
}

void PickerControl::draw(Drawing& drawing, Setting, const Box& box) {
    // Reports a colour only in frames where it changes.
    if (picker.draw(drawing.canvas, box, name))
        drawing.outcome.layoutColour = picker.colour();
}

} // namespace APGUI
