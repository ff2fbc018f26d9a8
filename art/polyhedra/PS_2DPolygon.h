#pragma once

#include <osg/Geometry>

namespace APQUENVARA {

/// How vertex colours follow from the user's colours. The numbers are those of art-work files.
enum class ColoringType {
    Single = 1,  ///< The first colour everywhere.
    Gradient = 2 ///< From the first colour, nearest to the origin, to the second, farthest from it.
};

/// A polygon in a plane of constant z, as one list of triangles. The outline may cross itself; what lies inside an odd
/// number of turns is filled.
///
/// The vertex array starts with the outline and goes on with the points where it crosses itself. The colour array
/// always has one colour for each of them.
class PS_2DPolygon : public osg::Geometry {
public:
    PS_2DPolygon();

    /// Takes the array as its own. With none, or fewer than three points, nothing is drawn.
    void setVertices(osg::Vec3Array* outline);
    /// Becomes the far side of a slab whose near side is `base`, which saves cutting the same outline up again: the
    /// outline reversed and moved by `dz`, the triangles facing the other way.
    void setOpposite(const PS_2DPolygon& base, float dz);

    /// The array stays shared with the caller, who hands it over again after changing it.
    void setUserColors(osg::ref_ptr<osg::Vec4Array> colors);
    void setColoringType(ColoringType type);

    /// Turns the normal to +z or -z. The triangles' winding follows at the next `setVertices`.
    void setFacingUp(bool up);
    /// Turns the polygon over: the outline runs backwards and the normal points the other way.
    void reverse();
    void offsetZ(double dz);

    const osg::Vec4Array& getVertexColors() const { return *vertexColors; }

private:
    void updateColorArray();
    void geometryChanged();

    ColoringType coloringType = ColoringType::Single;
    bool facingUp = false;
    unsigned outlineSize = 0;
    osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
    osg::ref_ptr<osg::DrawElementsUInt> triangles = new osg::DrawElementsUInt(GL_TRIANGLES);
    osg::ref_ptr<osg::Vec3Array> normals = new osg::Vec3Array(1);
    osg::ref_ptr<osg::Vec4Array> vertexColors = new osg::Vec4Array;
    osg::ref_ptr<osg::Vec4Array> userColors;
};

/// The colour of a shape that was given none.
inline const osg::Vec4f defaultShapeColor(0, 1, 0, 1);

} // namespace APQUENVARA
