#include <loftmesh/Sector.h>
#include <loftmesh/Splines.h>

#include <gmock/gmock.h>
#include <osg/BoundingBox>
#include <osg/io_utils>

#include <algorithm>
#include <cmath>

using namespace loftmesh;

namespace {

osg::ref_ptr<osg::Vec3Array> arrayOf(std::initializer_list<osg::Vec3> points) {
    return new osg::Vec3Array(points.begin(), points.end());
}

osg::ref_ptr<osg::Vec3Array> rectangle(float x, float y) {
    return arrayOf({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}});
}

TEST(Interpolator, LinearOpenListLeavesOutItsLastPoint) {
    const osg::ref_ptr linear = new LinearInterpolator;
    EXPECT_EQ(linear->interpolate(arrayOf({{0, 0, 0}, {2, 0, 0}, {2, 4, 0}}), 2, false)->asVector(),
              (std::vector<osg::Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}}));
    EXPECT_TRUE(linear->interpolate(arrayOf({{1, 1, 1}}), 4, false)->empty());
    EXPECT_TRUE(linear->interpolate(arrayOf({}), 4, true)->empty());
}

TEST(Interpolator, ClosedCatmullRomIsStraightOnlyBetweenHardPoints) {
    const osg::ref_ptr interpolator = new CatmullRomInterpolator;
    interpolator->setHardInterpolatedIndexes({1, 0});
    const auto curve = interpolator->interpolate(rectangle(1, 1), 4, true);
    ASSERT_EQ(curve->size(), 17u);
    EXPECT_EQ(curve->front(), curve->back());
    EXPECT_EQ((*curve)[1], osg::Vec3(-0.5f, -1, 0));
    EXPECT_EQ((*curve)[8], osg::Vec3(1, 1, 0));
    EXPECT_GT((*curve)[10].y(), 1.2f);
}

TEST(Interpolator, NaturalCurveDoesNotLoopBetweenUnevenPoints) {
    const auto curve = osg::ref_ptr(new NaturalCatmullRomInterpolator)
                           ->interpolate(arrayOf({{0, 0, 0}, {10, 0, 0}, {10.1f, 0, 0}, {20, 0, 0}}), 10, false);
    EXPECT_TRUE(std::ranges::is_sorted(*curve, {}, [](const osg::Vec3& point) { return point.x(); }));
}

TEST(Spline, ClosedOnesEndWithTheirFirstPoint) {
    const osg::ref_ptr square = new SampledSpline(0, true, rectangle(1, 1));
    const std::pair<osg::ref_ptr<Spline>, std::size_t> cases[]{
        {square, 5},
        {new RegularPolygonSpline(1, 6, 90), 7},
        {new RegularPolygonSpline(1, -3, 0), 4},
        {new RegularPolygonSpline(1, 1e12, 0), 257},
        {new InterpolatedSpline(new CatmullRomInterpolator, 5, square), 21},
        {new InterpolatedSpline(new LinearInterpolator, NAN, square), 5},
        {new SmoothedSpline(0.1, square), 5},
        {new FilletSpline(0.25, 5, false, square), 25},
        {new FilletSpline(0.25, 5, true, square), 41},
    };
    for (const auto& [spline, count] : cases) {
        const auto points = spline->getPoints();
        ASSERT_EQ(points->size(), count) << spline->className();
        EXPECT_EQ(points->front(), points->back()) << spline->className();
    }
}

TEST(Spline, SampledLeavesOutNearPoints) {
    const osg::ref_ptr spline = new SampledSpline(0, false, arrayOf({{0, 0, 0}, {0.1f, 0, 0}, {0.3f, 0, 0}}));
    EXPECT_EQ(spline->getPoints()->size(), 3u);
    spline->setMinimalSampleDistance(0.2);
    EXPECT_THAT(spline->getPoints()->asVector(), testing::ElementsAre(osg::Vec3(), osg::Vec3(0.3f, 0, 0)));
}

TEST(Spline, FilletStaysWithinItsEdges) {
    const osg::ref_ptr fillet = new FilletSpline(0.25, 5, false, new SampledSpline(0, true, rectangle(0.5f, 0.0625f)));
    const Points points = fillet->getDistinctPoints();
    osg::BoundingBox box;
    for (std::size_t i = 0; i < points.size(); ++i) {
        box.expandBy(points[i]);
        EXPECT_GT((points[i] ^ points[(i + 1) % points.size()]).z(), 0) << "runs backwards at " << i;
    }
    EXPECT_NEAR(box.xMax(), 0.5, 1e-6);
    EXPECT_NEAR(box.yMax(), 0.0625, 1e-6);
}

TEST(Spline, SmoothingCalmsTremorAndKeepsTheEnds) {
    const auto samples = arrayOf({});
    for (int i = 0; i <= 100; ++i)
        samples->push_back({0.05f * static_cast<float>(i), i % 2 ? 0.02f : -0.02f, 0});
    const auto points = osg::ref_ptr(new SmoothedSpline(0.2, new SampledSpline(0, false, samples)))->getPoints();
    EXPECT_EQ(points->front(), samples->front());
    EXPECT_EQ(points->back(), samples->back());
    EXPECT_LT(std::abs((*points)[50].y()), 0.004);
}

TEST(Sector, ColoursItsStretchAcrossTheSeam) {
    const osg::Vec4 white(1, 1, 1, 1), red(1, 0, 0, 1);
    const osg::ref_ptr generator = new SectorColorGen(white);
    generator->addSector(new Sector(0.8, 0.2, red, Sector::Forward));
    generator->addSector(new Sector(-1, 0.6, red, Sector::Forward));
    const std::vector<osg::Vec3> path(5);
    EXPECT_THAT(generator->generate(path), testing::ElementsAre(red, red, white, white, red));
    generator->removeSectors(0, 7);
    EXPECT_THAT(generator->generate(path), testing::Each(white));
}

} // namespace
