/*
 * Translates slider names and slider values into numbers that the line code can use. A name is
 * first matched to a slider, and `set` then shifts and limits the value for it.
 */
#include "attractors/LineSettings.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace APQUENVARA {
namespace {

// The order decides when a name contains two keywords; the match is case-sensitive.
constexpr std::pair<std::string_view, PerlinSlider> keywords[] = {
    {"length", PerlinSlider::Length},
    {"speed", PerlinSlider::Speed},
    {"magnet", PerlinSlider::Magnet},
    {"boundingSL", PerlinSlider::Box},
    {"interpolation", PerlinSlider::Interpolation},
    {"red", PerlinSlider::Red},
    {"green", PerlinSlider::Green},
    {"blue", PerlinSlider::Blue},
};

constexpr int shortestLine = 4;
constexpr int fewestInterpolated = 2;
constexpr int interpolatedAtZero = 5;
constexpr int stepFramesAtZero = 101;
/// Far beyond any slider; keeps a curve within a million points.
constexpr int largestSetting = 1000;

int limited(float value, int least) {
    // Clamps before the cast, since converting a float that does not fit an int is undefined.
    return static_cast<int>(std::clamp<float>(value, least, largestSetting));
}

} // namespace

PerlinSlider perlinSliderOf(std::string_view name) {
    for (const auto& [keyword, slider] : keywords)
        if (name.find(keyword) != name.npos)
            return slider;
    return PerlinSlider::None;
}

void LineSettings::set(PerlinSlider slider, float value) {
    // A NaN would pass through the clamp, so such values leave the settings unchanged.
    if (!std::isfinite(value))
        return;
    const float whole = std::trunc(value);
    switch (slider) {
    case PerlinSlider::Length:
        lineLength = limited(whole + shortestLine, shortestLine);
        break;
    case PerlinSlider::Speed:
        // Runs backwards, so a higher speed means fewer frames: 40 gives 61, and 100 or more gives
        // 1.
        stepFrames = limited(stepFramesAtZero - whole, 1);
        break;
    case PerlinSlider::Interpolation:
        interpolationCount = limited(whole + interpolatedAtZero, fewestInterpolated);
        break;
    case PerlinSlider::Red:
        // Colours take the value as it is, neither truncated nor limited.
        colour.x() = value;
        break;
    case PerlinSlider::Green:
        colour.y() = value;
        break;
    case PerlinSlider::Blue:
        colour.z() = value;
        break;
    default:
        break;
    }
}

} // namespace APQUENVARA
