/*
 * Times three loads: a Lorenz run on the worker thread against a plain loop, the frames shown
 * while a very long run is still computing, and twenty bundles of Perlin lines with their
 * particles. Checks on the results go with the figures, so that a run which leaves out work cannot
 * pass as a fast one. The last benchmark also watches the growth of the heap, for which it first
 * lets the scene settle.
 */
#include "Figure.h"
#include "Finders.h"
#include "attractors/PerlinLines.h"

#include <osgParticle/ParticleSystem>
#include <osgUtil/SceneView>

#include <malloc.h>

namespace APQUENVARA {
namespace {

/// Where a run's steps end, with nothing checked or stored on the way.
osg::Vec3f bareLoop(const ComputeSettings& settings) {
    // The check in lorenzRun() compares the last point exactly with the worker's, so the starting
    // point and the number of steps must match those of a real run. Because of the `<=`, 250,000
    // points without any warm-up would take 250,001 steps.
    osg::Vec3f point(0.01f, 0.01f, 0.01f);
    for (int step = 0; step <= settings.warmUpSteps + settings.iterationCount; ++step)
        point = settings.strategy->compute(point, settings.parameters);
    return point;
}

void lorenzRun(benchmark::State& state) {
    const ComputeStrategy& lorenz = *findStrategy("Lorenz");
    ComputeSettings settings{.strategy = &lorenz, .parameters = lorenz.defaults, .iterationCount = 250000};
    ComputeThread worker;
    const osg::ref_ptr points = new osg::Vec3Array;
    const osg::ref_ptr colors = new osg::Vec4Array;
    osg::BoundingBoxd box;
    std::vector<double> bareTimes, runTimes;
    for (auto _ : state) {
        // Kept for the check below, which also stops the compiler from dropping the loop as
        // unused.
        osg::Vec3f last;
        bareTimes.push_back(bench::millisecondsOf([&] { last = bareLoop(settings); }));
        runTimes.push_back(bench::millisecondsOf([&] {
            worker.start(settings);
            // Waiting in short sleeps can lengthen the measured time by a tenth of a millisecond
            // or so, little beside a run of many steps. Fetching the results is timed as well.
            while (worker.isRunning())
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            worker.getResults(*points, *colors, box, settings.parameters);
        }));
        bench::require(std::ssize(*points) == settings.iterationCount && points->back() == last &&
                           colors->back().a() < 0.25f,
                       "the Lorenz run ends, coloured, where the bare loop does");
    }
    state.counters["bare_ms"] = bench::median(bareTimes);
    state.counters["run_ms"] = bench::median(runTimes);
    bench::report("Lorenz, 250,000 points coloured and handed over, to the bare loop",
                  bench::median(runTimes) / bench::median(bareTimes), 8, "x");
}
BENCHMARK(lorenzRun)->Iterations(31)->Unit(benchmark::kMillisecond);

void frameDuringLongRun(benchmark::State& state) {
    constexpr int count = 5000000;
    test::Studio studio("Ctrl_Attractor");
    studio.click("Lorenz");
    auto& lorenz = studio.object<OrdinaryAttractor>();
    lorenz.GUISliderChanged("iteration", count);
    // Collects the frames of all runs together, so the median below is over frames, not over runs.
    std::vector<double> times;
    for (auto _ : state) {
        lorenz.restart();
        while (lorenz.isComputing()) {
            times.push_back(bench::millisecondsOf([&] { studio.frames(); }));
            // At the pace of a display; else most frames would find nothing to copy.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        // The run may have ended after the last timed frame had copied its points. This frame
        // brings in the rest before they are counted.
        studio.frames();
        bench::require(test::cloudOf(lorenz).getNumIndices() == count, "the long run shows all its points");
    }
    state.counters["longest_ms"] = std::ranges::max(times);
    bench::report("Median frame during a run of 5,000,000 points", bench::median(times), 2, "ms");
}
BENCHMARK(frameDuringLongRun)->Iterations(5)->Unit(benchmark::kMillisecond);

/// The cull traversal that a window would run, for that is where particles are born and moved.
osg::ref_ptr<osgUtil::SceneView> createCuller(korvex::World& world) {
    // Only cull() is called on this view, so nothing is drawn.
    osg::ref_ptr view = new osgUtil::SceneView;
    view->setDefaults();
    view->setSceneData(world.getScenePtr()->getRoot());
    // Particle systems take their time from the frame stamp during the cull. With the world's own
    // stamp they advance in step with the updates.
    view->setFrameStamp(world.getFrameStamp());
    view->setCullMask(korvex::NodeMask::drawn);
    view->setViewport(0, 0, 1280, 800);
    // The ratio 1.6 is that of the viewport, 1280 to 800. From a distance of 40, an angle of 40
    // degrees shows about 14.5 units above and below the centre, which leaves room for the
    // bundles, drawn at heights from -5 to 4.5.
    view->setProjectionMatrixAsPerspective(40, 1.6, 1, 100);
    view->setViewMatrixAsLookAt({0, 0, 40}, {}, osg::Y_AXIS);
    return view;
}

double megabytesInUse() {
    // glibc counts large blocks, which it maps one by one, apart from those in its arenas; the sum
    // covers both.
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

void twentyBundles(benchmark::State& state) {
    constexpr int bundles = 20;
    constexpr int settlingFrames = 500;
    test::Studio studio("Ctrl_PerlinLines");
    studio.click("speed;100");
    for (int i = 0; i < bundles; ++i)
        studio.drag({{-5, i * 0.5f - 5, 0}});
    studio.click("bounding");
    studio.moveTo({7, 0, 0}); // Among the lines, so that pointing has work to do.

    const osg::ref_ptr culler = createCuller(studio.world);
    const auto frame = [&] {
        studio.frames();
        culler->cull();
    };
    // Until lines and particles have reached their steady number, the heap grows for good reason.
    // These frames are neither timed nor counted as growth.
    for (int i = 0; i < settlingFrames; ++i)
        frame();
    std::vector<double> times;
    // Reserved before the first reading of the heap; otherwise the list of times would itself
    // appear as growth, 80 kB for 10,000 frames.
    times.reserve(state.max_iterations);
    const double before = megabytesInUse();
    for (auto _ : state)
        times.push_back(bench::millisecondsOf(frame));
    bench::report("Twenty Perlin bundles: growth of the heap over 10,000 frames", megabytesInUse() - before, 0.5, "MB");
    bench::report("Twenty Perlin bundles at full speed, with particles: median frame", bench::median(times), 2, "ms");

    int particles = 0;
    // numParticles() includes dead particles that wait to be used again, so these are taken off.
    for (const auto* system : test::findAll<osgParticle::ParticleSystem>(studio.artArea()))
        particles += system->numParticles() - system->numDeadParticles();
    bench::require(particles > 100 * bundles, "every bundle trails its smoke");
    bench::require(studio.object<PerlinLines>(bundles - 1).bundle.curves().back()->size() == 117,
                   "the lines have their full length");
}
BENCHMARK(twentyBundles)->Iterations(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace APQUENVARA
