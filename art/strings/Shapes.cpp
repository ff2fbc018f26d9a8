/*
 * Defines the hoop shapes, each by a table of parameters and a function that turns their values
 * into an outline. Most shapes compute sample points and pass them to setSamples, and a spline
 * interpolates between them; the regular polygon sets the values of a ready-made spline instead.
 * Each constructor sets up its spline through the base or by itself, and then calls
 * updateSamplePoints for the first outline.
 */
#include "strings/Shapes.h"

#include <cmath>

namespace APQUENVARA {
namespace {

// The range starts at 0, below the sliders, so code that makes points from a detail has to cope
// with none.
constexpr CountRange detailCounts{0, 1000};

namespace ellipse {
// The enumerators are row numbers of the table below, so the two must keep the same order. The
// same holds for the other shapes.
enum { a, b, detail };
constexpr ShapeParameter parameters[] = {
    {"a", "a", "a", 0.1, 9, 2.5},
    {"b", "b", "b", 0.1, 9, 2.5},
    {"detail", "Detail", "detail", 30, 100, 30, true, detailCounts},
};
constexpr unsigned steps = 5;
} // namespace ellipse

namespace rectangle {
enum { width, height, scale };
constexpr ShapeParameter parameters[] = {
    {"width", "Width", "Width", 0.1, 20, 5},
    {"height", "Height", "Height", 0.1, 20, 5},
    {"scale", "Scale", "Scale", 0.1, 5, 1},
};
constexpr unsigned steps = 50;
} // namespace rectangle

namespace rod {
enum { length };
constexpr ShapeParameter parameters[] = {{"length", "Length", "Length", 0, 20, 5}};
constexpr unsigned steps = 80;
} // namespace rod

namespace stadium {
enum { radius, innerDistance, detail };
constexpr ShapeParameter parameters[] = {
    {"radius", "Radius", "Radius", 0.1, 20, 2.5},
    {"distance", "Inner distance", "InnerDistance", 0, 20, 2},
    {"detail", "Detail", "Detail", 10, 100, 40, true, detailCounts},
};
// The default detail of 40 gives 200 points round the circle.
constexpr unsigned pointsPerDetail = 5;
constexpr double mostPointsPerRun = 20'000; ///< More than the sliders can ask for.
} // namespace stadium

namespace regularPolygon {
enum { scale, segments, rotation };
constexpr ShapeParameter parameters[] = {
    {"scale", "Scale", "Scale", 0.1, 5, 1},
    {"segments", "Segments", "Segments", 3, 20, 3, true, cornerCounts},
    {"rotation", "Initial rotation", "Rotation", 0, 360, 90, true},
};
constexpr double unitRadius = 2.5;
constexpr double filletRadius = 0.75;
constexpr unsigned filletSegments = 20;
} // namespace regularPolygon

osg::Vec3d onEllipse(double a, double b, unsigned index, unsigned count) {
    // The count must not be 0. The last index stops short of the full turn, as the closed curve
    // returns to the first point by itself: a count of 4 gives 0, 90, 180 and 270 degrees.
    const double angle = 2 * index * osg::PI / count;
    return {a * std::cos(angle), b * std::sin(angle), 0};
}

/// Goes on from the last point by `step` along y, on the side that it leads round, until `length` is covered.
void addStraight(std::vector<osg::Vec3>& points, double radius, double step, double length) {
    // The circle runs anticlockwise, so the outline goes up on the side of positive x and down on
    // the other.
    const double x = step > 0 ? radius : -radius;
    const double from = points.back().y();
    unsigned taken = 0;
    // Lays at least one point, and the last may lie beyond the length by less than a step: a step
    // of 0.4 and a length of 1 give 0.4, 0.8 and 1.2. Each place is worked out from the start, so
    // rounding errors don't add up. A step of 0 would never end the loop.
    do {
        points.emplace_back(osg::Vec3d(x, from + ++taken * step, 0));
    } while (taken * std::abs(step) < length);
}

} // namespace

SampledShape::SampledShape(const char* name, std::span<const ShapeParameter> table, const Curve& curve)
    : ParametricShape(name, table) {
    // The spline takes the array itself, still empty, and setSamples fills it later.
    setSpline(new loftmesh::InterpolatedSpline(curve.interpolator, curve.steps,
                                               new loftmesh::SampledSpline(0, curve.closed, samples)));
}

void SampledShape::setSamples(std::vector<osg::Vec3> points) {
    // Refills the array that the spline already refers to. The spline must then be marked dirty,
    // since its points have changed without a call to it.
    samples->asVector() = std::move(points);
    getSpline()->dirty();
}

Ellipse::Ellipse()
    : SampledShape(name, ellipse::parameters,
                   {.closed = true, .interpolator = new loftmesh::CatmullRomInterpolator, .steps = ellipse::steps}) {
    updateSamplePoints();
}

// Builds a complete ellipse with its own spline and samples first, and then takes over the other's
// base part.
Ellipse::Ellipse(const Ellipse& other) : Ellipse() {
    *this = other;
}

Ellipse& Ellipse::operator=(const Ellipse& other) {
    // Assigns the base alone. Copying the samples member too would make both ellipses share one
    // array.
    ParametricShape::operator=(other);
    return *this;
}

void Ellipse::updateSamplePoints() {
    const auto count = static_cast<unsigned>(value(ellipse::detail));
    std::vector<osg::Vec3> points;
    for (unsigned i = 0; i < count; ++i)
        points.emplace_back(onEllipse(value(ellipse::a), value(ellipse::b), i, count));
    setSamples(std::move(points));
}

Rectangle::Rectangle()
    : SampledShape(name, rectangle::parameters,
                   {.closed = true, .interpolator = new loftmesh::LinearInterpolator, .steps = rectangle::steps}) {
    updateSamplePoints();
}

void Rectangle::save(korvex::DOMNode* hoopElement) const {
    // Fixes the order of the saved values, with height before width, unlike the table.
    for (const auto index : {rectangle::height, rectangle::width, rectangle::scale})
        saveValue(hoopElement, index);
}

void Rectangle::updateSamplePoints() {
    // The scale works on both half sides: a width of 5 and a scale of 2 put the corners at x = -5
    // and 5.
    const auto w = static_cast<float>(value(rectangle::width) / 2 * value(rectangle::scale));
    const auto h = static_cast<float>(value(rectangle::height) / 2 * value(rectangle::scale));
    setSamples({{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}});
}

// The curve is open, so the rod has two ends and no way back.
Line::Line()
    : SampledShape(name, rod::parameters,
                   {.closed = false, .interpolator = new loftmesh::LinearInterpolator, .steps = rod::steps}) {
    updateSamplePoints();
}

void Line::updateSamplePoints() {
    const auto half = static_cast<float>(value(rod::length) / 2);
    setSamples({{-half, 0, 0}, {half, 0, 0}});
}

// One step is enough between samples, as updateSamplePoints already lays them closely.
ElongatedCircle::ElongatedCircle()
    : SampledShape(name, stadium::parameters,
                   {.closed = true, .interpolator = new loftmesh::LinearInterpolator, .steps = 1}) {
    updateSamplePoints();
}

void ElongatedCircle::updateSamplePoints() {
    const double radius = value(stadium::radius);
    const double distance = value(stadium::innerDistance);
    const auto count = static_cast<unsigned>(stadium::pointsPerDetail * value(stadium::detail));
    // The points up to the middle one move up by half the distance, the others down. One run leads
    // down after the middle point, the other back up after the last.
    const unsigned middle = count / 2;
    // The runs are divided as finely as the circle, which takes a circle with a size and a few points.
    const double step = count < 2 ? 0 : std::abs(2 * radius * std::sin(osg::PI / count));
    // The step is the chord between neighbouring circle points: a radius of 2.5 and 200 points
    // give about 0.0785, so a distance of 2 takes 26 points a run. A step of 0 fails the test for
    // every distance, which keeps addStraight from looping forever. Without runs, the linear
    // interpolation alone bridges the gap.
    const bool hasRuns = distance != 0 && std::abs(distance) < step * stadium::mostPointsPerRun;

    std::vector<osg::Vec3> points;
    for (unsigned i = 0; i < count; ++i) {
        const osg::Vec3d offset(0, (i <= middle ? distance : -distance) / 2, 0);
        points.emplace_back(onEllipse(radius, radius, i, count) + offset);
        if (i == middle && hasRuns)
            addStraight(points, radius, -step, distance);
    }
    if (hasRuns)
        addStraight(points, radius, step, distance);
    setSamples(std::move(points));
}

// The polygon starts with zeros and gets its real values from updateSamplePoints. The fillet
// spline is built on that same object, which is why the member is kept.
RegularPolygon::RegularPolygon()
    : ParametricShape(name, regularPolygon::parameters), polygon(new loftmesh::RegularPolygonSpline(0, 0, 0)) {
    setSpline(new loftmesh::FilletSpline(regularPolygon::filletRadius, regularPolygon::filletSegments, true, polygon));
    updateSamplePoints();
}

void RegularPolygon::updateSamplePoints() {
    polygon->setRadius(regularPolygon::unitRadius * value(regularPolygon::scale));
    polygon->setSegmentCount(value(regularPolygon::segments));
    polygon->setRotationShift(value(regularPolygon::rotation));
}

} // namespace APQUENVARA
