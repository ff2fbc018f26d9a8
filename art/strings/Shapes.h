#pragma once

#include "strings/ParametricShape.h"

#include <loftmesh/Splines.h>

// The shapes of the "Add Hoop..." menu. All lie in the x-y plane, about the origin.
namespace APQUENVARA {

/// A shape whose outline runs through points that it computes.
class SampledShape : public ParametricShape {
protected:
    /// `interpolator` lays `steps` points between each two samples.
    struct Curve {
        bool closed;
        osg::ref_ptr<loftmesh::Interpolator> interpolator;
        unsigned steps;
    };

    SampledShape(const char* name, std::span<const ShapeParameter> table, const Curve& curve);
    void setSamples(std::vector<osg::Vec3> points);

private:
    osg::ref_ptr<osg::Vec3Array> samples = new osg::Vec3Array;
};

class Ellipse final : public SampledShape {
public:
    static constexpr const char* name = "Ellipse";
    Ellipse();
    Ellipse(const Ellipse& other);
    Ellipse& operator=(const Ellipse& other);

private:
    void updateSamplePoints() override;
};

class Rectangle final : public SampledShape {
public:
    static constexpr const char* name = "Rectangle";
    Rectangle();
    void save(korvex::DOMNode* hoopElement) const override;

private:
    void updateSamplePoints() override;
};

/// A straight rod along x.
class Line final : public SampledShape {
public:
    static constexpr const char* name = "Rod";
    Line();

private:
    void updateSamplePoints() override;
};

/// A circle cut across and drawn apart along y, its halves joined by straight runs.
class ElongatedCircle final : public SampledShape {
public:
    static constexpr const char* name = "Elongated Circle";
    ElongatedCircle();

private:
    void updateSamplePoints() override;
};

/// A regular polygon with rounded corners.
class RegularPolygon final : public ParametricShape {
public:
    static constexpr const char* name = "Regular polygon";
    RegularPolygon();

private:
    void updateSamplePoints() override;

    osg::ref_ptr<loftmesh::RegularPolygonSpline> polygon;
};

} // namespace APQUENVARA
