#pragma once

#include <osg/Geode>
#include <osg/Matrixf>
#include <osg/Vec2f>

#include <array>
#include <functional>
#include <vector>

/// A small modelling kit. All angles are in degrees.
namespace generator {

using Colour = osg::Vec4f;
using Outline = std::vector<osg::Vec2f>;

inline const osg::Vec3f xAxis(1, 0, 0), yAxis(0, 1, 0), zAxis(0, 0, 1);
constexpr float fullTurn = 360;

/// The opaque colour written as 0xRRGGBB.
Colour rgb(unsigned code);
/// The point at that distance and angle from the origin.
osg::Vec2f polar(float radius, float angle);
/// Rises smoothly from 0 at `from` to 1 at `to`.
float smoothStep(float from, float to, float value);

/// Coloured triangles, as a value. Shapes are joined with `+`.
class Shape {
public:
    /// Adds a white triangle, counter-clockwise seen from outside, unless it has no area.
    void addTriangle(const osg::Vec3f& a, const osg::Vec3f& b, const osg::Vec3f& c);

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape left, const Shape& right) { return left += right; }

    /// A matrix that mirrors leaves the outside outside.
    Shape transformed(const osg::Matrixf& matrix) const;
    Shape moved(float x, float y, float z = 0) const;
    Shape moved(const osg::Vec2f& offset, float z = 0) const { return moved(offset.x(), offset.y(), z); }
    Shape turned(float angle, const osg::Vec3f& axis = zAxis) const;
    Shape scaled(float x, float y, float z) const;
    Shape scaled(float factor) const { return scaled(factor, factor, factor); }
    /// The shape together with its mirror image across the plane x = 0.
    Shape paired() const { return *this + scaled(-1, 1, 1); }

    Shape painted(const Colour& colour) const;
    Shape painted(const std::function<Colour(const osg::Vec3f&)>& colourAt) const;

    /// One indexed geometry with vertex colours, shaded smoothly except across sharp edges.
    osg::ref_ptr<osg::Geode> toNode() const;

private:
    struct Corner {
        osg::Vec3f position;
        Colour colour;
    };
    using Triangle = std::array<Corner, 3>;

    std::vector<Triangle> triangles;
};

/// The surface through a grid of points, from (0, 0) to (rows, columns). Seen from outside, columns run to the right
/// and rows upward.
Shape sheet(int rows, int columns, const std::function<osg::Vec3f(int row, int column)>& pointAt);
/// A profile of (radius, y), from the bottom up, revolved about the y axis.
Shape lathe(const Outline& profile, float from = 0, float to = fullTurn);
/// A closed cylinder or cone along the y axis.
Shape rod(float bottom, float top, float bottomRadius, float topRadius);
Shape ball(float radius);
/// A tube with round ends along a path in the plane z = 0.
Shape wire(const Outline& path, float radius);
/// The face, toward +z, of a counter-clockwise outline that is all in sight of its centre.
Shape plate(const Outline& outline);
/// Such a face, extruded along z.
Shape slab(const Outline& outline, float back, float front);
Shape box(const osg::Vec3f& low, const osg::Vec3f& high);

Outline arc(float radius, float from, float to, const osg::Vec2f& centre = {});
/// A star with one point straight up.
Outline star(int points, float outerRadius, float innerRadius);
/// A smooth curve from the first point to the last that cuts the corners between them.
Outline rounded(Outline corners);
Outline operator+(Outline first, const Outline& second);

} // namespace generator
