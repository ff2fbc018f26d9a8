/*
 * Keeps one line as a point and a unit direction, and shows a stretch of it as a thin box. The box
 * first reaches equally far to both sides of the point, and is later cut to the outermost given
 * points on the line. Until the box is made, showing and fitting do nothing.
 */
#include "polyhedra/PS_StellationSegment.h"

#include <algorithm>

namespace APQUENVARA {

PS_StellationSegment::PS_StellationSegment(const osg::Vec3d& point, const osg::Vec3d& direction, double halfLength)
    : point(point), direction(direction), halfLength(halfLength) {
    // `this->` is needed because the parameter hides the member. Unit length makes `halfLength` a
    // true length and the cross product below a distance.
    this->direction.normalize();
}

PS_StellationSegment::~PS_StellationSegment() {
    // The parent holds a reference to the bar too, so letting go of this one alone would not take
    // it out of the scene.
    if (bar)
        bar->detach();
}

void PS_StellationSegment::attachVisual(osg::Group* parent, const osg::Vec4f& colour, bool visible) {
    constexpr float width = 0.05f;
    bar = new SimpleBox(point, {width, width, width}, false, colour);
    bar->setSegment(point + direction * halfLength, point - direction * halfLength);
    parent->addChild(bar);
    setVisible(visible);
}

void PS_StellationSegment::setVisible(bool visible) {
    if (bar)
        bar->setVisible(visible, false);
}

double PS_StellationSegment::distanceToLine(const osg::Vec3d& p) const {
    // The cross product with a unit vector is as long as the offset across the line. For a line
    // through the origin along x, the point (3, 4, 0) gives 4.
    return ((point - p) ^ direction).length();
}

void PS_StellationSegment::fitToPoints(std::span<const osg::Vec3d> points) {
    std::vector<osg::Vec3d> onLine;
    std::ranges::copy_if(points, std::back_inserter(onLine),
                         [this](const osg::Vec3d& p) { return distanceToLine(p) < tolerance; });
    if (!bar || onLine.empty())
        return;
    // The dot product orders the points along the line. Leaving out the line's own point shifts
    // all values alike and does not change the order.
    const auto [first, last] = std::ranges::minmax(onLine, {}, [this](const osg::Vec3d& p) { return p * direction; });
    // A single point is both first and last, and would shrink the bar to nothing.
    if (first != last)
        bar->setSegment(first, last);
}

} // namespace APQUENVARA
