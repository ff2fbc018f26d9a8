/*
 * Divides the swept surface into wall patches, a patch for the ends, and small bundles of spans
 * with bounding spheres, where span i joins rings i and i + 1. update asks the spine how many
 * rings survived and rebuilds walls and bundles only from the first affected span. acceptAlong
 * then uses the spheres to pass on short runs of wall triangles. A new outline needs restart
 * first, as it sets the profile and the wall length that the rest relies on.
 */
#include "Mesh.h"

namespace loftmesh {
namespace {

constexpr std::size_t mostSpansPerWall = 256;
// Wall triangles use 16-bit indexes, so vertices have to be limited as well as spans.
constexpr std::size_t mostVerticesPerWall = 1 << 15;
constexpr std::size_t spansPerBundle = 16;

std::size_t groupsOf(std::size_t count, std::size_t groupSize) {
    return (count + groupSize - 1) / groupSize;
}

class Line {
public:
    /// Anchored at the point nearest to `near`, where single precision is good enough.
    Line(const osg::Vec3d& start, const osg::Vec3d& end, const osg::Vec3d& near) {
        osg::Vec3d along = end - start;
        along.normalize();
        anchor = start + along * ((near - start) * along);
        direction = along;
    }

    bool passes(const osg::Vec3& centre, float radius) const {
        // The cross product with a unit direction is the distance from the line, taken as endless.
        // A line of no length has a zero direction and passes every finite sphere.
        return ((centre - anchor) ^ direction).length2() <= radius * radius;
    }

private:
    osg::Vec3 anchor;
    osg::Vec3 direction;
};

} // namespace

void Loftmesh::Mesh::restart(Points outline) {
    profile = Profile(outline);
    spine = Spine();
    // An outline of 64 vertices would allow 512 spans and is cut to 256; one of 200 gets 163. An
    // empty outline counts as one vertex to avoid dividing by zero.
    spansPerWall = std::min(mostSpansPerWall, mostVerticesPerWall / std::max<std::size_t>(profile.vertices.size(), 1));
    // The shared index list fits only the old profile and wall length.
    fullWallTriangles = nullptr;
}

void Loftmesh::Mesh::update(const Spine::Description& description) {
    // A ring's normals depend on the next ring, and a span on both its rings.
    constexpr std::size_t lookAhead = 2;
    const std::size_t keptRings = spine.update(description);
    // With 10 kept rings, ring 9 has a normal that looks at the changed ring 10, so span 8 is the
    // first to be redone and 8 spans are kept. The minimum stops the unsigned subtraction from
    // wrapping.
    const std::size_t keptSpans = keptRings - std::min(keptRings, lookAhead);
    const std::size_t spans = profile.vertices.empty() || spine.size() < 2 ? 0 : spine.size() - 1;
    updateWalls(keptSpans, spans);
    updateEnds(spans > 0 && !spine.isClosed());
    updateBundles(keptSpans, spans);
}

void Loftmesh::Mesh::updateWalls(std::size_t keptSpans, std::size_t spans) {
    const std::size_t count = groupsOf(spans, spansPerWall);
    for (; walls.size() > count; walls.pop_back())
        geode.removeChild(walls.back());
    while (walls.size() < count) {
        walls.emplace_back(new Patch);
        // Inserted by position, so that walls stay in order ahead of the ends.
        geode.insertChild(static_cast<unsigned>(walls.size() - 1), walls.back());
    }
    if (!fullWallTriangles && spans >= spansPerWall)
        fullWallTriangles = Patch::wallTriangles(profile, spansPerWall);

    // Starts at the wall holding the first changed span. With 256 spans a wall, 300 kept and 520
    // in all, walls 1 and 2 are rebuilt, the latter with 8 spans.
    for (std::size_t wall = keptSpans / spansPerWall; wall < count; ++wall) {
        const std::size_t first = wall * spansPerWall;
        const std::size_t length = std::min(spansPerWall, spans - first);
        walls[wall]->makeWall(spine, profile, first, first + length,
                              length == spansPerWall ? fullWallTriangles : Patch::wallTriangles(profile, length));
    }
}

void Loftmesh::Mesh::updateEnds(bool wanted) {
    if (wanted && !ends) {
        ends = new Patch;
        geode.addChild(ends);
    } else if (!wanted && ends) {
        geode.removeChild(ends);
        ends = nullptr;
    }
    if (ends)
        ends->makeEnds(spine, profile);
}

void Loftmesh::Mesh::updateBundles(std::size_t keptSpans, std::size_t spans) {
    bundles.resize(groupsOf(spans, spansPerBundle));
    for (std::size_t bundle = keptSpans / spansPerBundle; bundle < bundles.size(); ++bundle) {
        const std::size_t first = bundle * spansPerBundle;
        const std::size_t last = std::min(first + spansPerBundle, spans);
        const osg::Vec3 centre = (spine.centre(first) + spine.centre(last)) / 2;
        float farthest2 = 0, widest = 0;
        for (std::size_t ring = first; ring <= last; ++ring) {
            farthest2 = std::max(farthest2, (spine.centre(ring) - centre).length2());
            widest = std::max(widest, spine.radius(ring));
        }
        // Ring centres up to 3 from the middle and a widest ring of 0.5 give 3.5 plus the small
        // margin, which encloses each ring whichever way it faces.
        bundles[bundle].set(centre, std::sqrt(farthest2) + widest + samePointDistance);
    }
}

void Loftmesh::Mesh::acceptAlong(osg::NodeVisitor& visitor, const osg::Vec3d& start, const osg::Vec3d& end) {
    if (bundles.empty())
        return;
    const Line line(start, end, bundles.front().center());
    const auto passesSpan = [&](std::size_t span) {
        const auto halfLength = static_cast<float>(spine.lengthTo(span + 1) - spine.lengthTo(span)) / 2;
        return line.passes((spine.centre(span) + spine.centre(span + 1)) / 2,
                           halfLength + std::max(spine.radius(span), spine.radius(span + 1)) + samePointDistance);
    };

    std::size_t runStart = 0, runEnd = 0;
    for (std::size_t bundle = 0; bundle < bundles.size(); ++bundle) {
        if (!line.passes(bundles[bundle].center(), bundles[bundle].radius()))
            continue;
        const std::size_t first = bundle * spansPerBundle;
        for (std::size_t span = first; span < std::min(first + spansPerBundle, spine.size() - 1); ++span) {
            if (!passesSpan(span))
                continue;
            // A run ends at a gap or at the start of a wall, because acceptSpans can address only
            // one wall. Spans 254 to 257 with 256 a wall become two runs. The first flush is empty
            // and does nothing.
            if (span != runEnd || span % spansPerWall == 0) {
                acceptSpans(visitor, runStart, runEnd);
                runStart = span;
            }
            runEnd = span + 1;
        }
    }
    acceptSpans(visitor, runStart, runEnd);
    // One patch holds both ends, so it is shown if the line passes near the first or the last
    // span. The first is tested again because runStart may have moved on.
    if (runEnd > 0 && ends && (passesSpan(0) || runEnd == spine.size() - 1))
        ends->accept(visitor);
}

/// For spans of one wall.
void Loftmesh::Mesh::acceptSpans(osg::NodeVisitor& visitor, std::size_t first, std::size_t end) {
    // Each outline edge makes a quad of two triangles per span. With 8 edges that is 48 indexes,
    // so span 300 starts at 44 * 48 = 2112 in wall 1 when walls hold 256.
    const std::size_t indexesPerSpan = profile.edges.size() * 6;
    if (first < end)
        walls[first / spansPerWall]->acceptPart(visitor, first % spansPerWall * indexesPerSpan,
                                                (end - first) * indexesPerSpan);
}

} // namespace loftmesh
