/*
 * Turns rings of a Spine and a Profile into one drawable, either the wall along a run of rings or
 * the two end caps. makeWall and makeEnds both start with begin, which sizes the arrays and
 * empties the box, then write vertices ring by ring, each followed by finishRing for its colours
 * and its share of the box. Both end with finish, which hands colours and indexes to the geometry
 * and marks the data as changed. acceptPart later narrows a visit to a stretch of those indexes.
 */
#include "Patch.h"

namespace loftmesh {
namespace {

/// How fast, by length, the section grows and its rim turns about the path. Both tilt the wall's normals.
struct Slopes {
    float growth;
    float twist;
};

// Takes the difference between the neighbours of a ring, or between the ring and its one neighbour
// at an open end. The first and last ring of a closed spine are the same place, so there the
// neighbours are `last - 1` and 1, and the loop's length is added: with rings at 0, 1, 2 and 3 it
// is 1 - 2 + 3 = 2.
Slopes slopesAt(const Spine& spine, std::size_t ring) {
    const std::size_t last = spine.size() - 1;
    const bool atSeam = spine.isClosed() && (ring == 0 || ring == last);
    const std::size_t before = atSeam ? last - 1 : ring - (ring > 0);
    const std::size_t after = atSeam ? 1 : ring + (ring < last);
    const double length = spine.lengthTo(after) - spine.lengthTo(before) + (atSeam ? spine.lengthTo(last) : 0);
    const float perLength = 1 / std::max(static_cast<float>(length), samePointDistance);
    // For a small turn, the part of the change in x that lies along y is the angle in radians.
    const float roll = (spine.frame(after).x - spine.frame(before).x) * spine.frame(ring).y();
    return {(spine.diameter(after) - spine.diameter(before)) * perLength, roll * spine.diameter(ring) * perLength};
}

} // namespace

Patch::Patch() {
    setUseDisplayList(false);
    setUseVertexBufferObjects(true);
    // These two arrays are attached once and refilled in place; the colours wait for finish, since
    // their binding can change.
    setVertexArray(positions);
    setNormalArray(normals, osg::Array::BIND_PER_VERTEX);
}

// Indexes count from the first ring of the wall, and (spans + 1) rings must fit 16 bits: 8192
// vertices a ring allow 8 rings. A square has 8 vertices and 4 edges, so one span takes 24
// indexes, and its first edge, 1 to 2, gives 1, 2, 10 and 1, 10, 9.
osg::ref_ptr<osg::DrawElementsUShort> Patch::wallTriangles(const Profile& profile, std::size_t spans) {
    const std::size_t ringSize = profile.vertices.size();
    osg::ref_ptr triangles = new osg::DrawElementsUShort(GL_TRIANGLES);
    triangles->resize(spans * profile.edges.size() * 6);
    auto out = triangles->begin();
    for (std::size_t near = 0; near < spans * ringSize; near += ringSize) {
        const std::size_t far = near + ringSize;
        for (const auto [a, b] : profile.edges)
            for (const std::size_t index : {near + a, near + b, far + b, near + a, far + b, far + a})
                *out++ = static_cast<GLushort>(index);
    }
    return triangles;
}

void Patch::makeWall(const Spine& spine, const Profile& profile, std::size_t first, std::size_t last,
                     osg::DrawElementsUShort* triangles) {
    // Vertices are numbered from ring `first`, not from the start of the spine, which is what lets
    // walls share indexes. The profile must not be empty, as the pointers below need a first
    // element.
    begin((last - first + 1) * profile.vertices.size(), spine);
    osg::Vec3* position = &positions->front();
    osg::Vec3* normal = &normals->front();
    for (std::size_t ring = first; ring <= last; ++ring) {
        const auto [tangent, x] = spine.frame(ring);
        const osg::Vec3 y = spine.frame(ring).y();
        const osg::Vec3 centre = spine.centre(ring);
        const osg::Vec3 scaledX = x * spine.diameter(ring), scaledY = y * spine.diameter(ring);
        const Slopes slopes = slopesAt(spine, ring);
        for (const auto [place, outward] : profile.vertices) {
            // The slope by which the surface rises along the path at this vertex. A round section
            // of radius 0.5 whose diameter grows by 1 per unit leans by 0.5; its twist adds
            // nothing, because place and normal are parallel. The normal's length before scaling
            // is the root of 1 + lean * lean.
            const float lean = slopes.growth * (place * outward) + slopes.twist * cross(place, outward);
            *position++ = centre + scaledX * place.x() + scaledY * place.y();
            *normal++ = (x * outward.x() + y * outward.y() - tangent * lean) * (1 / std::sqrt(1 + lean * lean));
        }
        finishRing(spine, ring, profile.vertices.size());
    }
    finish(spine, triangles);
}

// The caps have vertices of their own, because their normals point along the path and not
// outwards. The start looks backwards, so its triangles swap two corners to keep their front
// outside.
void Patch::makeEnds(const Spine& spine, const Profile& profile) {
    begin(2 * profile.outline.size(), spine);
    osg::ref_ptr triangles = new osg::DrawElementsUShort(GL_TRIANGLES);
    std::size_t vertex = 0;
    for (const bool isStart : {true, false}) {
        const std::size_t ring = isStart ? 0 : spine.size() - 1;
        const Frame& frame = spine.frame(ring);
        for (const auto [a, b, c] : profile.filling)
            for (const std::size_t corner : {a, isStart ? c : b, isStart ? b : c})
                triangles->push_back(static_cast<GLushort>(vertex + corner));
        // Comes after the triangles, which need `vertex` to be still the first index of this cap.
        const osg::Vec3 scaledX = frame.x * spine.diameter(ring), scaledY = frame.y() * spine.diameter(ring);
        for (const auto& place : profile.outline) {
            (*positions)[vertex] = spine.centre(ring) + scaledX * place.x() + scaledY * place.y();
            (*normals)[vertex++] = isStart ? -frame.tangent : frame.tangent;
        }
        finishRing(spine, ring, profile.outline.size());
    }
    finish(spine, triangles);
}

void Patch::begin(std::size_t vertexCount, const Spine& spine) {
    positions->resize(vertexCount);
    normals->resize(vertexCount);
    colors->clear();
    if (spine.hasOneColor())
        colors->push_back(spine.color(0));
    else
        colors->reserve(vertexCount);
    // An empty box, so that the first ring sets all its limits.
    box.init();
}

void Patch::finishRing(const Spine& spine, std::size_t ring, std::size_t vertexCount) {
    if (!spine.hasOneColor())
        colors->insert(colors->end(), vertexCount, spine.color(ring));
    // The sphere around the centre holds the ring however it is turned, and the margin gives even
    // a ring of diameter 0 some extent.
    const float radius = spine.radius(ring) + samePointDistance;
    for (int axis = 0; axis < 3; ++axis) {
        box._min[axis] = std::min(box._min[axis], spine.centre(ring)[axis] - radius);
        box._max[axis] = std::max(box._max[axis], spine.centre(ring)[axis] + radius);
    }
}

void Patch::finish(const Spine& spine, osg::DrawElementsUShort* triangles) {
    // Set on each call, because the spine may have gone from one colour to many or back.
    setColorArray(colors, spine.hasOneColor() ? osg::Array::BIND_OVERALL : osg::Array::BIND_PER_VERTEX);
    if (!indexes)
        addPrimitiveSet(triangles);
    else if (indexes != triangles) {
        // Removed first, or the geometry would put the new indexes into the buffer of the old, which may be shared.
        removePrimitiveSet(0);
        addPrimitiveSet(triangles);
    }
    indexes = triangles;
    positions->dirty();
    normals->dirty();
    colors->dirty();
    dirtyBound();
}

void Patch::acceptPart(osg::NodeVisitor& visitor, std::size_t first, std::size_t count) {
    // Seen by the functor overload of accept while the visit lasts, then cleared so that later
    // visits get the whole geometry. The stretch must lie within the indexes.
    visitedPart = std::span(indexes->asVector()).subspan(first, count);
    accept(visitor);
    visitedPart = {};
}

void Patch::accept(osg::PrimitiveFunctor& functor) const {
    if (visitedPart.empty())
        return osg::Geometry::accept(functor);
    functor.setVertexArray(positions->getNumElements(), &positions->front());
    functor.drawElements(GL_TRIANGLES, static_cast<GLsizei>(visitedPart.size()), visitedPart.data());
}

} // namespace loftmesh
