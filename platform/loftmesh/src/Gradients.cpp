#include <loftmesh/ColorGen.h>
#include <loftmesh/DiameterGen.h>

#include "Polyline.h"

#include <numeric>
#include <ranges>

namespace loftmesh {
namespace {

/// The distance of each point from the one before; 0 for the first and for repeated or unusable points.
std::vector<float> stepLengths(Points path) {
    std::vector<float> steps(path.size());
    for (std::size_t i = 1; i < path.size(); ++i)
        if (const osg::Vec3 step = path[i] - path[i - 1]; isUsable(step) && step.length() >= samePointDistance)
            steps[i] = step.length();
    return steps;
}

/// For each point, the share of the path's length that lies before it.
std::vector<float> progress(Points path) {
    auto shares = stepLengths(path);
    std::partial_sum(shares.begin(), shares.end(), shares.begin());
    if (!shares.empty() && shares.back() > 0)
        for (const float length = shares.back(); float& share : shares)
            share /= length;
    return shares;
}

/// A running mean in one direction. Zeros, where the hand rested or no new sample had come, take on its value.
void blur(auto&& values, float weight) {
    const auto first = std::ranges::find_if(values, [](float value) { return value > 0; });
    float mean = first == values.end() ? 0 : *first;
    for (float& value : values) {
        if (value > 0)
            mean += (value - mean) * weight;
        value = mean;
    }
}

/// For each point, its speed from 0, the path's slowest, to 1, its fastest.
std::vector<float> relativeSpeeds(Points path) {
    constexpr float blurredShare = 0.02f; // Of the points: enough to hide the jitter of the frame rate.
    constexpr float leastSpread = 0.25f;  // Of the top speed: the noise of a steady motion is not blown up.
    auto speeds = stepLengths(path);
    if (speeds.empty())
        return speeds;
    const auto moves = std::ranges::count_if(speeds, [](float step) { return step > 0; });
    const float weight = 1 / (1 + blurredShare * static_cast<float>(moves));
    blur(speeds, weight);
    blur(speeds | std::views::reverse, weight);

    const auto [slowest, fastest] = std::ranges::minmax(speeds);
    const float spread = std::max({fastest - slowest, fastest * leastSpread, samePointDistance});
    for (float& speed : speeds)
        speed = (speed - slowest) / spread;
    return speeds;
}

template <class Value>
std::vector<Value> blend(const Value& from, const Value& to, const std::vector<float>& shares) {
    std::vector<Value> values;
    values.reserve(shares.size());
    for (const float share : shares)
        values.push_back(from * (1 - share) + to * share);
    return values;
}

} // namespace

std::vector<osg::Vec4> BeginEndGradientColorGen::generate(Points path) const {
    return blend(start, end, progress(path));
}

std::vector<osg::Vec4> DistanceGradientColorGen::generate(Points path) const {
    return blend(minimum, maximum, relativeSpeeds(path));
}

std::vector<double> BeginEndGradientDiameterGen::generate(Points path) const {
    return blend(getDiameterStart(), getDiameterEnd(), progress(path));
}

std::vector<double> DistanceGradientDiameterGen::generate(Points path) const {
    return blend(getDiameterStart(), getDiameterEnd(), relativeSpeeds(path));
}

} // namespace loftmesh
