#pragma once

#include <loftmesh/Spline.h>

#include <osg/Array>

namespace APQUENVARA {

/// An object that is built along timed samples of the hand, which is all that the brush tool needs to know of it.
/// The results are the object's own, never copies: append one entry to each array, then mark the spline dirty.
class Stroke {
public:
    virtual osg::ref_ptr<osg::Vec3Array> getPositions() = 0;
    /// Quaternions, as x, y, z, w.
    virtual osg::ref_ptr<osg::Vec4Array> getOrientations() = 0;
    /// In seconds.
    virtual osg::ref_ptr<osg::DoubleArray> getTimeStamps() = 0;
    virtual osg::ref_ptr<loftmesh::Spline> getLeadingSpline() = 0;

    /// Whether two positions are far enough from each other to be two samples.
    static bool areApart(const osg::Vec3f& a, const osg::Vec3f& b) {
        constexpr double leastSquaredDistance = 1e-6;
        return (a - b).length2() > leastSquaredDistance;
    }

protected:
    ~Stroke() = default;
};

} // namespace APQUENVARA
