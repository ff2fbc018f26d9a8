/*
 * Builds slabs, a polygon, a box and a cylinder, and checks them by reading back the areas,
 * normals, colours and bounds of what they draw. A slab keeps its drawables in a fixed order: the
 * cap that faces away from +z, the cap that faces +z, then the wall. The tests pick parts by these
 * indices, so another order breaks them.
 */
#include "Workshop.h"

#include "polyhedra/SimpleCylinder.h"

#include <osg/TriangleFunctor>

using namespace test;
using osg::Vec3f;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const osg::Vec4f red(1, 0, 0, 1);
const osg::Vec4f blue(0, 0, 1, 1);

osg::ref_ptr<osg::Vec3Array> outlineOf(std::initializer_list<Vec3f> points) {
    return new osg::Vec3Array(points.begin(), points.end());
}

osg::ref_ptr<PS_FlatShape> gradientSlab(std::initializer_list<Vec3f> points) {
    const osg::ref_ptr slab = new PS_FlatShape(0.5, true, true);
    const std::array colors{red, blue};
    slab->setColors(new osg::Vec4Array(colors.begin(), colors.end()));
    slab->setColoringType(ColoringType::Gradient);
    slab->setPoints(outlineOf(points));
    return slab;
}

// The casts are unchecked: the part must be a geometry with a Vec4Array of colours. The reference
// points into the part, so the slab has to outlive it.
const std::vector<osg::Vec4f>& colorsOf(const osg::Drawable* part) {
    return static_cast<const osg::Vec4Array*>(part->asGeometry()->getColorArray())->asVector();
}

/// The area of the triangles as seen from +z: negative for those that face away.
float areaOf(const osg::Drawable* part) {
    struct Sum {
        float area = 0;
        // Half the z of the cross product is the signed area: (0,0), (1,0), (1,1) run
        // anticlockwise and give +0.5.
        void operator()(const Vec3f& a, const Vec3f& b, const Vec3f& c) { area += ((b - a) ^ (c - a)).z() / 2; }
    };
    osg::TriangleFunctor<Sum> sum;
    part->accept(sum);
    return sum.area;
}

} // namespace

TEST(FlatShape, ASquareBecomesASlabWithAWall) {
    for (const bool closed : {false, true}) {
        const osg::ref_ptr slab = new PS_FlatShape(0.5, true, closed);
        slab->setPoints(outlineOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
        ASSERT_EQ(slab->getNumDrawables(), 3U);
        EXPECT_FLOAT_EQ(areaOf(slab->getDrawable(0)), -1);
        EXPECT_FLOAT_EQ(areaOf(slab->getDrawable(1)), 1);
        EXPECT_EQ(slab->getDrawable(1)->getBoundingBox().zMin(), 0.5F);

        const auto& normals = *static_cast<osg::Vec3Array*>(slab->getDrawable(2)->asGeometry()->getNormalArray());
        // Two normals per outline point; closing repeats the first point, so 5 * 2 = 10 instead of
        // 4 * 2 = 8. A pair takes the edge that starts at its point, but the last pair takes the
        // edge that ends there.
        ASSERT_EQ(normals.size(), closed ? 10U : 8U);
        EXPECT_EQ(normals[0], Vec3f(0, 1, 0));
        EXPECT_EQ(normals[3], Vec3f(-1, 0, 0));
        EXPECT_EQ(normals.back(), closed ? Vec3f(1, 0, 0) : Vec3f(0, -1, 0));
    }
}

TEST(FlatShape, AnOutlineThatCrossesItselfKeepsItsArraysInStep) {
    const osg::ref_ptr slab = gradientSlab({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}});
    // The outline crosses at (1,1), which leaves two triangles of area 1. They wind in opposite
    // directions, yet both must count as positive.
    EXPECT_FLOAT_EQ(areaOf(slab->getDrawable(1)), 2);
    EXPECT_GT(colorsOf(slab->getDrawable(0)).size(), 4U);
    for (unsigned index = 0; index < slab->getNumDrawables(); ++index) {
        const osg::Geometry* part = slab->getDrawable(index)->asGeometry();
        EXPECT_EQ(colorsOf(part).size(), part->getVertexArray()->getNumElements());
    }
    const auto& wall = colorsOf(slab->getDrawable(2));
    // Wall vertices come in pairs, one pair per outline point; % 4 takes the closing pair, 8 and
    // 9, back to colour 0.
    for (std::size_t index = 0; index < wall.size(); ++index)
        EXPECT_EQ(wall[index], colorsOf(slab->getDrawable(0))[index / 2 % 4]);
}

TEST(FlatShape, TheGradientRunsFromTheNearestPointToTheFarthest) {
    // The distances from the origin are 1, 2 and 3, so the middle point lies at (2 - 1) / (3 - 1)
    // = 1/2.
    EXPECT_THAT(colorsOf(gradientSlab({{1, 0, 0}, {0, 2, 0}, {-3, 0, 0}})->getDrawable(0)),
                ElementsAre(red, (red + blue) / 2, blue));
    // All three points lie at distance 1: the range is zero, and the first colour has to fill the
    // slab.
    EXPECT_THAT(colorsOf(gradientSlab({{1, 0, 0}, {0.6F, 0.8F, 0}, {-0.28F, 0.96F, 0}})->getDrawable(0)), Each(red));
}

TEST(FlatShape, TooFewColoursOrPointsAreReported) {
    const osg::ref_ptr slab = gradientSlab({{1, 0, 0}, {0, 2, 0}, {-3, 0, 0}});
    EXPECT_THAT(errorsOf([&] { slab->setColors(new osg::Vec4Array); }), HasSubstr("At least two user colors"));
    slab->setColoringType(ColoringType::Single);
    EXPECT_THAT(colorsOf(slab->getDrawable(2)), Each(defaultShapeColor));

    for (const auto& bad : {outlineOf({{0, 0, 0}, {1, 0, 0}}), outlineOf({{0, 0, 0}, {1, 0, 0}, {0, 1e30F, 0}})}) {
        EXPECT_THAT(errorsOf([&] { slab->setPoints(bad); }), HasSubstr("Not valid vertex array."));
        EXPECT_EQ(slab->getNumDrawables(), 2U);
    }
}

TEST(FlatShape, APolygonCanBeTurnedOverAndLifted) {
    const osg::ref_ptr polygon = new PS_2DPolygon;
    polygon->setVertices(outlineOf({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}));
    polygon->reverse();
    polygon->offsetZ(3);
    EXPECT_FLOAT_EQ(areaOf(polygon), 2);
    EXPECT_EQ(polygon->getBoundingBox().zMin(), 3);
}

TEST(SimpleShapes, WhatIsDrawnFollowsEachChange) {
    const osg::ref_ptr box = new SimpleBox({1, 2, 3}, {1, 1, 2}, false, red);
    // Reads the drawable's own bounds, so a change must reach the geometry and not just a
    // transform above it.
    const auto drawn = [](osg::Group* shape) {
        return shape->getChild(0)->asGeode()->getDrawable(0)->getBoundingBox();
    };
    EXPECT_THAT(drawn(box).center(), IsAt(Vec3f(1, 2, 3.99F)));
    box->setPosition({1, 2, 3});
    box->setHeight(4);
    EXPECT_THAT(drawn(box)._max, IsAt(Vec3f(1.5F, 2.5F, 7)));
    box->setSegment({}, {2, 0, 0});
    EXPECT_THAT(drawn(box)._max, IsAt(Vec3f(2, 0.5F, 0.5F)));
    // A segment without length gives no direction; the box is expected upright and flat, with its
    // top at z = 1.
    box->setSegment({1, 1, 1}, {1, 1, 1});
    EXPECT_THAT(drawn(box)._max, IsAt(Vec3f(1.5F, 1.5F, 1)));

    const osg::ref_ptr cylinder = new SimpleCylinder({}, 0.25, 0.25, true, red);
    cylinder->setHeight(1);
    cylinder->setRadius(2);
    EXPECT_THAT(drawn(cylinder)._max, IsAt(Vec3f(2, 2, 0.99F)));
    EXPECT_NEAR(drawn(cylinder).zMin(), -0.01, 1e-6);
}
