#pragma once

#include <loftmesh/Spline.h>

namespace APQUENVARA {

/// The part of a stroke's path that had been painted by a given time.
class TimeLineSpline : public loftmesh::SplineDecorator {
public:
    /// The times that show nothing and everything.
    static constexpr double nothing = 0.0;
    static constexpr double whole = -1.0;

    /// Shares `timeStamps`, one for each point of `spline`, with its maker.
    TimeLineSpline(osg::ref_ptr<osg::DoubleArray> timeStamps, osg::ref_ptr<loftmesh::Spline> spline);

    /// In seconds since the stroke began. Any positive time shows the first point, and those stamped before it.
    void setTime(double seconds) { change(time, seconds); }
    /// Only while all of a closed path is shown: a part of it is no loop, and closing it would draw a chord.
    bool isClosed() const override { return time == whole && SplineDecorator::isClosed(); }

private:
    void evaluate(std::vector<osg::Vec3f>& points) override;

    double time = whole;
    osg::ref_ptr<osg::DoubleArray> timeStamps;
};

} // namespace APQUENVARA
