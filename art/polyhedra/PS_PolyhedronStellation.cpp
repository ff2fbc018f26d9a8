/*
 * Works out the diagram that the other faces' planes draw on the plane of the first face. The
 * planes are cut first, which gives the lines. The lines are then crossed pair by pair, and each
 * crossing gets a control point. Last, the bars are trimmed to the crossings on them. Each step
 * reads what the one before it left, so the order is fixed, and the whole diagram is made anew on
 * each update.
 */
#include "polyhedra/PS_Polyhedron.h"

#include "core/Diagnostics.h"

#include <korvexUtils/Math.h>

#include <algorithm>

namespace APQUENVARA {
namespace {

/// Each place where two or more of the lines meet, once.
std::vector<osg::Vec3d> findCrossings(const std::vector<osg::ref_ptr<PS_StellationSegment>>& lines) {
    std::vector<osg::Vec3d> crossings;
    osg::Vec3d crossing;
    // Holds `crossing` by reference, so it compares with the place that the loop has just found.
    // Three lines through one point make three pairs but leave one entry.
    const auto isThere = [&](const osg::Vec3d& known) {
        return (known - crossing).length() < PS_StellationSegment::tolerance;
    };
    // `b` starts after `a`, so no line is crossed with itself and each pair is tried once: 4 lines
    // make 6 tries.
    for (auto a = lines.begin(); a != lines.end(); ++a)
        for (auto b = a + 1; b != lines.end(); ++b)
            if (korvexUtils::Math::getLinesIntersection2D((*a)->getPoint(), (*a)->getDirection(), (*b)->getPoint(),
                                                          (*b)->getDirection(), crossing) &&
                std::ranges::none_of(crossings, isThere))
                crossings.push_back(crossing);
    return crossings;
}

} // namespace

void PS_Polyhedron::updateStellation() {
    createStellationSegments();
    // The crossings are passed on in double, not read back from the control points, because the
    // fit accepts a point only within 1e-5 of a line.
    fitStellationSegments(createStellationPoints());
}

void PS_Polyhedron::createStellationSegments() {
    constexpr double halfLength = 15;
    const osg::Vec4f black(0, 0, 0, 1);
    stellationSegments.clear();
    // Starts at 1 because face 0 is the one being cut. An inactive face, or one whose plane gives
    // no line with the first, adds no segment, so segment numbers do not match face numbers.
    for (std::size_t index = 1; index < facePlanes.size(); ++index) {
        const PS_FacePlane& face = *facePlanes[index];
        osg::Vec3d point;
        osg::Vec3d direction;
        if (face.isActive() && korvexUtils::Math::getPlanesIntersection(facePlanes.front()->getPlane(), face.getPlane(),
                                                                        point, direction)) {
            stellationSegments.push_back(new PS_StellationSegment(point, direction, halfLength));
            stellationSegments.back()->attachVisual(parent, black, stellationSegmentsVisible);
        }
    }
}

std::vector<osg::Vec3d> PS_Polyhedron::createStellationPoints() {
    constexpr double height = 0.27;
    const osg::Vec4f grey(0.5f, 0.5f, 0.5f, 1);
    stellationPoints.clear();
    // Only a report: with fewer than two lines no pair exists, the result is empty and the bars
    // keep their full length of 30.
    if (stellationSegments.size() < 2)
        printError("PS_Polyhedron::createStellationPoints",
                   "Not enough stellation segments, there will be no stellation points");
    std::vector<osg::Vec3d> crossings = findCrossings(stellationSegments);
    for (const osg::Vec3d& crossing : crossings) {
        stellationPoints.push_back(new PS_ControlPoint(crossing));
        stellationPoints.back()->createVisual(height, parent, grey, stellationPointsVisible);
    }
    return crossings;
}

void PS_Polyhedron::fitStellationSegments(const std::vector<osg::Vec3d>& crossings) {
    for (const auto& segment : stellationSegments)
        segment->fitToPoints(crossings);
}

void PS_Polyhedron::setStellationSegmentsVisible(bool value) {
    // The switch is stored as well as applied, since the next rebuild makes its new bars from it.
    stellationSegmentsVisible = value;
    for (const auto& segment : stellationSegments)
        segment->setVisible(value);
}

void PS_Polyhedron::setStellationPointsVisible(bool value) {
    stellationPointsVisible = value;
    for (const auto& point : stellationPoints)
        point->setVisible(value);
}

} // namespace APQUENVARA
