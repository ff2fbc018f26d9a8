#pragma once

#include <loftmesh/ColorGen.h>
#include <loftmesh/DiameterGen.h>
#include <loftmesh/RotationFrames.h>
#include <loftmesh/Spline.h>

#include <osg/Geode>

#include <memory>

namespace loftmesh {

/// A surface made by sweeping a cross-section along a leading spline, with smooth outward normals and closed ends.
///
/// It shares its splines and generators and follows their changes: any visitor, and its bound, see the current
/// geometry, which is rebuilt on demand and only from the first point that changed. Its drawables are plain triangle
/// geometry and are its own business. A line-segment intersector is shown only the triangles near its line, so a hit's
/// primitive index means nothing. For the frame thread only.
///
/// Without a leading spline, a cross-section or two distinct points, it is empty. Without generators it is white, of
/// diameter 1 and rotation-minimising. Points that are not finite are passed over.
class Loftmesh : public osg::Geode {
public:
    Loftmesh();

    void setLeadingSpline(osg::ref_ptr<Spline> spline) { leadingSpline.set(spline); }
    osg::ref_ptr<Spline> getLeadingSpline() const { return leadingSpline.get(); }
    /// The current points of the leading spline (see `Spline::getPoints`); an empty array when there is none.
    osg::ref_ptr<osg::Vec3Array> getLeadSplineArray() const;

    /// An outline in the x-y plane, running either way round. It is taken as closed.
    void setCrossSectionSpline(osg::ref_ptr<Spline> spline) { crossSection.set(spline); }
    void setColorGenerator(osg::ref_ptr<ColorGen> generator) { colorGenerator.set(generator); }
    void setDiameterGenerator(osg::ref_ptr<DiameterGen> generator) { diameterGenerator.set(generator); }
    osg::ref_ptr<DiameterGen> getDiameterGenerator() const { return diameterGenerator.get(); }
    void setRFGenerator(osg::ref_ptr<RotationFrameGenerator> generator) { frameGenerator.set(generator); }

    /// One quaternion for each point of the leading spline. The array is shared and may grow with the spline; set it
    /// again after changing its earlier entries.
    void setOrientationsArray(osg::ref_ptr<osg::Vec4Array> array);

    /// Brings the drawables up to date now. Only code that reads them without a visitor needs this.
    void updateGeometry();

    void accept(osg::NodeVisitor& visitor) override;
    void traverse(osg::NodeVisitor& visitor) override;
    osg::BoundingSphere computeBound() const override;

protected:
    ~Loftmesh() override;

private:
    class Mesh;

    void markStale();
    void markAllStale();

    bool stale = false;
    bool allStale = true; ///< Not even the unchanged start of the path can be kept.
    std::unique_ptr<Mesh> mesh;
    osg::ref_ptr<osg::Vec4Array> orientations;
    Input<Spline> leadingSpline{[this] { markStale(); }};
    Input<ColorGen> colorGenerator{[this] { markStale(); }};
    Input<DiameterGen> diameterGenerator{[this] { markStale(); }};
    Input<Spline> crossSection{[this] { markAllStale(); }};
    Input<RotationFrameGenerator> frameGenerator{[this] { markAllStale(); }};
};

} // namespace loftmesh
