/*
 * Draws the GUI's controls and reads the user's touch in the same call; the functions keep no
 * state of their own between frames. For a slider, `Range` turns the pointer's place into a
 * fraction, the fraction into a rounded value and the value into text, and all of these rest on
 * `decimalsOf`. The tooltip, gauge and pointer only draw, from what they are given and the
 * canvas's room and pointer.
 */
#include "Widgets.h"

#include <charconv>
#include <cmath>

namespace APGUI {
namespace {

/// Enough for a hundred steps at least.
int decimalsOf(const Range& range) {
    // A span of 1 gives 2 decimals, 24 gives 1 and 360 gives none, which makes 100, 240 and 360
    // steps.
    const double span = std::abs(range.maximum - range.minimum);
    // Written as a negation so that a span that is not a number ends here as well as an empty one,
    // before the logarithm.
    if (range.whole || !(span > 0))
        return 0;
    return static_cast<int>(std::clamp(2 - std::floor(std::log10(span)), 0.0, 8.0));
}

// The optional argument is the number of decimals. Without it, the text is the shortest that reads
// back as the same value. Neither form depends on the locale.
template <class... Format>
std::string toText(double value, Format... format) {
    std::array<char, 400> digits;
    // The longest double has 309 digits before the point, so 400 characters leave room for sign
    // and decimals.
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, format...).ptr};
}

} // namespace

float Range::fractionOf(double value) const {
    // Also works for a range that runs downwards: from 10 to 0, the value 8 gives 0.2. Equal ends
    // divide by zero, and the result, not being finite, becomes 0.
    const double fraction = (value - minimum) / (maximum - minimum);
    return std::isfinite(fraction) ? static_cast<float>(std::clamp(fraction, 0.0, 1.0)) : 0;
}

double Range::valueAt(float fraction) const {
    const double steps = std::pow(10.0, decimalsOf(*this));
    // From 0 to 24 with one decimal, the fraction 0.333 gives 7.992 and is rounded to 8. Rounding
    // can step past an end that has more decimals, hence the clamp, whose bounds are sorted
    // because the range may run downwards.
    const double rounded = std::round(std::lerp(minimum, maximum, double{fraction}) * steps) / steps;
    // Adding zero turns a negative zero into a plain one.
    return std::clamp(rounded, std::min(minimum, maximum), std::max(minimum, maximum)) + 0.0;
}

std::string Range::format(double value) const {
    return toText(value, decimalsOf(*this));
}

std::optional<double> drawSlider(Canvas& canvas, const void* identity, const Box& box, const SliderLook& look,
                                 double value) {
    const Range& range = look.range;
    constexpr float labelHeight = 18, knobRadius = 6.5f, trackThickness = 4;
    Box grip = box;
    Box label = grip.cutTop(labelHeight);
    // The track is shorter than the grip by a knob's radius at each end, so the knob stays inside
    // the box at both extremes.
    const Box track = grip.inset(knobRadius, (grip.height - trackThickness) / 2);
    canvas.mark(look.name, track);

    // The negative inset lets the touch area reach 2 points above and below the grip.
    const Touch touch = canvas.touch(identity, grip.inset(0, -2));
    const double before = value;
    // The value changes before anything is drawn, so the read-out and the knob follow the pointer
    // within the same frame.
    if (touch.held)
        value = range.valueAt(track.fractionOf(canvas.pointer()).x());

    const std::string readOut = look.readOut.empty() ? range.format(value) : std::string(look.readOut);
    const Box number = label.cutRight(canvas.widthOf(readOut, Font::small));
    canvas.text(readOut, number, touch.held ? theme::brightAccent : theme::quietText, Font::small);
    canvas.text(look.caption, label, theme::text, Font::small);

    const osg::Vec2f knob = track.at(range.fractionOf(value), 0.5f);
    // The visible bar is widened again by the knob's radius, while values are still measured along
    // `track`.
    Box rail = track.inset(-knobRadius, 0);
    canvas.fill(rail, theme::track, trackThickness / 2);
    canvas.fill(rail.cutLeft(knob.x() - rail.left), theme::brightAccent, trackThickness / 2);
    if (touch.hovered || touch.held)
        canvas.disc(knob, knobRadius + 4, theme::hovered);
    canvas.disc(knob, knobRadius, theme::text);
    // Holding the knob still reports nothing, as long as the caller passes the last value back in.
    return value != before ? std::optional(value) : std::nullopt;
}

// Gives texts such as "Size;0.5". The value is not rounded here; `valueAt` has done that for a
// slider.
std::string sliderClick(std::string_view name, double value) {
    return std::string(name) + ';' + toText(value);
}

void drawFace(Canvas& canvas, const Box& box, Touch touch, bool chosen, ImU32 resting) {
    canvas.fill(box, chosen ? theme::accent : resting);
    // The highlight is translucent and goes over the face, so a chosen control keeps its accent.
    // The pressed look needs the pointer to be still over the control.
    if (touch.hovered)
        canvas.fill(box, touch.held ? theme::pressed : theme::hovered);
}

void drawTooltip(Canvas& canvas, const Box& about, std::string_view words) {
    constexpr float widest = 260, distance = 14;
    const osg::Vec2f padding(9, 6);
    const osg::Vec2f size = canvas.sizeOfParagraph(words, widest, Font::small) + padding * 2;
    // Controls in the upper half get the tooltip below them, the others above, which is where
    // there is more room.
    const bool below = about.centre().y() < canvas.room().centre().y();
    const float top = below ? about.bottom() + distance : about.top - distance - size.y();
    Box box = Box{std::round(about.centre().x() - size.x() / 2), top, size.x(), size.y()}.keptIn(canvas.room());
    canvas.card(box, theme::popup, theme::controlRounding);
    box = box.inset(padding.x(), padding.y());
    // The words were measured for wrapping at `widest`, so they are drawn with that width too; the
    // narrower box might break the lines elsewhere.
    box.width = widest;
    canvas.paragraph(words, box, theme::text, Font::small);
}

void drawDepthGauge(Canvas& canvas, float z) {
    constexpr float width = 42, height = 190, captionHeight = 26, reach = 12;
    const Box room = canvas.room();
    Box box{room.right() - width, std::round(room.centre().y() - height / 2), width, height};
    canvas.plate(box);
    canvas.text("Far", box.cutTop(captionHeight), theme::quietText, Font::small, Align::centre);
    canvas.text("Near", box.cutBottom(captionHeight), theme::quietText, Font::small, Align::centre);
    const Box track = box.inset(width / 2 - 1, 5);
    canvas.fill(track, theme::track, 0);
    canvas.fill(box.inset(11, box.height / 2 - 1), theme::track, 0);
    // The top of the track stands for -12 and the bottom for 12, so z = 6 sits at (6 + 12) / 24 =
    // 0.75 of the way down. Values beyond the reach stop at the ends.
    const osg::Vec2f mark = track.at(0.5f, Range{-reach, reach}.fractionOf(z));
    canvas.disc(mark, 4.5f, theme::brightAccent);
    canvas.mark("DepthGauge", Box::around(mark, 9));
}

void drawPointer(Canvas& canvas, bool overGui) {
    const osg::Vec2f tip = canvas.pointer();
    if (overGui) {
        constexpr float size = 20;
        // The arrow's path starts at 0 0, so its tip is the box's top left corner and needs no
        // offset.
        const Box box{tip.x(), tip.y(), size, size};
        canvas.picture("arrow", box, theme::white);
        canvas.picture("arrow outline", box, theme::outline);
    } else if (canvas.room().inset(-2 * theme::margin, -2 * theme::margin).contains(tip)) {
        // The dot is drawn up to 28 points outside the room and left out beyond that.
        canvas.disc(tip, 3, theme::outline);
        canvas.disc(tip, 1.8f, theme::white);
    }
}

} // namespace APGUI
