/*
 * Builds coloured triangle meshes from parametric surfaces and turns them into indexed
 * OpenSceneGraph geometry. Outlines feed the solids, which hand a grid of points to sheet, and
 * sheet feeds addTriangle, where cells that collapse to a line drop out. Transforms and paints
 * return changed copies, so calls can be chained, and the order of the chain matters. Corners stay
 * unshared until toNode welds them and derives normals, so the solids need not care about seams or
 * shading.
 */
#include "Shape.h"

#include <osg/Geometry>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace generator {
namespace {

constexpr float degreesPerSegment = 9;
// The sides of a tube meet at 360 / 10 = 36 degrees, under creaseAngle, so it is shaded round.
// With 7 sides they would meet at about 51 degrees and show as facets.
constexpr int wireSides = 10;
constexpr int ballRows = 8;
/// Faces that meet at less than this angle are shaded as one surface.
constexpr float creaseAngle = 50;
/// Corners closer than this are the same point.
constexpr float weldDistance = 1e-4f;

// A full turn gives 360 / 9 = 40 segments. Equal angles still give one, which keeps arc from
// dividing by zero.
int segmentsOf(float from, float to) {
    return std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / degreesPerSegment)));
}

template <class Vector>
Vector unit(Vector vector) {
    vector.normalize();
    return vector;
}

// Whole cell numbers can be compared and ordered exactly, which hides rounding noise: 1.00001 and
// 1.00002 both give cell 10000.
std::array<long, 3> weldKey(const osg::Vec3f& point) {
    const osg::Vec3f cell = point / weldDistance;
    return {std::lround(cell.x()), std::lround(cell.y()), std::lround(cell.z())};
}

/// The mean of those of the normals `around` a corner that continue the face with the normal `own`.
osg::Vec3f shadingNormal(const osg::Vec3f& own, const std::vector<osg::Vec3f>& around) {
    // The normals come in unnormalised, with lengths proportional to the areas of their faces, so
    // large faces weigh more. The face's own normal is among them, so the sum does not vanish.
    osg::Vec3f sum;
    for (const osg::Vec3f& other : around)
        if (unit(other) * unit(own) > std::cos(osg::inDegrees(creaseAngle)))
            sum += other;
    return unit(sum);
}

} // namespace

Colour rgb(unsigned code) {
    return Colour(code >> 16 & 0xFF, code >> 8 & 0xFF, code & 0xFF, 0xFF) / 0xFF;
}

osg::Vec2f polar(float radius, float angle) {
    return osg::Vec2f(std::cos(osg::inDegrees(angle)), std::sin(osg::inDegrees(angle))) * radius;
}

// The range may also run downward: from -2.5 to -7, the value -4.75 gives t = 0.5 and the result
// 0.5. The two ends must differ, for their difference is the divisor.
float smoothStep(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

void Shape::addTriangle(const osg::Vec3f& a, const osg::Vec3f& b, const osg::Vec3f& c) {
    const Colour white(1, 1, 1, 1);
    // Grids rely on this where a row shrinks to a point, as at the poles of a ball or the centre
    // of a plate.
    if (weldKey(a) != weldKey(b) && weldKey(b) != weldKey(c) && weldKey(c) != weldKey(a))
        triangles.push_back({{{a, white}, {b, white}, {c, white}}});
}

Shape& Shape::operator+=(const Shape& other) {
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    return *this;
}

Shape Shape::transformed(const osg::Matrixf& matrix) const {
    const auto image = [&](const osg::Vec3f& axis) { return osg::Matrixf::transform3x3(axis, matrix); };
    // The triple product of the transformed axes has the sign of the determinant, which is
    // negative for a mirroring matrix such as scaled(-1, 1, 1).
    const bool mirrors = (image(xAxis) ^ image(yAxis)) * image(zAxis) < 0;
    Shape result = *this;
    for (Triangle& triangle : result.triangles) {
        for (Corner& corner : triangle)
            corner.position = corner.position * matrix;
        // Mirroring reverses the winding, and swapping two corners restores it.
        if (mirrors)
            std::swap(triangle[1], triangle[2]);
    }
    return result;
}

Shape Shape::moved(float x, float y, float z) const {
    return transformed(osg::Matrixf::translate(x, y, z));
}

Shape Shape::turned(float angle, const osg::Vec3f& axis) const {
    return transformed(osg::Matrixf::rotate(osg::inDegrees(angle), axis));
}

Shape Shape::scaled(float x, float y, float z) const {
    return transformed(osg::Matrixf::scale(x, y, z));
}

Shape Shape::painted(const Colour& colour) const {
    return painted([&](const osg::Vec3f&) { return colour; });
}

// The function is given positions as they are now, so moving a shape before painting it changes
// the result.
Shape Shape::painted(const std::function<Colour(const osg::Vec3f&)>& colourAt) const {
    Shape result = *this;
    for (Triangle& triangle : result.triangles)
        for (Corner& corner : triangle)
            corner.colour = colourAt(corner.position);
    return result;
}

osg::ref_ptr<osg::Geode> Shape::toNode() const {
    const auto faceNormal = [](const Triangle& t) {
        return (t[1].position - t[0].position) ^ (t[2].position - t[0].position);
    };
    // The normals are gathered in a pass of their own, because a corner's shading depends on the
    // faces all around it.
    std::map<std::array<long, 3>, std::vector<osg::Vec3f>> normalsAt;
    for (const Triangle& triangle : triangles)
        for (const Corner& corner : triangle)
            normalsAt[weldKey(corner.position)].push_back(faceNormal(triangle));

    const osg::ref_ptr positions = new osg::Vec3Array, normals = new osg::Vec3Array;
    const osg::ref_ptr colours = new osg::Vec4Array;
    const osg::ref_ptr indices = new osg::DrawElementsUInt(GL_TRIANGLES);
    // A vertex is shared only if place, normal and colour all agree. The corner of a box of one
    // colour therefore becomes three vertices, one for each direction.
    std::map<std::tuple<std::array<long, 3>, osg::Vec3f, Colour>, unsigned> known;
    for (const Triangle& triangle : triangles) {
        for (const auto& [position, colour] : triangle) {
            const osg::Vec3f normal = shadingNormal(faceNormal(triangle), normalsAt[weldKey(position)]);
            // The current size is the index that a new vertex is about to get. For a known one,
            // try_emplace keeps the old index.
            const auto [entry, isNew] = known.try_emplace({weldKey(position), normal, colour}, positions->size());
            if (isNew) {
                positions->push_back(position);
                normals->push_back(normal);
                colours->push_back(colour);
            }
            indices->push_back(entry->second);
        }
    }

    const osg::ref_ptr geometry = new osg::Geometry;
    geometry->setVertexArray(positions);
    geometry->setNormalArray(normals, osg::Array::BIND_PER_VERTEX);
    geometry->setColorArray(colours, osg::Array::BIND_PER_VERTEX);
    geometry->addPrimitiveSet(indices);
    osg::ref_ptr geode = new osg::Geode;
    geode->addDrawable(geometry);
    return geode;
}

Shape sheet(int rows, int columns, const std::function<osg::Vec3f(int, int)>& pointAt) {
    Shape shape;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Both triangles share the diagonal from low to high. Neighbouring cells ask for the
            // same points again, so pointAt must answer consistently.
            const osg::Vec3f low = pointAt(row, column), high = pointAt(row + 1, column + 1);
            shape.addTriangle(low, pointAt(row, column + 1), high);
            shape.addTriangle(low, high, pointAt(row + 1, column));
        }
    }
    return shape;
}

// Angles run from +x toward -z, which makes columns go rightward seen from outside. A profile
// given from the top down faces inward instead.
Shape lathe(const Outline& profile, float from, float to) {
    const Outline circle = arc(1, from, to);
    return sheet(std::ssize(profile) - 1, std::ssize(circle) - 1, [&](int row, int column) {
        const osg::Vec2f around = circle[column] * profile[row].x();
        return osg::Vec3f(around.x(), profile[row].y(), -around.y());
    });
}

Shape rod(float bottom, float top, float bottomRadius, float topRadius) {
    // Starting and ending at radius 0 closes both ends.
    return lathe({{0, bottom}, {bottomRadius, bottom}, {topRadius, top}, {0, top}});
}

Shape ball(float radius) {
    return sheet(ballRows, 2 * ballRows, [&](int row, int column) {
        constexpr float step = fullTurn / (2 * ballRows);
        // The latitude runs from -90 to 90 degrees in steps of 22.5, and its cosine sets the
        // radius of each ring.
        const osg::Vec2f meridian = polar(radius, row * step - 90), around = polar(meridian.x(), column * step);
        return osg::Vec3f(around.x(), meridian.y(), -around.y());
    });
}

Shape wire(const Outline& path, float radius) {
    const int last = std::ssize(path) - 1;
    const Shape tube = sheet(last, wireSides, [&](int row, int column) {
        // The direction is taken between both neighbours, so that a ring at a bend splits the
        // angle. At the ends the clamped indices leave just one neighbour.
        const osg::Vec2f along = unit(path[std::min(row + 1, last)] - path[std::max(row - 1, 0)]);
        const osg::Vec2f around = polar(radius, column * fullTurn / wireSides);
        return osg::Vec3f(path[row] + osg::Vec2f(along.y(), -along.x()) * around.x(), -around.y());
    });
    return tube + ball(radius).moved(path.front()) + ball(radius).moved(path.back());
}

Shape plate(const Outline& outline) {
    const int count = std::ssize(outline);
    const osg::Vec2f centre = std::accumulate(outline.begin(), outline.end(), osg::Vec2f()) / count;
    // Row 1 is the centre throughout, so each cell keeps one triangle of a fan. The remainder
    // closes the outline by returning to its first point.
    return sheet(1, count, [&](int row, int column) { return osg::Vec3f(row ? centre : outline[column % count], 0); });
}

Shape slab(const Outline& outline, float back, float front) {
    const int count = std::ssize(outline);
    const Shape face = plate(outline);
    const Shape rim =
        sheet(1, count, [&](int row, int column) { return osg::Vec3f(outline[column % count], row ? front : back); });
    // The back is the face mirrored in z, and transformed turns its winding to look toward -z. The
    // rim faces outward only if back is less than front.
    return face.moved(0, 0, front) + rim + face.scaled(1, 1, -1).moved(0, 0, back);
}

Shape box(const osg::Vec3f& low, const osg::Vec3f& high) {
    return slab({{low.x(), low.y()}, {high.x(), low.y()}, {high.x(), high.y()}, {low.x(), high.y()}}, low.z(),
                high.z());
}

Outline arc(float radius, float from, float to, const osg::Vec2f& centre) {
    Outline points;
    const int segments = segmentsOf(from, to);
    // Both ends are included, so a full turn has 41 points, the last on top of the first.
    for (int i = 0; i <= segments; ++i)
        points.push_back(centre + polar(radius, from + (to - from) * i / segments));
    return points;
}

Outline star(int points, float outerRadius, float innerRadius) {
    Outline corners;
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(polar(i % 2 ? innerRadius : outerRadius, 90 + i * fullTurn / (2 * points)));
    return corners;
}

Outline rounded(Outline corners) {
    constexpr int passes = 3;
    for (int pass = 0; pass < passes; ++pass) {
        Outline cut{corners.front()};
        // Each inner corner gives way to two points, a quarter of the way to either neighbour,
        // previous one first to keep the order. Four corners become 6, then 10, then 18 points.
        for (std::size_t i = 1; i + 1 < corners.size(); ++i)
            for (const osg::Vec2f& neighbour : {corners[i - 1], corners[i + 1]})
                cut.push_back(corners[i] * 0.75f + neighbour * 0.25f);
        cut.push_back(corners.back());
        corners = std::move(cut);
    }
    return corners;
}

Outline operator+(Outline first, const Outline& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace generator
