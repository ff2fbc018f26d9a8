#pragma once

#include "Canvas.h"

#include <osg/Vec4f>

namespace APGUI {

/// Chooses an opaque colour by hue, saturation and lightness. It keeps those three rather than the colour, so that
/// the hue is not lost on the way through grey.
class ColourPicker {
public:
    static constexpr float height = 146;

    explicit ColourPicker(const osg::Vec4f& start);

    osg::Vec4f colour() const;

    /// Gives true when the user has changed the colour. Marks the field of hue and lightness with `name`.
    bool draw(Canvas& canvas, Box box, std::string_view name);

private:
    void drawField(Canvas& canvas, const Box& box);
    void drawSaturation(Canvas& canvas, const Box& box);

    float hue = 0, saturation = 0, lightness = 0; ///< Each from 0 to 1.
};

ImU32 packColour(const osg::Vec4f& colour);

} // namespace APGUI
