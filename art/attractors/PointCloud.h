#pragma once

#include "attractors/ComputeThread.h"
#include "attractors/PointableBoxes.h"

#include <osg/Geode>

namespace APQUENVARA {

/// An orbit in the scene: its translucent points, and a box around them to point at.
class PointCloud : public osg::Geode {
public:
    PointCloud();

    /// How the points are joined: `GL_POINTS`, which is how a cloud begins, `GL_LINE_STRIP` or `GL_TRIANGLE_STRIP`.
    void setViewMode(GLenum mode) { primitives->setMode(mode); }

    void toggleTransparency();

    /// Shows what the worker has published since the last call; `parameters` gets the values that it used.
    /// An empty cloud keeps the box of the one before, so that the user can still reach the attractor.
    void fetch(ComputeThread& worker, Parameters& parameters);

private:
    void enclose(const osg::BoundingBox& bounds);

    osg::ref_ptr<osg::Vec3Array> points = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array(osg::Array::BIND_PER_VERTEX);
    osg::ref_ptr<osg::DrawArrays> primitives = new osg::DrawArrays(GL_POINTS);
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    osg::ref_ptr<PointableBoxes> box = new PointableBoxes;
};

} // namespace APQUENVARA
