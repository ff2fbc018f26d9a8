/*
 * Tests the parts of the Perlin lines from the bottom up and without a studio: noise,
 * interpolation, steering, settings, then a bundle that grows frame by frame and the geometry that
 * draws it. A bundle moves on in steps of several frames, and changes to its requested settings
 * wait for the next step. In between only the visible window slides along the curve. Several
 * expected numbers follow from this rhythm, so the counts of frames in these tests depend on each
 * other.
 */
#include "attractors/LineDrawing.h"
#include "attractors/LineInterpolation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace APQUENVARA {
namespace {

TEST(PerlinNoise, IsSmoothVariedAndZeroOnTheLattice) {
    const PerlinNoise field, another;
    EXPECT_EQ(field.noise({3, -7, 300}), 0);
    double largest = 0, difference = 0;
    // Uneven components lead the walk slantwise through the lattice, over about 20, 14 and 26
    // units in all, so that it does not keep to special planes.
    const osg::Vec3f step(0.001f, 0.0007f, 0.0013f);
    for (int i = 1; i < 20000; ++i) {
        const double value = field.noise(step * i);
        ASSERT_NEAR(value, field.noise(step * (i + 1)), 0.01) << i;
        largest = std::max(largest, std::abs(value));
        difference = std::max(difference, std::abs(value - another.noise(step * i)));
    }
    EXPECT_NEAR(largest, 0.7, 0.35);
    // Two fields made alike must still differ, or all lines would follow the same course.
    EXPECT_GT(difference, 0.3);
    // Pins how the field repeats: x = 1.25 and 256.25 agree, and so do 1.25 and -0.75.
    EXPECT_EQ(field.noise({1.25f, 0.5f, 0.75f}), field.noise({256.25f, 0.5f, 0.75f}));
    EXPECT_EQ(field.noise({1.25f, 0.5f, 0.75f}), field.noise({-0.75f, 0.5f, 0.75f}));
}

TEST(LineInterpolation, PassesThroughThePointsButTheLast) {
    const std::vector<osg::Vec3f> source{{0, 0, 0}, {1, 2, 0}, {2, 0, 8}};
    std::vector<osg::Vec3f> curve;
    interpolateLine(source, curve, 2);
    // At the ends the missing neighbour is the end point itself. The first midpoint is the mean
    // (0.5, 1, 0) plus an eighth of the difference of the tangents (1, 2, 0) and (2, 0, 8), which
    // gives (0.375, 1.25, -1).
    EXPECT_EQ(curve, (std::vector<osg::Vec3f>{{0, 0, 0}, {0.375f, 1.25f, -1}, {1, 2, 0}, {1.625f, 1.25f, 4}}));
    // A position outside 0 to 1 gives this fixed answer, which four points at the origin could not
    // produce otherwise.
    EXPECT_EQ(interpolatePoint(1.5, {}, {}, {}, {}), osg::Vec3f(-1, -1, -1));
}

TEST(Steering, TheFirstRuleThatAppliesReversesComponents) {
    const osg::Vec3d step(1, 0.5, 0.25);
    // Rules look at where the step would lead, here (8, 7.75, 1.25). From there the magnet is 3.48
    // away, within 4 but not 3, and in the fourth case exactly 2, which does not count. A box of
    // 15 reaches to 7.5, so x and y leave it and z does not; one of 16 reaches to 8, and x may
    // touch that.
    const osg::Vec3f head(7, 7.25f, 1), behind(5, 9, 0), ahead(20, 0, 20);
    const struct {
        const char* what;
        Steering steering;
        osg::Vec3d expected;
    } cases[] = {
        {"no rule", {}, step},
        {"magnet before target", {behind, 4, ahead, true, 15}, {-1, 0.5, -0.25}},
        {"magnet out of reach", {behind, 3, ahead, true, 15}, {1, -0.5, 0.25}},
        {"exactly at the magnet's reach", {osg::Vec3f(6, 7.75f, 1.25f), 2, {}, false, 0}, step},
        {"box turns only the axes that leave it", {{}, 0, {}, true, 15}, {-1, -0.5, 0.25}},
        {"well inside the box", {{}, 0, {}, true, 16}, step},
    };
    for (const auto& [what, steering, expected] : cases)
        EXPECT_EQ(steering.steer(head, step), expected) << what;
}

TEST(LineSettings, SlidersStayWithinWhatCanBeDrawn) {
    const struct {
        const char* slider;
        float value;
        LineSettings expected;
    } cases[] = {
        {"speed", 99.9f, {.stepFrames = 2}},
        {"speed", 1e30f, {.stepFrames = 1}},
        {"speed-length", 6, {.lineLength = 10}},
        {"length", -50, {.lineLength = 4}},
        {"interpolation", -4, {.interpolationCount = 2}},
        {"line-green", 0.5f, {.colour = {1, 0.5f, 1}}},
        {"red", std::nanf(""), {}},
        {"magnet", 1, {}},
    };
    // Each case starts from fresh settings, so the expected ones differ from the defaults in one
    // field at most. NaN and a name that is no setting change nothing.
    for (const auto& [slider, value, expected] : cases) {
        LineSettings settings;
        settings.set(perlinSliderOf(slider), value);
        EXPECT_EQ(settings, expected) << slider << ' ' << value;
    }
}

void advance(LineBundle& bundle, int frames) {
    for (int frame = 0; frame < frames; ++frame)
        bundle.advance();
}

TEST(LineBundle, StartsQuicklyThenSlidesItsWindowBetweenSteps) {
    LineBundle bundle(10, {1, 2, 3});
    const auto window = [&] { return std::pair(bundle.window()->first, bundle.window()->head); };
    advance(bundle, 2);
    EXPECT_FALSE(bundle.window());
    advance(bundle, 1);
    EXPECT_EQ(window(), std::pair(9, 9));
    // The head is 30 of 61 frames into a step of 9 points: 9 * 30 / 61 is 4.4, so it has moved
    // from 9 to 13.
    advance(bundle, 30);
    EXPECT_EQ(window(), std::pair(9, 13));
    // Whole steps only, so the window is again 4 points into its step, but now has its full length
    // of 90.
    advance(bundle, 20 * 61);
    EXPECT_EQ(window(), std::pair(13, 103));

    bundle.requested.lineLength = 5;
    // The 60th frame of the step: the curve still has its old 13 * 9 = 117 points. One frame later
    // the step is complete and the new length gives (5 - 1) * 9 = 36.
    advance(bundle, 30);
    EXPECT_EQ(bundle.curves().back()->size(), 117);
    advance(bundle, 1);
    EXPECT_EQ(bundle.curves().back()->size(), 36);
}

TEST(LineBundle, LinesKeepCloseTogetherAndHeadAlongX) {
    LineBundle bundle(10, {});
    // With a step in each frame, 50 frames take the head about 49 units along X.
    bundle.requested.stepFrames = 1;
    advance(bundle, 50);
    const osg::Vec3Array& leader = *bundle.curves().front();
    EXPECT_NEAR(leader.back().x(), 49, 4);
    // Goes from one steered point to the next and skips the interpolated ones between them.
    for (std::size_t point = 0; point < leader.size(); point += bundle.active().interpolationCount) {
        const osg::Vec3f apart = (*bundle.curves().back())[point] - leader[point];
        EXPECT_GT(apart.length(), 0);
        // The bound is 0.3 on each axis; the rest allows for float rounding.
        for (const float offset : apart._v)
            EXPECT_LE(std::abs(offset), 0.3001f);
    }
}

TEST(LineDrawing, EveryDrawnPointHasAColourThatFadesTowardsTheTail) {
    LineBundle bundle(1, {});
    const osg::ref_ptr drawing = new LineDrawing(bundle);
    const osg::Geometry& line = *drawing->getDrawable(0)->asGeometry();
    // These references are taken once, so redraw() has to update the same strip and colours and
    // not put new ones in their place.
    const auto& strip = static_cast<const osg::DrawArrays&>(*line.getPrimitiveSet(0));
    const auto& colours = static_cast<const osg::Vec4Array&>(*line.getColorArray());
    // Lengths and point counts rise and fall from phase to phase, so the arrays have to shrink as
    // well as grow while the strip stays within them.
    const LineSettings phases[] = {{1, 25, 30}, {7, 2, 4}, {3, 40, 60, {0, 1, 0}}, {5, 9, 14, {1, 1, 0}}};
    for (const LineSettings& settings : phases) {
        bundle.requested = settings;
        for (int frame = 0; frame < 200; ++frame) {
            bundle.advance();
            drawing->redraw(bundle);
            ASSERT_GE(strip.getCount(), 0);
            ASSERT_LE(strip.getFirst() + strip.getCount(), line.getVertexArray()->getNumElements());
            ASSERT_EQ(colours.size(), line.getVertexArray()->getNumElements());
        }
    }
    const osg::Vec4f tail = colours[strip.getFirst()], head = colours[strip.getFirst() + strip.getCount() - 1];
    EXPECT_NEAR(head.g(), 1, 0.08);
    // With 9 and 14 in the last phase a curve has 9 * 13 = 117 points, of which 90 are drawn. The
    // ends are 89 points apart, and the colour loses 1/117 with each.
    EXPECT_NEAR(head.g() - tail.g(), 89.0 / 117, 1e-5);
    EXPECT_EQ(head.b(), 0);
}

} // namespace
} // namespace APQUENVARA
