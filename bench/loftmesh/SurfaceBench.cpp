/*
 * Measures how long tubes along helices take to build and to extend. The first benchmark builds
 * many tubes from scratch and compares the time per vertex with that of VTK, if a script can
 * supply it. The second appends samples to one long stroke and compares this with building the
 * stroke anew, after checking that both ways give identical vertices. Both get their surfaces from
 * tubeAlong(), so they measure the same kind of tube.
 */
#include <Figure.h>

#include <loftmesh/Loftmesh.h>
#include <loftmesh/Splines.h>

#include <osg/Geometry>

#include <cmath>
#include <cstdio>
#include <limits>

using namespace loftmesh;

namespace {

constexpr unsigned sides = 8;

/// The same points as those of tube_peer.py.
osg::Vec3 helixPoint(int helix, int i) {
    // A turn takes about 314 points and rises by 1.57, so 1,000 points make a little over three
    // turns. Each helix is shifted by 0.01 along x, which keeps the tubes from being the same.
    return osg::Vec3d(3 * std::cos(i * 0.02) + helix * 0.01, 3 * std::sin(i * 0.02), i * 0.005);
}

osg::ref_ptr<osg::Vec3Array> helixOf(int helix, int count) {
    osg::ref_ptr points = new osg::Vec3Array;
    for (int i = 0; i < count; ++i)
        points->push_back(helixPoint(helix, i));
    return points;
}

osg::ref_ptr<Loftmesh> tubeAlong(osg::ref_ptr<Spline> path) {
    osg::ref_ptr tube = new Loftmesh;
    tube->setLeadingSpline(path);
    tube->setCrossSectionSpline(new RegularPolygonSpline(0.5, sides, 0));
    tube->setDiameterGenerator(new ConstantDiameterGen(0.2));
    tube->setColorGenerator(new ConstantColorGen);
    tube->setRFGenerator(new RMFrame);
    // Builds the surface here and now, so that a caller's timing includes it.
    tube->updateGeometry();
    return tube;
}

/// Each position, followed by its normal.
std::vector<osg::Vec3> verticesOf(Loftmesh& tube) {
    std::vector<osg::Vec3> vertices;
    for (unsigned i = 0; i < tube.getNumDrawables(); ++i) {
        const osg::Geometry& geometry = *tube.getDrawable(i)->asGeometry();
        // A cast to a reference throws if the array has another type, so a change of format cannot
        // go unnoticed.
        const auto& positions = dynamic_cast<const osg::Vec3Array&>(*geometry.getVertexArray());
        const auto& normals = dynamic_cast<const osg::Vec3Array&>(*geometry.getNormalArray());
        for (std::size_t vertex = 0; vertex < positions.size(); ++vertex)
            vertices.insert(vertices.end(), {positions[vertex], normals[vertex]});
    }
    return vertices;
}

/// What VTK's tube filter needs for a vertex; nothing where VTK is not installed.
std::optional<double> peerNanoseconds() {
    // The path is relative, so the benchmark has to be started from the directory that holds
    // `bench`. popen() succeeds even if the script cannot run; the missing number then shows in
    // the next lines.
    const std::unique_ptr<FILE, int (*)(FILE*)> peer(popen("bench/loftmesh/tube_peer.py 2>/dev/null", "r"), pclose);
    double nanoseconds = 0;
    return peer && std::fscanf(peer.get(), "%lf", &nanoseconds) == 1 ? std::optional(nanoseconds) : std::nullopt;
}

void building(benchmark::State& state) {
    constexpr int helixCount = 500, pointCount = 1000;
    std::vector<osg::ref_ptr<osg::Vec3Array>> helices;
    for (int helix = 0; helix < helixCount; ++helix)
        helices.push_back(helixOf(helix, pointCount));

    double best = std::numeric_limits<double>::max();
    for (auto _ : state) {
        // Declared outside the timed function, so that destroying the tubes is not measured.
        std::vector<osg::ref_ptr<Loftmesh>> tubes;
        const double milliseconds = bench::millisecondsOf([&] {
            for (const auto& helix : helices)
                tubes.push_back(tubeAlong(new SampledSpline(0, false, helix)));
        });
        // The fastest round counts, as the one least disturbed by other work. A round makes
        // 4,000,000 vertices, so 40 ms would be 10 ns for each.
        best = std::min(best, milliseconds * 1e6 / (helixCount * pointCount * sides));
        // verticesOf() gives two vectors for a vertex, hence the factor 2: at least 16,000 for a
        // tube.
        bench::require(verticesOf(*tubes.back()).size() >= 2 * pointCount * sides, "a tube has all its vertices");
    }
    state.counters["ns/vertex"] = best;
    if (const auto peer = peerNanoseconds()) {
        state.counters["VTK ns/vertex"] = *peer;
        bench::report("Building a surface, by the time per vertex of VTK's tube filter", best / *peer, 0.5, "x");
    } else {
        std::printf("figure: skipped No VTK to compare with; building a surface takes %.1f ns per vertex\n", best);
    }
}
BENCHMARK(building)->Iterations(5)->Unit(benchmark::kMillisecond);

void growing(benchmark::State& state) {
    const auto samples = helixOf(0, 5000);
    // Makes a new chain of splines at each call, but all of them read the same samples. The
    // rebuilt tube therefore sees the point just added to the grown one.
    const auto strokePath = [&] {
        return new InterpolatedSpline(new NaturalCatmullRomInterpolator, 5,
                                      new SmoothedSpline(0.1, new SampledSpline(0, false, samples)));
    };
    const auto grown = tubeAlong(strokePath());
    std::vector<double> adding, rebuilding;
    for (auto _ : state) {
        adding.push_back(bench::millisecondsOf([&] {
            // The size before the addition is the index of the next point, so the helix goes on
            // smoothly: 5000 in the first round, 5100 in the last.
            samples->push_back(helixPoint(0, static_cast<int>(samples->size())));
            // Adding to the array tells the spline nothing; without this call the update would not
            // know of the new point.
            grown->getLeadingSpline()->dirty();
            grown->updateGeometry();
        }));
        osg::ref_ptr<Loftmesh> rebuilt;
        rebuilding.push_back(bench::millisecondsOf([&] { rebuilt = tubeAlong(strokePath()); }));
        // Compares positions and normals exactly, with no tolerance, so a short cut in growing may
        // not change even the rounding.
        bench::require(verticesOf(*grown) == verticesOf(*rebuilt), "a grown surface equals a rebuilt one");
    }
    state.counters["adding ms"] = bench::median(adding);
    state.counters["rebuilding ms"] = bench::median(rebuilding);
    bench::report("Adding a sample to a stroke of 5,000, by the time of rebuilding it",
                  bench::median(adding) / bench::median(rebuilding), 0.2, "x");
}
BENCHMARK(growing)->Iterations(101)->Unit(benchmark::kMillisecond);

} // namespace
