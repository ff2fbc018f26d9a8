#pragma once

#include "Canvas.h"

#include <string>

namespace APGUI {

/// The values that a slider offers.
struct Range {
    double minimum = 0, maximum = 1;
    bool whole = false;

    float fractionOf(double value) const;
    /// Rounded to the digits that `format` shows, so that what one reads is what is sent.
    double valueAt(float fraction) const;
    std::string format(double value) const;
};

constexpr float sliderHeight = 38;

struct SliderLook {
    std::string_view name; ///< Marks the track, whose ends are the ends of the range.
    std::string_view caption;
    std::string_view readOut; ///< If empty, the value is shown.
    Range range;
};

/// A caption and a read-out above a track. Gives the new value when the user has changed it.
std::optional<double> drawSlider(Canvas& canvas, const void* identity, const Box& box, const SliderLook& look,
                                 double value);

/// The text that tells a receiver of a slider's move.
std::string sliderClick(std::string_view name, double value);

/// The background of something that can be pressed.
void drawFace(Canvas& canvas, const Box& box, Touch touch, bool chosen, ImU32 resting);

/// Explains the control at `about`, from beside it.
void drawTooltip(Canvas& canvas, const Box& about, std::string_view words);

/// A scale at the right edge for the hand's z, which the flat screen does not show. Its middle is the origin's plane.
void drawDepthGauge(Canvas& canvas, float z);

/// An arrow over the GUI; elsewhere a dot that shows the hand's line of sight.
void drawPointer(Canvas& canvas, bool overGui);

} // namespace APGUI
