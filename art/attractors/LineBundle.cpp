/*
 * Grows a set of lines one control point at a time and turns them into smooth curves. Between two
 * growth steps the curves stay as they are and only the window moves along them, driven by the
 * frame counter.
 */
#include "attractors/LineBundle.h"

#include "attractors/LineInterpolation.h"

#include <algorithm>
#include <cmath>

namespace APQUENVARA {
namespace {

constexpr double radiansPerNoise = 0.5;
constexpr double largestJitter = 0.15;
/// The first segment and the last two are never drawn whole: their shape still changes as points come and go.
constexpr int hiddenSegments = 3;

osg::Vec3f jitter() {
    osg::Vec3f offset;
    for (float& coordinate : offset._v)
        coordinate = static_cast<float>(randomBetween(-largestJitter, largestJitter));
    return offset;
}

} // namespace

LineBundle::LineBundle(int lineCount, const osg::Vec3f& start) : controlPoints(std::max(lineCount, 1), {start}) {
    // A loop, so that each line gets an array of its own instead of a shared pointer.
    for (std::size_t line = 0; line < controlPoints.size(); ++line)
        interpolatedPoints.push_back(new osg::Vec3Array);
}

bool LineBundle::advance() {
    ++frameCounter;
    // While there is no window the lines grow on every frame. From one point each, three steps
    // give the three segments needed.
    if (frameCounter < settings.stepFrames && window())
        return false;
    grow();
    frameCounter = 0;
    return true;
}

std::optional<LineBundle::Window> LineBundle::window() const {
    const int segment = settings.interpolationCount;
    if (curveSize() < hiddenSegments * segment)
        return std::nullopt;
    // Multiplying first keeps the fraction: frame 30 of 61 with 9 points a segment gives 4. A full
    // curve of 117 points then shows 13 up to 103. A step drops the 9 oldest points and resets
    // progress, so the window carries on at the same place.
    const int progress = frameCounter * segment / settings.stepFrames;
    const bool full = curveSize() == fullSize();
    return Window{segment + (full ? progress : 0), curveSize() - 2 * segment + progress};
}

osg::Vec3f LineBundle::nextHead() const {
    const osg::Vec3f last = controlPoints.front().back();
    const double angle = radiansPerNoise * field.noise(last);
    const osg::Vec3d step(std::cos(angle), std::sin(angle), std::cos(angle) * std::sin(angle));
    return osg::Vec3d(last) + steering.steer(last, step);
}

void LineBundle::grow() {
    settings = requested;
    // Taken before the loop, which changes the first line that it is computed from.
    const osg::Vec3f head = nextHead();
    for (std::size_t line = 0; line < controlPoints.size(); ++line) {
        auto& points = controlPoints[line];
        points.push_back(head + jitter());
        // A lowered length can remove several points at once: 15 points with a new limit of 6 lose
        // 9.
        if (std::ssize(points) > settings.lineLength)
            points.erase(points.begin(), points.end() - settings.lineLength);

        osg::Vec3Array& curve = *interpolatedPoints[line];
        curve.clear();
        interpolateLine(points, curve.asVector(), settings.interpolationCount);
        curve.dirty();
    }
}

} // namespace APQUENVARA
