#include "Profile.h"

#include "Polyline.h"

#include <numeric>

namespace loftmesh {
namespace {

using Outline = std::vector<osg::Vec2>;

osg::Vec2 unit(osg::Vec2 vector) {
    vector.normalize();
    return vector;
}

/// The edges that arrive at and leave point `i`.
std::pair<osg::Vec2, osg::Vec2> edgesAt(const Outline& outline, std::size_t i) {
    const std::size_t count = outline.size();
    return {outline[i] - outline[(i + count - 1) % count], outline[(i + 1) % count] - outline[i]};
}

/// The points at which the outline turns, counter-clockwise. Leaving out those within straight edges lets a divided
/// polygon be shaded as round as a plain one.
Outline cornersOf(Points points) {
    constexpr float leastTurn = 1e-3f;
    Polyline line;
    for (const auto& point : points.first(std::min(points.size(), Profile::mostPoints)))
        line.append({point.x(), point.y(), 0});
    line.close();
    if (!line.closed)
        return {};
    Outline all, corners;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        all.emplace_back(line.points[i].x(), line.points[i].y());

    float area = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto [in, out] = edgesAt(all, i);
        area += cross(all[i], out);
        if ((unit(in) - unit(out)).length() > leastTurn)
            corners.push_back(all[i]);
    }
    if (area < 0)
        std::ranges::reverse(corners);
    return corners.size() >= 3 ? corners : Outline();
}

/// Ear clipping. An outline that crosses itself may run out of ears; what is left is then cut as it comes.
std::vector<std::array<Profile::Index, 3>> triangulate(const Outline& outline) {
    std::vector<Profile::Index> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto isEar = [&](const std::array<Profile::Index, 3>& triangle) {
        const osg::Vec2 a = outline[triangle[0]], b = outline[triangle[1]], c = outline[triangle[2]];
        return cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](Profile::Index other) {
                   const osg::Vec2 p = outline[other];
                   return cross(b - a, p - a) > 0 && cross(c - b, p - b) > 0 && cross(a - c, p - c) > 0;
               });
    };

    std::vector<std::array<Profile::Index, 3>> triangles;
    for (std::size_t i = 0, tried = 0; left.size() >= 3; i = (i + 1) % left.size()) {
        const std::size_t count = left.size();
        const std::array triangle{left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
        if (isEar(triangle) || ++tried > count) {
            triangles.push_back(triangle);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            tried = 0;
        }
    }
    return triangles;
}

} // namespace

Profile::Profile(Points points) : outline(cornersOf(points)), filling(triangulate(outline)) {
    constexpr float sharpCosine = 0.25f; // A square keeps its edges; a pentagon is shaded round.
    const auto outward = [](const osg::Vec2& edge) { return unit({edge.y(), -edge.x()}); };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto [in, out] = edgesAt(outline, i);
        if (unit(in) * unit(out) < sharpCosine) {
            vertices.push_back({outline[i], outward(in)});
            vertices.push_back({outline[i], outward(out)});
        } else {
            // Weighted by length, so that a long face between small fillets is shaded flat.
            vertices.push_back({outline[i], outward(in + out)});
        }
        const auto next = static_cast<Index>(vertices.size());
        edges.push_back({static_cast<Index>(next - 1), i + 1 < outline.size() ? next : Index(0)});
        radius = std::max(radius, outline[i].length());
    }
}

} // namespace loftmesh
