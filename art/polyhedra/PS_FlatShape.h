#pragma once

#include "polyhedra/PS_2DPolygon.h"

#include <osg/Geode>

namespace APQUENVARA {

/// A flat outline extruded along +z: a bottom on the points, a top lifted by the thickness, and a wall between them
/// that takes the bottom's colours. It is empty until `setPoints` accepts an outline.
class PS_FlatShape : public osg::Geode {
public:
    /// Made with the thickness 0 it is the bottom alone, until `setThickness`. `closedSides` continues the wall from
    /// the last point to the first, for outlines that do not repeat their first point.
    PS_FlatShape(double thickness, bool sidesVisible, bool closedSides);

    /// An outline that is absent, not finite or shorter than three points is reported and takes the bottom away.
    void setPoints(const osg::Vec3Array* outline);
    void setThickness(double value);

    /// The array stays shared with the caller, who hands it over again after changing it.
    void setColors(osg::ref_ptr<osg::Vec4Array> userColors);
    osg::ref_ptr<osg::Vec4Array> getColors() const { return colors; }
    void setColoringType(ColoringType type);

    /// A flipped shape's bottom faces +z. To be called before `setPoints`.
    void setFlipped(bool value);

    /// Makes what lies under `stateSet` translucent: drawn last, depth tested but not written.
    static void setTransparency(osg::StateSet* stateSet, bool blend);

private:
    void updateGeometry();
    void createSideGeometry();
    void computeSideGeometryNormals();
    void computeSideGeometryColors();

    osg::ref_ptr<PS_2DPolygon> bottom = new PS_2DPolygon;
    osg::ref_ptr<PS_2DPolygon> top = new PS_2DPolygon;
    osg::ref_ptr<osg::Geometry> side = new osg::Geometry;
    osg::ref_ptr<osg::Vec3Array> sideVertices = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec3Array> sideNormals = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec4Array> sideColors = new osg::Vec4Array;
    osg::ref_ptr<osg::DrawArrays> sideStrip = new osg::DrawArrays(GL_TRIANGLE_STRIP, 0, 0);
    double thickness;
    bool zeroThickness;
    bool sidesVisible;
    bool closedSides;
    bool flipped = false;
    osg::ref_ptr<osg::Vec4Array> colors;
    std::vector<osg::Vec3f> points;
};

} // namespace APQUENVARA
