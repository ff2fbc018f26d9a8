#pragma once

#include <loftmesh/Source.h>

#include <osg/Array>

#include <string>

namespace loftmesh {

/// A curve, evaluated to points when they are asked for. Splines form chains, each decorating the one below;
/// `dirty` on any link reaches the whole chain and every surface that uses a link of it.
class Spline : public Source {
public:
    /// The current points; those of a closed spline end with the first again. The array is the spline's own and is
    /// rewritten by later calls: read it, do not change it.
    osg::ref_ptr<osg::Vec3Array> getPoints();

    /// The same without the repeated point of a closed spline. Valid until the spline is next evaluated.
    Points getDistinctPoints();

    virtual bool isClosed() const = 0;
    void dirty() override;
    bool isDirty() const { return stale; }

    virtual std::string className() const = 0;
    virtual std::string classDescription() const = 0;

protected:
    /// Makes `points`, which hold the previous result, the distinct points of the curve.
    virtual void evaluate(std::vector<osg::Vec3>& points) = 0;

private:
    osg::ref_ptr<osg::Vec3Array> evaluated = new osg::Vec3Array;
    std::size_t distinctCount = 0;
    bool stale = true;
};

/// A spline computed from another, which it keeps alive and which must not be null.
class SplineDecorator : public Spline {
public:
    bool isClosed() const override { return decorated->isClosed(); }
    void dirty() override { decorated->dirty(); }
    std::string className() const override { return decorated->className() + "@" + name; }
    std::string classDescription() const override { return decorated->classDescription() + ", " + description; }

protected:
    SplineDecorator(osg::ref_ptr<Spline> spline, const char* name, const char* description);
    Points decoratedPoints() { return decorated->getDistinctPoints(); }

private:
    Input<Spline> decorated{[this] { Spline::dirty(); }};
    const char* name;
    const char* description;
};

} // namespace loftmesh
