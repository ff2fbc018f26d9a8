#pragma once

#include <osg/Vec3f>

#include <string_view>

namespace APQUENVARA {

enum class PerlinSlider { None, Length, Speed, Magnet, Box, Interpolation, Red, Green, Blue };

/// The slider that a name stands for: the first whose keyword it contains.
PerlinSlider perlinSliderOf(std::string_view name);

/// How a bundle of lines grows and looks. `set` keeps the numbers within what the drawing can work with.
struct LineSettings {
    int stepFrames = 61;        ///< Frames between two growth steps; at least 1.
    int interpolationCount = 9; ///< Points of the curve for each step; at least 2.
    int lineLength = 14;        ///< Most control points of a line; at least 4.
    osg::Vec3f colour{1, 0, 1}; ///< At the head.

    /// Takes a value on the slider's own scale. The magnet and the box are not settings of the lines.
    void set(PerlinSlider slider, float value);

    bool operator==(const LineSettings&) const = default;
};

} // namespace APQUENVARA
