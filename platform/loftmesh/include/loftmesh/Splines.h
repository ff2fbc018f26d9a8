#pragma once

#include <loftmesh/Interpolators.h>
#include <loftmesh/Spline.h>

// The kinds of spline. Counts are taken as doubles, so that values from sliders and files can be passed as they come;
// they are cut to whole numbers and brought into the range named.
namespace loftmesh {

/// The points of an array that it shares with its maker, who calls `dirty` after changing it.
class SampledSpline : public Spline {
public:
    /// A point nearer than `minimalSampleDistance` to the last one taken is left out; 0 takes all.
    SampledSpline(double minimalSampleDistance, bool closed, osg::ref_ptr<osg::Vec3Array> samples);

    osg::ref_ptr<osg::Vec3Array> getVertexArray() const { return samples; }
    void setVertexArray(osg::ref_ptr<osg::Vec3Array> array);
    double getMinimalSampleDistance() const { return minimalDistance; }
    void setMinimalSampleDistance(double distance) { change(minimalDistance, distance); }
    bool isClosed() const override { return closed; }
    void setClosed(bool on) { change(closed, on); }

    std::string className() const override { return "SampledSpline"; }
    std::string classDescription() const override { return "Sampled Spline"; }

private:
    void evaluate(std::vector<osg::Vec3>& points) override;

    double minimalDistance;
    bool closed;
    osg::ref_ptr<osg::Vec3Array> samples;
};

/// A regular polygon of 3 to 256 corners in the x-y plane. The first lies `rotationShift` degrees from the x axis.
class RegularPolygonSpline : public Spline {
public:
    RegularPolygonSpline(double radius, double segments, double rotationShift);

    double getRadius() const { return radius; }
    void setRadius(double value) { change(radius, value); }
    unsigned getSegmentCount() const { return segmentCount; }
    void setSegmentCount(double segments);
    double getRotationShift() const { return rotationShift; }
    void setRotationShift(double degrees) { change(rotationShift, degrees); }
    bool isClosed() const override { return true; }

    std::string className() const override { return "RegularPolygonSpline"; }
    std::string classDescription() const override { return "Regular Polygon Spline"; }

private:
    void evaluate(std::vector<osg::Vec3>& points) override;

    double radius;
    unsigned segmentCount = 0;
    double rotationShift;
};

/// A curve through all points of another spline, the last of an open one too, with 1 to 100 steps a segment.
/// When only the end of an open spline has changed, only the end is computed again.
class InterpolatedSpline : public SplineDecorator {
public:
    InterpolatedSpline(osg::ref_ptr<Interpolator> interpolator, double steps, osg::ref_ptr<Spline> spline);

private:
    void evaluate(std::vector<osg::Vec3>& points) override;

    osg::ref_ptr<Interpolator> interpolator;
    unsigned steps;
    std::vector<osg::Vec3> openControls; ///< What the previous result went through, if it was open.
};

/// Takes the tremor out of another spline: each point becomes the mean of the curve within the length `smoothness`
/// on either side. Open ends stay where they are, and repeated points are left out.
class SmoothedSpline : public SplineDecorator {
public:
    SmoothedSpline(double smoothness, osg::ref_ptr<Spline> spline);

private:
    void evaluate(std::vector<osg::Vec3>& points) override;

    double smoothness;
};

/// Rounds the corners of another spline with arcs of 1 to 100 segments. An arc takes at most half of each edge, and
/// its radius shrinks to fit.
class FilletSpline : public SplineDecorator {
public:
    /// With `divideEdges`, the straight parts get as many segments as the arcs.
    FilletSpline(double radius, double segments, bool divideEdges, osg::ref_ptr<Spline> spline);

private:
    void evaluate(std::vector<osg::Vec3>& points) override;

    double radius;
    unsigned segments;
    bool divideEdges;
};

} // namespace loftmesh
