/*
 * Computes the points of several splines, from samples, from a formula or from the points of a
 * decorated spline. Smoothing and filleting first make a Polyline of their input, which leaves out
 * repeated and unusable points; the one then averages stretches of it through Integral, the other
 * replaces corners with arcs. Interpolation instead keeps the part of its last result that its
 * controls still support. An evaluate need not repeat the first point of a closed spline, since
 * getPoints adds it.
 */
#include <loftmesh/Splines.h>

#include "Polyline.h"

#include <cmath>

namespace loftmesh {
namespace {

constexpr unsigned fewestCorners = 3;
constexpr unsigned mostCorners = 256;
constexpr unsigned mostSteps = 100;

Polyline polylineOf(Points points, bool closed) {
    Polyline line;
    line.points.reserve(points.size() + 1);
    line.lengths.reserve(points.size() + 1);
    for (const auto& point : points)
        line.append(point);
    if (closed)
        line.close();
    return line;
}

/// The integral of a polyline's position over its length, which gives the mean of any stretch by one subtraction.
class Integral {
public:
    explicit Integral(const Polyline& line) : line(line), sums(line.size()) {
        // Each sum builds on the one before, so the order matters.
        for (std::size_t i = 1; i < line.size(); ++i)
            sums[i] = upTo(i - 1, line.points[i], 1);
    }

    // Needs a line of two points or more. The seek comes first, as it sets the segment, fraction
    // and lap used below. Beyond the seam of a loop, whole laps are added or taken off, so that
    // differences across the seam stay right.
    osg::Vec3d at(Polyline::Cursor& cursor, double distance) const {
        const osg::Vec3 point = line.seek(cursor, distance);
        return upTo(cursor.segment, point, cursor.fraction) + sums.back() * cursor.lap;
    }

private:
    // On a straight piece the mean position is the middle of its ends, so this is exact: half of a
    // segment from x = 0 to x = 4 adds (2 + 0) * (2 / 2) = 2.
    osg::Vec3d upTo(std::size_t segment, const osg::Vec3d& point, double fraction) const {
        const double length = (line.lengths[segment + 1] - line.lengths[segment]) * fraction;
        return sums[segment] + (point + osg::Vec3d(line.points[segment])) * (length / 2);
    }

    const Polyline& line;
    std::vector<osg::Vec3d> sums;
};

/// The arc that replaces `corner`, or the corner itself where there is nothing to round.
std::vector<osg::Vec3> filletArc(const osg::Vec3& before, const osg::Vec3& corner, const osg::Vec3& after,
                                 double radius, unsigned segments) {
    constexpr double leastAngle = 1e-3;
    osg::Vec3d in = corner - before;
    osg::Vec3d out = after - corner;
    // Half of the shorter edge, so that the arcs at both ends of an edge cannot overlap. normalize
    // returns the old length and leaves unit vectors for the lines below.
    const double room = std::min(in.normalize(), out.normalize()) / 2;
    // Rounding can take the product slightly past 1, where acos gives NaN.
    const double turn = std::acos(std::clamp(in * out, -1.0, 1.0));
    if (turn < leastAngle || turn > osg::PI - leastAngle || !(radius > 0))
        return {corner};

    // The arc starts and ends this far from the corner. For a right angle the tangent is 1, so
    // radius 3 with room 2 is cut to 2, and the arc is drawn with radius 2.
    const double cut = std::min(radius * std::tan(turn / 2), room);
    const double fitted = cut / std::tan(turn / 2);
    // The part of `out` across `in`, which points to the inside of the turn.
    osg::Vec3d inward = out - in * (in * out);
    inward.normalize();
    std::vector<osg::Vec3> arc;
    for (unsigned i = 0; i <= segments; ++i) {
        const double angle = turn * i / segments;
        // At angle 0 this is the corner less `cut` along `in`; at the full turn it is the corner
        // plus `cut` along `out`.
        arc.emplace_back(osg::Vec3d(corner) + in * (fitted * std::sin(angle) - cut) +
                         inward * (fitted * (1 - std::cos(angle))));
    }
    return arc;
}

} // namespace

SampledSpline::SampledSpline(double minimalSampleDistance, bool closed, osg::ref_ptr<osg::Vec3Array> samples)
    : minimalDistance(minimalSampleDistance), closed(closed), samples(std::move(samples)) {}

void SampledSpline::setVertexArray(osg::ref_ptr<osg::Vec3Array> array) {
    samples = std::move(array);
    dirty();
}

void SampledSpline::evaluate(std::vector<osg::Vec3>& points) {
    points.clear();
    if (!samples)
        return;
    if (!(minimalDistance > 0)) {
        points = samples->asVector();
        return;
    }
    // Measures from the last point kept, not the last sample: at 0, 0.6 and 1.2 with a distance of
    // 1, the first and third stay.
    for (const auto& sample : *samples)
        if (points.empty() || (sample - points.back()).length() >= minimalDistance)
            points.push_back(sample);
}

RegularPolygonSpline::RegularPolygonSpline(double radius, double segments, double rotationShift)
    : radius(radius), rotationShift(rotationShift) {
    setSegmentCount(segments);
}

void RegularPolygonSpline::setSegmentCount(double segments) {
    change(segmentCount, saneCount(segments, fewestCorners, mostCorners));
}

void RegularPolygonSpline::evaluate(std::vector<osg::Vec3>& points) {
    points.clear();
    for (unsigned i = 0; i < segmentCount; ++i) {
        // Counter-clockwise from the x axis, with the shift in degrees.
        const double angle = osg::DegreesToRadians(rotationShift) + 2 * osg::PI * i / segmentCount;
        points.emplace_back(osg::Vec3d(std::cos(angle), std::sin(angle), 0) * radius);
    }
}

InterpolatedSpline::InterpolatedSpline(osg::ref_ptr<Interpolator> interpolator, double steps,
                                       osg::ref_ptr<Spline> spline)
    : SplineDecorator(std::move(spline), "InterpolatedSpline", "Interpolated Spline"),
      interpolator(std::move(interpolator)), steps(saneCount(steps, 1, mostSteps)) {}

void InterpolatedSpline::evaluate(std::vector<osg::Vec3>& points) {
    constexpr std::size_t lookAhead = 2; // A segment depends on its end and on the point after that.
    const Points controls = decoratedPoints();
    const bool closed = isClosed();
    // A closed spline compares with nothing and so is computed anew, because its segments also
    // depend on controls across the seam.
    const std::size_t unchanged = takeOver(openControls, closed ? Points() : controls);
    // If the first 5 controls are unchanged, segments 0 to 2 stand, since the last of them looks
    // no further than control 4. With 10 steps each, 30 old points are kept.
    const std::size_t keptSegments = unchanged - std::min(unchanged, lookAhead);

    points.resize(keptSegments * steps);
    interpolator->appendSegments(controls, keptSegments, steps, closed, points);
    // Segments leave out their end point, so an open line still lacks its last control.
    if (!closed && !controls.empty())
        points.push_back(controls.back());
}

SmoothedSpline::SmoothedSpline(double smoothness, osg::ref_ptr<Spline> spline)
    : SplineDecorator(std::move(spline), "SmoothedSpline", "Smoothed Spline"), smoothness(smoothness) {}

void SmoothedSpline::evaluate(std::vector<osg::Vec3>& points) {
    constexpr double shortestReach = 1e-3; // Below this, rounding would add more tremor than the mean takes out.
    constexpr double largestShareOfLoop = 0.1;
    const Polyline line = polylineOf(decoratedPoints(), isClosed());
    // `closed` counts as 1 here and takes off the closing copy.
    points.assign(line.points.begin(), line.points.end() - line.closed);
    if (!(smoothness >= shortestReach))
        return;

    const Integral integral(line);
    Polyline::Cursor behind, ahead;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double here = line.lengths[i];
        // On an open line the stretch shrinks towards the ends, which keeps it centred and the end
        // points in place. At 5 on a line of 20, a smoothness of 8 is cut to 5 and the mean runs
        // from 0 to 10.
        const double room = line.closed ? line.length() * largestShareOfLoop : std::min(here, line.length() - here);
        const double reach = std::min(smoothness, room);
        // Dividing by the stretch's length, twice the reach, makes the integral a mean. A line of
        // a single point has no room and never gets here.
        if (reach >= shortestReach)
            points[i] = (integral.at(ahead, here + reach) - integral.at(behind, here - reach)) * (0.5 / reach);
    }
}

FilletSpline::FilletSpline(double radius, double segments, bool divideEdges, osg::ref_ptr<Spline> spline)
    : SplineDecorator(std::move(spline), "FilletSpline", "Fillet Spline"), radius(radius),
      segments(saneCount(segments, 1, mostSteps)), divideEdges(divideEdges) {}

void FilletSpline::evaluate(std::vector<osg::Vec3>& points) {
    const Polyline corners = polylineOf(decoratedPoints(), isClosed());
    const std::size_t count = corners.size() - corners.closed;
    Polyline rounded;
    // Takes `end` by value, because the last call passes a point of `rounded`, which may move when
    // append grows it.
    const auto leadUpTo = [&](osg::Vec3 end) {
        if (!divideEdges || rounded.points.empty())
            return;
        const osg::Vec3 start = rounded.points.back();
        for (unsigned i = 1; i < segments; ++i)
            rounded.append(start + (end - start) * (static_cast<float>(i) / static_cast<float>(segments)));
    };

    for (std::size_t i = 0; i < count; ++i) {
        // The ends of an open line have only one neighbour and stay as they are.
        const bool isEnd = !corners.closed && (i == 0 || i + 1 == count);
        const auto arc = isEnd ? std::vector{corners.points[i]}
                               : filletArc(corners.points[(i + count - 1) % count], corners.points[i],
                                           corners.points[i + 1], radius, segments);
        // Must come before the arc is added, as it divides the edge from the last point so far: 4
        // segments put points at a quarter, a half and three quarters.
        leadUpTo(arc.front());
        for (const auto& point : arc)
            rounded.append(point);
    }
    if (corners.closed && !rounded.points.empty()) {
        // The edge from the last arc back to the first is divided here, as the loop above has no
        // corner left to lead up to.
        leadUpTo(rounded.points.front());
        rounded.close();
    }
    points.assign(rounded.points.begin(), rounded.points.end() - rounded.closed);
}

} // namespace loftmesh
