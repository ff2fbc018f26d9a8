/*
 * Edits a colour as hue, saturation and lightness. The two-dimensional field sets hue across and
 * lightness downwards, and the strip below it sets saturation. `draw` first takes the pointer's
 * input into the three members and then paints from them, so the picture shows a change in the
 * same frame. Colours are worked out from the members by `fromHsl` whenever they are needed.
 */
#include "ColourPicker.h"

#include <cmath>

namespace APGUI {
namespace {

// The offsets 0, 8 and 4 place red, green and blue a third of the hue circle apart. For hue 0,
// saturation 1 and lightness 0.5, `reach` is 0.5: red has k = 0, clamped to -1, and gives 1, while
// green and blue are clamped to 1 and give 0.
osg::Vec4f fromHsl(float hue, float saturation, float lightness) {
    const float reach = saturation * std::min(lightness, 1 - lightness);
    const auto channel = [=](float offset) {
        const float k = std::fmod(offset + hue * 12, 12.f);
        return lightness - reach * std::clamp(std::min(k - 3, 9 - k), -1.f, 1.f);
    };
    return {channel(0), channel(8), channel(4), 1};
}

void drawHandle(Canvas& canvas, osg::Vec2f centre, const osg::Vec4f& colour) {
    canvas.disc(centre, 8, theme::outline);
    canvas.disc(centre, 7, theme::white);
    canvas.disc(centre, 5, packColour(colour));
}

} // namespace

ImU32 packColour(const osg::Vec4f& colour) {
    return ImGui::ColorConvertFloat4ToU32({colour.r(), colour.g(), colour.b(), 1});
}

// Goes from RGB through HSV to HSL. Pure red has value 1 and vividness 1, so lightness is 0.5,
// `reach` 0.5 and saturation 1.
ColourPicker::ColourPicker(const osg::Vec4f& start) {
    float vividness = 0, value = 0;
    ImGui::ColorConvertRGBtoHSV(start.r(), start.g(), start.b(), hue, vividness, value);
    lightness = value * (1 - vividness / 2);
    const float reach = std::min(lightness, 1 - lightness);
    // Black and white have no saturation of their own; the full one keeps the field in colour.
    saturation = reach > 0 ? (value - lightness) / reach : 1;
}

osg::Vec4f ColourPicker::colour() const {
    return fromHsl(hue, saturation, lightness);
}

bool ColourPicker::draw(Canvas& canvas, Box box, std::string_view name) {
    constexpr float stripHeight = 22, sampleWidth = 40, space = 10;
    Box strip = box.cutBottom(stripHeight);
    box.cutBottom(space);
    const Box sample = strip.cutLeft(sampleWidth);
    const Box track = strip.inset(space, 6);
    canvas.mark(name, box);

    const osg::Vec4f before = colour();
    if (canvas.touch(&hue, box).held) {
        const osg::Vec2f at = box.fractionOf(canvas.pointer());
        hue = at.x();
        lightness = 1 - at.y();
    }
    if (canvas.touch(&saturation, strip).held)
        saturation = track.fractionOf(canvas.pointer()).x();

    canvas.fill(sample, packColour(colour()));
    canvas.frame(sample, theme::track);
    drawSaturation(canvas, track);
    drawField(canvas, box);
    // Compares colours, not members: moving only the hue of black or white gives false, though the
    // new hue is kept.
    return colour() != before;
}

void ColourPicker::drawField(Canvas& canvas, const Box& box) {
    // Colours blend across triangles, so the cells must be small for their diagonals not to show.
    constexpr float columns = 24, rows = 8;
    const auto shade = [this](float column, float row) {
        return packColour(fromHsl(column / columns, saturation, 1 - row / rows));
    };
    for (float row = 0; row < rows; ++row) {
        for (float column = 0; column < columns; ++column) {
            const osg::Vec2f from = box.at(column / columns, row / rows);
            const osg::Vec2f size = box.at((column + 1) / columns, (row + 1) / rows) - from;
            canvas.gradient(
                {from.x(), from.y(), size.x(), size.y()},
                {shade(column, row), shade(column + 1, row), shade(column + 1, row + 1), shade(column, row + 1)});
        }
    }
    canvas.frame(box, theme::edge, 0);
    drawHandle(canvas, box.at(hue, 1 - lightness), colour());
}

// `fromHsl` is linear in saturation, so blending two end colours gives the right shade in between
// and one gradient is enough, unlike in the field.
void ColourPicker::drawSaturation(Canvas& canvas, const Box& box) {
    const ImU32 grey = packColour(fromHsl(hue, 0, lightness)), vivid = packColour(fromHsl(hue, 1, lightness));
    canvas.gradient(box, {grey, vivid, vivid, grey});
    drawHandle(canvas, box.at(saturation, 0.5f), colour());
}

} // namespace APGUI
