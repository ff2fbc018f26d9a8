/*
 * Runs the background computation of attractors with real systems and with small made-up step
 * functions whose orbits can be worked out by hand, and checks the colouring separately on short
 * orbits. A Computation starts a worker and polls it into its own arrays, box and parameters until
 * it stops, so the results can be compared as one hand-over. Two of the made-up steps share
 * atomics with the test, because they run on the worker's thread; these must be reset before a run
 * starts.
 */
#include "attractors/ComputeThread.h"
#include "attractors/OrbitColors.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace APQUENVARA {
namespace {

using testing::Each;

ComputeSettings settingsOf(const ComputeStrategy& strategy, int iterationCount) {
    // Keeps a pointer to the strategy, which therefore has to outlive the worker; tests that build
    // their own declare it before the Computation.
    return {.strategy = &strategy,
            .parameters = strategy.defaults,
            .scale = static_cast<float>(strategy.scale),
            .iterationCount = iterationCount};
}

ComputeSettings lorenz(int iterationCount) {
    return settingsOf(*findStrategy("Lorenz"), iterationCount);
}

/// A worker, and what it has handed over.
struct Computation {
    explicit Computation(const ComputeSettings& settings) { worker.start(settings); }

    bool poll() { return worker.getResults(*points, *colors, box, parameters); }

    /// Polls all the while, as the frame loop does.
    Computation& finish() {
        while (worker.isRunning()) {
            poll();
            EXPECT_EQ(colors->size(), points->size());
            std::this_thread::yield();
        }
        // Results may arrive between the last poll and the moment isRunning turns false, so one
        // more poll is needed to get them.
        poll();
        return *this;
    }

    ComputeThread worker;
    osg::ref_ptr<osg::Vec3Array> points = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
    osg::BoundingBoxd box;
    Parameters parameters;
};

TEST(AttractorWorker, OrbitsAgreeWithAnIndependentCalculation) {
    // From orbits.py, which rounds each step to float. The maps are chaotic, so no error stays small.
    const struct {
        const char* system;
        int warmUpSteps;
        int count;
        osg::Vec3f last;
    } cases[] = {
        {"Lorenz", 5000, 1000, {-0.885186493f, 0.100792527f, 4.48932981f}},
        {"Lorenz", 5000, 250000, {0.869413853f, 1.26416802f, 1.25711679f}},
        {"Lorenz84", 5000, 1000, {3.59613419f, 1.39681911f, 1.17368567f}},
        {"Rossler", 5000, 1000, {-0.463464648f, 0.00658654887f, -0.105131246f}},
        {"Pickover", 5000, 1000, {-0.185349584f, -3.42293978f, -0.980471373f}},
        {"Ikeda", 5000, 1000, {-1.00244951f, -0.0286949016f, 10.0704765f}},
        {"Polynomial", 2, 4, {0.842827678f, 1.75887799f, 1.60057974f}}, // Its defaults diverge later.
    };
    for (const auto& [system, warmUpSteps, count, last] : cases) {
        SCOPED_TRACE(system);
        ComputeSettings settings = settingsOf(*findStrategy(system), count);
        settings.warmUpSteps = warmUpSteps;
        Computation run(settings);
        ASSERT_EQ(run.finish().points->size(), count);
        EXPECT_EQ(run.points->back(), last);
    }
}

TEST(AttractorWorker, HandsOverEveryPointColouredAndBoxedOnce) {
    for (const int count : {0, 1, 3, 4, 250000}) {
        SCOPED_TRACE(count);
        Computation run(lorenz(count));
        ASSERT_EQ(run.finish().points->size(), count);
        osg::BoundingBoxd box;
        for (const osg::Vec3f& point : *run.points)
            box.expandBy(point);
        EXPECT_EQ(run.box, box);
        EXPECT_EQ(run.colors->size(), count);
        // The bounds are an alpha of 0.25 times the brightness limits 0.75 and 0.875. The 0.3 used
        // while a cloud is growing lies outside them, so none of it may remain.
        EXPECT_TRUE(std::ranges::all_of(
            run.colors->asVector(), [](const auto& color) { return color.a() >= 0.1875f && color.a() <= 0.21875f; }));
        EXPECT_FALSE(run.poll());
        EXPECT_EQ(run.points->size(), count);
    }
}

std::atomic<bool> gateOpen;

TEST(AttractorWorker, ShowsTheCloudGrowing) {
    constexpr int gate = 100000;
    const ComputeStrategy walker{"", 1, {}, [](osg::Vec3d point, const Parameters&) {
                                     // Holds the worker's thread once x is above 100000 until the
                                     // test opens the gate; wait returns at once if it is already
                                     // open.
                                     if (point.x() > gate)
                                         gateOpen.wait(false);
                                     return osg::Vec3f(std::floor(point.x()) + 1, 0, 0);
                                 }};
    gateOpen = false;
    Computation run(settingsOf(walker, 2 * gate));
    // Must ask for fewer points than the gate lets through, or the loop would never end; 80000
    // leaves room for points not yet handed over.
    while (run.points->size() < gate * 0.8)
        run.poll();
    const std::vector<osg::Vec3f> early = run.points->asVector();
    EXPECT_THAT(run.colors->asVector(), Each(osg::Vec4f(0, 0, 0, 0.3f)));

    // The store has to come before the wake-up, since a woken thread that still reads false goes
    // back to sleep.
    gateOpen = true;
    gateOpen.notify_all();
    ASSERT_EQ(run.finish().points->size(), 2 * gate);
    EXPECT_TRUE(std::equal(early.begin(), early.end(), run.points->begin()));
}

TEST(AttractorWorker, DivergenceEmptiesTheCloud) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Counts along x and jumps to the parameter's value after some batches have been published.
    const ComputeStrategy jumper{"", 5, {{0, 0, 0, "y"}}, [](osg::Vec3d point, const Parameters& parameters) {
                                     return osg::Vec3f(point.x() + 1, point.x() > 20000 ? parameters[0].value : 0, 0);
                                 }};
    // A y of 1000000 is still accepted and 1100000 is not; -3e38 is finite as a float and must
    // count as diverging all the same.
    const std::pair<double, bool> cases[] = {{1e6, false},      {1.1e6, true}, {-2e6, false},
                                             {-infinity, true}, {-3e38, true}, {std::nan(""), true}};
    for (const auto& [value, diverges] : cases) {
        ComputeSettings settings = settingsOf(jumper, 30000);
        settings.parameters[0].value = value;
        EXPECT_EQ(Computation(settings).finish().points->size(), diverges ? 0 : 30000) << value;
    }
}

TEST(AttractorWorker, TwoSearchesAtOnceFindCloudsOfTheRightSize) {
    // Hops between the origin and a corner of a box whose edges are the parameters.
    const ComputeStrategy hopper{"",
                                 1,
                                 {{1, 20, 1, "x"}, {1, 20, 1, "y"}, {1, 20, 2, "z", false}},
                                 [](osg::Vec3d point, const Parameters& edges) {
                                     return point.x() > 0 ? osg::Vec3f()
                                                          : osg::Vec3f(edges[0].value, edges[1].value, edges[2].value);
                                 }};
    ComputeSettings settings = settingsOf(hopper, 100);
    settings.randomSearch = true;
    for (int round = 0; round < 10; ++round) {
        Computation first(settings), second(settings);
        for (Computation* run : {&first, &second}) {
            ASSERT_EQ(run->finish().points->size(), 100);
            const Parameters& found = run->parameters;
            // The starting values give 1 * 1 * 2 = 2, which is too small, so the search has to
            // find others. With z fixed at 2, x * y must lie between 25 and 75; the extra 0.001
            // allows for rounding.
            EXPECT_NEAR(found[0].value * found[1].value * found[2].value, 100, 50.001);
            EXPECT_EQ(found[2].value, 2);
            EXPECT_FLOAT_EQ(run->box.xMax(), found[0].value);
        }
    }
}

std::atomic<int> searchAttempts;

/// Counts along x. Of three points, the first two span a box of volume y; the last lies at (4, last y, 0) and at least
/// doubles the volume. Should the search reject the cloud, the next attempt spans 60 and then 120.
osg::Vec3f stepOfTwoBoxes(osg::Vec3d point, const Parameters& parameters) {
    const float count = std::floor(point.x()) + 1;
    // Step 1 marks the start of an attempt: x is then below 1, and the test runs without warm-up.
    if (count == 1)
        ++searchAttempts;
    const bool first = searchAttempts == 1;
    if (count == 4)
        return {count, first ? static_cast<float>(parameters[1].value) : 0, 0};
    if (static_cast<int>(count) % 2 == 0)
        return {count, 0, 0};
    // With y = 50 the second and third steps give (2, 0, 0) and (3, 50, 1), a box of 1 * 50 * 1;
    // the fourth then widens x to 2.
    return {count, first ? static_cast<float>(parameters[0].value) : 60, 1};
}

TEST(AttractorWorker, ASearchJudgesTheBoxOfAllButTheLastPointAndTakesBothBounds) {
    const ComputeStrategy stepper{"", 1, {{0, 0, 0, "y", false}, {0, 0, 0, "last y", false}}, stepOfTwoBoxes};
    // Judging all three points would turn the first three verdicts round: 49.99 would become 99.98
    // and pass, 50 with a last y of 200 would become 400 and fail, and 150 would become 300 and
    // fail.
    const struct {
        double volume, lastY;
        bool accepted;
    } cases[] = {{49.99, 0, false}, {50, 200, true}, {150, 0, true}, {150.01, 0, false}};
    for (const auto& [volume, lastY, accepted] : cases) {
        SCOPED_TRACE(volume);
        ComputeSettings settings = settingsOf(stepper, 3);
        settings.warmUpSteps = 0;
        settings.randomSearch = true;
        settings.parameters[0].value = volume;
        settings.parameters[1].value = lastY;
        searchAttempts = 0;
        Computation run(settings);
        ASSERT_EQ(run.finish().points->size(), 3);
        EXPECT_EQ(searchAttempts, accepted ? 1 : 2);
        EXPECT_EQ(run.box.xMax(), 4); // The last point is stored all the same.
        EXPECT_EQ(run.box.yMax(), accepted ? static_cast<float>(std::max(volume, lastY)) : 60);
    }
}

TEST(AttractorWorker, AnEndlessSearchShowsNothingAndCanBeReplacedOrDestroyed) {
    ComputeSettings endless = lorenz(10000);
    endless.scale = 0;
    endless.randomSearch = true;
    Computation run(endless);
    // A rejected attempt also makes poll return true, with no points, so this waits until five
    // polls have done so.
    for (int attempts = 0; attempts < 5; attempts += run.poll())
        ASSERT_TRUE(run.points->empty());

    for (int restart = 0; restart < 20; ++restart) {
        run.worker.start(lorenz(5000000));
        run.poll();
    }
    run.worker.start(lorenz(1000));
    EXPECT_EQ(run.finish().points->asVector(), Computation(lorenz(1000)).finish().points->asVector());
    // Leaves the search running, so that the destructor has to stop it.
    run.worker.start(endless);
}

void expectColor(const osg::Vec4f& actual, const osg::Vec3f& hue, float brightness) {
    EXPECT_LT((actual - osg::Vec4f(hue, 0.25f) * brightness).length(), 1e-6f);
}

TEST(OrbitColors, HueFollowsSpeedAndBrightnessTheTurn) {
    // Steps of 1, 3 and 6; straight on, a right angle, a turn back.
    const osg::Vec3f orbit[] = {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}, {4, 6, 0}, {4, 5, 0}, {9, 9, 9}};
    // A point's speed is its step to the next one, and its turn lies between that step and the
    // following one. Speeds from 1 to 6 run from hue 300 degrees down to 0, so 3 gives 300 * (1 -
    // 2 / 5) = 180, cyan. The right angle gives 0.8125, midway between 0.75 and 0.875.
    const auto colors = colorize(orbit);
    ASSERT_EQ(colors.size(), 6);
    expectColor(colors[0], {1, 0, 1}, 0.75f);
    expectColor(colors[1], {0, 1, 1}, 0.8125f);
    // The last three points share the third one's colour, so neither the final step, about 11
    // long, nor the turn before it counts.
    for (int point = 2; point < 6; ++point)
        expectColor(colors[point], {1, 0, 0}, 0.875f);
}

TEST(OrbitColors, RestAndEvenMotionCountAsSlow) {
    // With equal speeds there is no range to divide by, and at rest there is no direction to
    // compare; both must give the slowest hue and the brightness of a straight course.
    for (const float speed : {0.0f, 1.0f}) {
        std::vector<osg::Vec3f> orbit;
        for (int i = 0; i < 10; ++i)
            orbit.emplace_back(speed * i, 0, 0);
        for (const osg::Vec4f& color : colorize(orbit))
            expectColor(color, {1, 0, 1}, 0.75f);
    }
}

} // namespace
} // namespace APQUENVARA
