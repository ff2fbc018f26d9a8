/*
 * Checks the geometry helpers and lcm against results worked out by hand. The helpers return
 * whether a crossing exists and put it into an argument, so a point is compared only after a true
 * result.
 */
#include <korvexUtils/Math.h>

#include <gtest/gtest.h>

using namespace korvexUtils::Math;

TEST(Math, PlanesMeetInALineUnlessParallel) {
    const osg::Plane first(0, 0, 2, -6);
    const osg::Plane second(1, 1, 1, -7);
    osg::Vec3d point;
    osg::Vec3d direction;
    ASSERT_TRUE(getPlanesIntersection(first, second, point, direction));
    // The first plane gives 2z = 6, so z = 3, and the second leaves x + y = 4. Of that line (2, 2,
    // 3) is the point nearest the origin.
    EXPECT_LT((point - osg::Vec3d(2, 2, 3)).length(), 1e-12);
    // The direction has unit length but may point either way.
    EXPECT_NEAR(std::abs(direction * osg::Vec3d(1, -1, 0)), std::sqrt(2.0), 1e-12);

    // The second is parallel but for the rounding of a float.
    for (const osg::Plane& parallel : {osg::Plane(0, 0, 1, 5), osg::Plane(1e-7, 0, -1, 5)})
        EXPECT_FALSE(getPlanesIntersection(first, parallel, point, direction));
}

TEST(Math, LinesCrossAtTheirOwnHeightUnlessParallel) {
    osg::Vec3d crossing;
    ASSERT_TRUE(getLinesIntersection2D({0, 1, 4}, {3, 0, 0}, {5, 5, 4}, {1, 2, 0}, crossing));
    // The second line reaches y = 1 two steps back from (5, 5), at x = 3.
    EXPECT_EQ(crossing, osg::Vec3d(3, 1, 4));
    EXPECT_FALSE(getLinesIntersection2D({0, 1, 4}, {3, 0, 0}, {5, 5, 4}, {-1, 0, 0}, crossing));
    EXPECT_FALSE(getLinesIntersection2D({0, 1, 4}, {}, {5, 5, 4}, {1, 2, 0}, crossing));
}

TEST(Math, SegmentsCrossOnlyWithinBothAndOnceAtAJoint) {
    osg::Vec3f crossing;
    const auto crosses = [&](const osg::Vec3f& from, const osg::Vec3f& to) {
        return getAbscissaeIntersection2D({0, 0, 0}, {4, 0, 0}, from, to, crossing);
    };
    ASSERT_TRUE(crosses({0, -1, 0}, {4, 3, 0}));
    EXPECT_EQ(crossing, osg::Vec3f(1, 0, 0));
    EXPECT_FALSE(crosses({5, -1, 0}, {5, 1, 0}));
    EXPECT_FALSE(crosses({-1, -1, 0}, {-1, 1, 0}));
    EXPECT_FALSE(crosses({2, 1, 0}, {2, 3, 0}));
    EXPECT_FALSE(crosses({1, 0, 0}, {3, 0, 0}));
    // Two segments that meet on the line count as one crossing, so a path through its own joint is
    // not counted twice.
    EXPECT_EQ(crosses({2, -1, 0}, {2, 0, 0}) + crosses({2, 0, 0}, {2, 1, 0}), 1);
}

TEST(Math, LeastCommonMultipleNeverOverflows) {
    EXPECT_EQ(lcm(4, 6), 12);
    EXPECT_EQ(lcm(0, 6), 0);
    // Neighbouring numbers share no factor, so the result would be their product, far beyond an
    // int; 0 stands for that.
    EXPECT_EQ(lcm(2147483647, 2147483646), 0);
}
