/*
 * Colours an orbit in two passes. The first measures speed and turning at each point and collects
 * their ranges; the second needs the complete ranges to place each point between the extremes.
 * Speed picks the hue and turning the brightness.
 */
#include "attractors/OrbitColors.h"

#include "core/colorGradient.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace APQUENVARA {
namespace {

constexpr float opacity = 0.25f;
constexpr double straightestBrightness = 0.75;
constexpr double sharpestBrightness = 0.875;
constexpr std::size_t unmeasuredPoints = 3; ///< The last points repeat the values before them.

struct Motion {
    float speed = 0;
    float angle = 0;
};

/// The step that leaves point `index`, and the turn into the next step. Standing still is no turn.
Motion motionAt(std::span<const osg::Vec3f> orbit, std::size_t index) {
    const osg::Vec3f step = orbit[index + 1] - orbit[index];
    const osg::Vec3f next = orbit[index + 2] - orbit[index + 1];
    const float speed = step.length();
    const float cosine = step * next / (next.length() * speed);
    // Standing still divides zero by zero, which the finite test catches. The clamp is for
    // rounding, which can push the cosine slightly past 1, where acos gives NaN.
    return {speed, std::isfinite(cosine) ? std::acos(std::clamp(cosine, -1.0f, 1.0f)) : 0};
}

class Range {
public:
    void include(double value) {
        // The order of the arguments matters: with the value second, a NaN leaves both ends as
        // they were.
        low = std::min(low, value);
        high = std::max(high, value);
    }

    /// Where the value lies between the ends, from 0 to 1; 0 when they leave no room.
    double fraction(double value) const {
        const double result = (value - low) / (high - low);
        // Equal ends give NaN, which fails this comparison and so becomes 0.
        return result > 0 ? std::min(result, 1.0) : 0;
    }

private:
    double low = std::numeric_limits<double>::max();
    // Starting at 0 suits speeds and angles, which are not negative.
    double high = 0;
};

} // namespace

std::vector<osg::Vec4f> colorize(std::span<const osg::Vec3f> orbit, const std::stop_token& stop) {
    std::vector<Motion> motions;
    motions.reserve(orbit.size());
    Range speeds, angles;
    // Adding on the left avoids the wrap-around that subtracting from a short orbit's size would
    // cause. Of 10 points, 0 to 6 are measured and the last three repeat the motion of point 6.
    for (std::size_t i = 0; i + unmeasuredPoints < orbit.size(); ++i) {
        if (stop.stop_requested())
            return {};
        const Motion motion = motions.emplace_back(motionAt(orbit, i));
        speeds.include(motion.speed);
        angles.include(motion.angle);
    }
    motions.resize(orbit.size(), motions.empty() ? Motion() : motions.back());

    const colorGradient rainbow{{{1, 0, 1, opacity},
                                 {0, 0, 1, opacity},
                                 {0, 1, 1, opacity},
                                 {0, 1, 0, opacity},
                                 {1, 1, 0, opacity},
                                 {1, 0, 0, opacity}}};
    std::vector<osg::Vec4f> colors;
    colors.reserve(orbit.size());
    for (const Motion& motion : motions) {
        if (stop.stop_requested())
            return {};
        const double brightness =
            straightestBrightness + (sharpestBrightness - straightestBrightness) * angles.fraction(motion.angle);
        // The factor scales the opacity as well: on a straight stretch 0.25 becomes 0.1875.
        colors.push_back(rainbow.getColor(speeds.fraction(motion.speed)) * static_cast<float>(brightness));
    }
    return colors;
}

} // namespace APQUENVARA
