/*
 * Draws a flat polygon as one indexed triangle list with a colour for each vertex. setVertices()
 * cuts an outline up, while setOpposite() derives the other side from a polygon already cut. Both
 * end in geometryChanged(), which marks the arrays as changed and colours the vertices anew, since
 * their number may differ. `outlineSize` tells the outline at the start of the vertex array from
 * the crossings after it.
 */
#include "polyhedra/PS_2DPolygon.h"

#include "core/Diagnostics.h"

#include <osg/TriangleIndexFunctor>
#include <osgUtil/Tessellator>

#include <algorithm>

namespace APQUENVARA {
namespace {

// The functor breaks strips and fans into single triangles and calls this for each, so that one
// list can hold them all.
struct IndexCollector {
    osg::DrawElementsUInt* indices = nullptr;
    void operator()(unsigned a, unsigned b, unsigned c) const {
        for (const unsigned index : {a, b, c})
            indices->push_back(index);
    }
};

/// Appends the outline's crossings to it, and its triangles, counter-clockwise about `normal`, to `triangles`.
void tessellate(osg::Vec3Array& outline, const osg::Vec3f& normal, osg::DrawElementsUInt& triangles) {
    // The tessellator leaves many short strips and fans, each a draw call on every face, so it gets a scratch geometry.
    const osg::ref_ptr<osg::Geometry> scratch = new osg::Geometry;
    // The tessellator appends the crossings to this copy. The outline's points keep their places
    // at the front.
    const osg::ref_ptr<osg::Vec3Array> points = new osg::Vec3Array(outline.begin(), outline.end());
    scratch->setVertexArray(points);
    scratch->addPrimitiveSet(new osg::DrawArrays(GL_POLYGON, 0, static_cast<GLsizei>(points->size())));

    const osg::ref_ptr<osgUtil::Tessellator> tessellator = new osgUtil::Tessellator;
    tessellator->setTessellationType(osgUtil::Tessellator::TESS_TYPE_GEOMETRY);
    tessellator->setBoundaryOnly(false);
    // The middle of a five-pointed star drawn in one line is wound twice, so it stays empty.
    tessellator->setWindingType(osgUtil::Tessellator::TESS_WINDING_ODD);
    // Given, not left to the tessellator to work out, so the triangles face this way whichever way
    // the outline runs.
    tessellator->setTessellationNormal(normal);
    tessellator->retessellatePolygons(*scratch);

    osg::TriangleIndexFunctor<IndexCollector> collector;
    collector.indices = &triangles;
    scratch->accept(collector);
    outline.assign(points->begin(), points->end());
}

void fillGradient(const osg::Vec3Array& vertices, const osg::Vec4f& inner, const osg::Vec4f& outer,
                  osg::Vec4Array& colors) {
    // Distances that are equal on paper differ by rounding, which must not be spread over the whole gradient.
    constexpr double equalWithin = 1e-6;
    const auto distance = [](const osg::Vec3f& vertex) { return osg::Vec3d(vertex).length(); };
    const auto [nearest, farthest] = std::ranges::minmax(vertices.asVector(), {}, distance);
    const double least = distance(nearest);
    const double range = distance(farthest) - least;
    // With distances from 2 to 6 the scale is 1/4, so a vertex at 3 gets t = 0.25, three quarters
    // of the inner colour. If all distances are equal, even all zero, the scale is 0 and
    // everything takes the inner colour.
    const double scale = range > equalWithin * least ? 1 / range : 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto t = static_cast<float>((distance(vertices[i]) - least) * scale);
        colors[i] = outer * t + inner * (1 - t);
        // A gradient is opaque, whatever the alpha of the user's colours.
        colors[i].a() = 1;
    }
}

} // namespace

PS_2DPolygon::PS_2DPolygon() : userColors(new osg::Vec4Array(1, &defaultShapeColor)) {
    setUseDisplayList(false);
    setUseVertexBufferObjects(true);
    setDataVariance(DYNAMIC);
    setVertexArray(vertices);
    setNormalArray(normals, osg::Array::BIND_OVERALL);
    setColorArray(vertexColors, osg::Array::BIND_PER_VERTEX);
    addPrimitiveSet(triangles);
    setFacingUp(false);
}

void PS_2DPolygon::setVertices(osg::Vec3Array* outline) {
    vertices = outline ? outline : new osg::Vec3Array;
    // Taken before tessellate() lengthens the array, because setOpposite() and reverse() need the
    // length of the bare outline.
    outlineSize = vertices->getNumElements();
    triangles->clear();
    if (outlineSize > 2)
        tessellate(*vertices, normals->front(), *triangles);
    setVertexArray(vertices);
    geometryChanged();
}

void PS_2DPolygon::setOpposite(const PS_2DPolygon& base, float dz) {
    // The normal is not touched here; it is set through setFacingUp().
    outlineSize = base.outlineSize;
    vertices->assign(base.vertices->begin(), base.vertices->end());
    std::reverse(vertices->begin(), vertices->begin() + outlineSize);
    for (osg::Vec3f& vertex : *vertices)
        vertex.z() += dz;

    // Reading the list backwards turns each triangle over. Then the indices follow the reversed
    // outline, while crossings keep theirs: with an outline of 5 and a crossing at 5, the triangle
    // 0, 1, 5 becomes 5, 1, 0 and then 5, 3, 4.
    triangles->assign(base.triangles->rbegin(), base.triangles->rend());
    for (GLuint& index : *triangles)
        if (index < outlineSize)
            index = outlineSize - 1 - index;
    geometryChanged();
}

void PS_2DPolygon::setUserColors(osg::ref_ptr<osg::Vec4Array> colors) {
    userColors = std::move(colors);
    updateColorArray();
}

void PS_2DPolygon::setColoringType(ColoringType type) {
    coloringType = type;
    updateColorArray();
}

void PS_2DPolygon::setFacingUp(bool up) {
    facingUp = up;
    normals->front().set(0, 0, up ? 1 : -1);
    normals->dirty();
}

void PS_2DPolygon::reverse() {
    // The normal goes first, because setVertices() winds the triangles about it.
    setFacingUp(!facingUp);
    // Takes the outline alone, backwards; the crossings are left out, since cutting it up finds
    // them again.
    setVertices(new osg::Vec3Array(vertices->rend() - outlineSize, vertices->rend()));
}

void PS_2DPolygon::offsetZ(double dz) {
    for (osg::Vec3f& vertex : *vertices)
        vertex.z() += static_cast<float>(dz);
    vertices->dirty();
    dirtyBound();
}

void PS_2DPolygon::geometryChanged() {
    vertices->dirty();
    triangles->dirty();
    dirtyBound();
    updateColorArray();
}

void PS_2DPolygon::updateColorArray() {
    const osg::Vec4f first = userColors->empty() ? defaultShapeColor : userColors->front();
    // Done before any return, so that the colours match the vertices in number even when a
    // gradient lacks its second colour.
    vertexColors->resize(vertices->size(), first);
    vertexColors->dirty();
    if (vertices->empty())
        return;

    if (coloringType == ColoringType::Single)
        std::ranges::fill(*vertexColors, first);
    else if (userColors->size() < 2)
        printError("PS_2DPolygon::updateColorArray", "At least two user colors are needed for color gradient.");
    else
        fillGradient(*vertices, first, (*userColors)[1], *vertexColors);
}

} // namespace APQUENVARA
