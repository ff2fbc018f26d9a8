/*
 * Shows the start of a spline's path, up to a chosen time. The stamps are walked from the front
 * until one is not earlier than that time, so they have to ascend.
 */
#include "painting/TimeLineSpline.h"

#include "core/Diagnostics.h"

#include <algorithm>

namespace APQUENVARA {

TimeLineSpline::TimeLineSpline(osg::ref_ptr<osg::DoubleArray> timeStamps, osg::ref_ptr<loftmesh::Spline> spline)
    : SplineDecorator(std::move(spline), "TimeLineSpline", "Time line Spline"), timeStamps(std::move(timeStamps)) {}

void TimeLineSpline::evaluate(std::vector<osg::Vec3f>& points) {
    const loftmesh::Points all = decoratedPoints();
    if (all.size() != timeStamps->size())
        printErrorLine("TimeLineSpline::getPoints - different count of points and timestamps - playback will not work "
                       "properly!");

    std::size_t shown = time == whole ? all.size() : 0;
    if (time > nothing) {
        const std::size_t stamped = std::min(all.size(), timeStamps->size());
        // Stamps 0.5, 1 and 2 with a time of 1.5 stop at the third and show two points.
        while (shown < stamped && (shown == 0 || time > (*timeStamps)[shown]))
            ++shown;
    }
    points.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(shown));
}

} // namespace APQUENVARA
