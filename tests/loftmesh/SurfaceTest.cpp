/*
 * Builds tubes from sampled paths and checks the triangles that a visitor finds, not the inside of
 * the surface. Tube wires splines and generators to a Loftmesh, cornersOf flattens its geometry to
 * three corners per triangle, and the tests measure such lists or compare them. Sources are shared
 * by reference, so a test can change one after the surface is built. A direct write to the sample
 * array gives no notice and needs a dirty() before the next look.
 */
#include <loftmesh/Loftmesh.h>
#include <loftmesh/Splines.h>

#include <gtest/gtest.h>
#include <osg/Geometry>
#include <osg/MatrixTransform>
#include <osg/TriangleIndexFunctor>
#include <osg/io_utils>
#include <osgUtil/LineSegmentIntersector>

#include <algorithm>
#include <cmath>
#include <map>

using namespace loftmesh;

namespace {

using Path = std::vector<osg::Vec3>;

// Equality is exact, without a tolerance, so lists match only if numbers and triangle order agree.
// A NaN is unequal even to itself.
struct Corner {
    osg::Vec3 position, normal;
    osg::Vec4 color;
    bool operator==(const Corner&) const = default;
};

/// The corners of all triangles, as a visitor finds them.
std::vector<Corner> cornersOf(osg::Node& node) {
    struct Indexes {
        void operator()(unsigned a, unsigned b, unsigned c) { all.insert(all.end(), {a, b, c}); }
        std::vector<unsigned> all;
    };
    struct Collector : osg::NodeVisitor {
        Collector() : NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
        void apply(osg::Geometry& geometry) override {
            osg::TriangleIndexFunctor<Indexes> indexes;
            geometry.accept(indexes);
            // A cast to a reference throws if the array has another type, and at() throws on an
            // index past the end. Normals are read per vertex; a colour bound overall sits at 0.
            const auto& colors = dynamic_cast<osg::Vec4Array&>(*geometry.getColorArray());
            for (const unsigned i : indexes.all)
                corners.push_back({dynamic_cast<osg::Vec3Array&>(*geometry.getVertexArray()).at(i),
                                   dynamic_cast<osg::Vec3Array&>(*geometry.getNormalArray()).at(i),
                                   colors.at(colors.getBinding() == osg::Array::BIND_OVERALL ? 0 : i)});
        }
        std::vector<Corner> corners;
    } collector;
    node.accept(collector);
    return collector.corners;
}

/// A knot that winds in all three dimensions, so that its frames do not meet by themselves.
Path knot(int count) {
    // The last point stops one step short of the first: knot(20) runs from 0 to 342 degrees in
    // steps of 18. A closed path thus has no doubled point.
    Path path;
    for (int i = 0; i < count; ++i) {
        const double t = 2 * osg::PI * i / count;
        path.emplace_back(
            osg::Vec3d(std::sin(t) + 2 * std::sin(2 * t), std::cos(t) - 2 * std::cos(2 * t), -std::sin(3 * t)));
    }
    return path;
}

osg::ref_ptr<Spline> outline(const Path& points) {
    return new SampledSpline(0, true, new osg::Vec3Array(points.begin(), points.end()));
}

/// Concave, and clockwise.
const Path hook{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0.5f, 0}, {0, 0, 0}, {0.5f, 0, 0}, {0.5f, -0.5f, 0}};

struct Tube {
    explicit Tube(const Path& path, bool closed = false, unsigned steps = 1, double smoothness = 0)
        : samples(new osg::Vec3Array(path.begin(), path.end())), sampled(new SampledSpline(0, closed, samples)),
          leading(new InterpolatedSpline(new NaturalCatmullRomInterpolator, steps,
                                         new SmoothedSpline(smoothness, sampled))) {
        surface->setLeadingSpline(leading);
        surface->setCrossSectionSpline(polygon);
        surface->setDiameterGenerator(diameter);
        surface->setColorGenerator(color);
    }

    // Members are built in this order, so samples must stay before sampled and sampled before
    // leading. The others have their own initialisers and exist before the constructor body uses
    // them.
    osg::ref_ptr<osg::Vec3Array> samples;
    osg::ref_ptr<SampledSpline> sampled;
    osg::ref_ptr<Spline> leading;
    osg::ref_ptr<RegularPolygonSpline> polygon = new RegularPolygonSpline(0.5, 8, 0);
    osg::ref_ptr<ConstantDiameterGen> diameter = new ConstantDiameterGen(0.3);
    osg::ref_ptr<ConstantColorGen> color = new ConstantColorGen;
    osg::ref_ptr<Loftmesh> surface = new Loftmesh;
};

/// Every edge is run through once each way, the volume is positive, and the normals agree with the faces.
void expectSolid(const std::vector<Corner>& corners) {
    // The key is a pair of positions, not of indexes, so doubled vertices count as one if they
    // agree exactly. A triangle adds 1 to a-b and takes 1 from b-a; the neighbour that runs from b
    // to a does the reverse, and both return to 0. A hole leaves a remainder.
    std::map<std::pair<osg::Vec3, osg::Vec3>, int> edges;
    double volume = 0;
    float worstAgreement = 1;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const osg::Vec3 a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
            ++edges[{from, to}];
            --edges[{to, from}];
        }
        // For OSG vectors ^ is the cross and * the dot product. This is six times the signed
        // volume of the tetrahedron from the origin to the face, positive in sum if faces run
        // anticlockwise seen from outside.
        volume += a * (b ^ c);
        osg::Vec3 face = (b - a) ^ (c - a);
        face.normalize();
        // A face without area stays a zero vector, gives 0 and fails the limit of 0.8, which
        // allows about 37 degrees. The first corner speaks for its triangle.
        worstAgreement = std::min(worstAgreement, face * corners[i].normal);
    }
    EXPECT_TRUE(std::ranges::all_of(edges, [](const auto& edge) { return edge.second == 0; }));
    EXPECT_GT(volume, 0);
    EXPECT_GT(worstAgreement, 0.8f);
}

std::vector<osg::ref_ptr<RotationFrameGenerator>> allFrames() {
    return {new RMFrame, new AxisRotationFrame, new HandFrame};
}

TEST(Surface, IsASolidWithOutwardNormalsAndNoTwistAtTheSeam) {
    for (const bool closed : {false, true})
        for (const bool round : {false, true}) {
            SCOPED_TRACE(testing::Message() << "closed " << closed << ", round " << round);
            const Tube tube(knot(300), closed);
            if (!round)
                tube.surface->setCrossSectionSpline(outline(hook));
            expectSolid(cornersOf(*tube.surface));
        }
}

TEST(Surface, FramesOfAPlaneCurveDoNotFlipWhereItsBendChangesSide) {
    // The sine bends the other way after x = 3.14, 6.28 and 9.42. The outline starts at 1, which
    // the diameter of 0.3 brings to a height of 0.3; a frame that turned over would put it near
    // -0.3.
    Path wave;
    for (float x = 0; x < 12; x += 0.1f)
        wave.emplace_back(x, std::sin(x), 0);
    const Tube tube(wave);
    tube.surface->setCrossSectionSpline(outline({{1, 0, 0}, {2, 0, 0}, {2, 0.1f, 0}}));
    for (const auto& corner : cornersOf(*tube.surface))
        ASSERT_GT(corner.position.z(), 0.29f);
}

TEST(Surface, AwkwardPathsGiveFiniteVerticesOrNothing) {
    const osg::Vec3 a(0, 0, 0), b(0, 0, -1), lost(NAN, 0, INFINITY);
    // The flag tells whether something is drawn, open or closed, raw or smoothed. Two distinct
    // usable points are enough, even if repeated or mixed with unusable ones.
    const std::pair<Path, bool> cases[]{
        {{}, false},    {{a}, false},         {{a, a, a}, false},      {{lost, a}, false},
        {{a, b}, true}, {{a, a, b, b}, true}, {{a, b, a, b, a}, true}, {{a, lost, b, {1e30f, 0, 0}}, true},
    };
    for (const auto& [path, shows] : cases)
        for (const auto& frames : allFrames())
            for (const bool closed : {false, true})
                for (const bool raw : {false, true}) {
                    const Tube tube(path, closed, 5, 0.1);
                    if (raw)
                        tube.surface->setLeadingSpline(tube.sampled);
                    tube.surface->setRFGenerator(frames);
                    tube.surface->setOrientationsArray(new osg::Vec4Array(1));
                    tube.surface->setColorGenerator(new DistanceGradientColorGen);
                    tube.surface->setDiameterGenerator(new BeginEndGradientDiameterGen);
                    const auto corners = cornersOf(*tube.surface);
                    EXPECT_EQ(!corners.empty(), shows) << path.size() << " points";
                    for (const auto& [position, normal, color] : corners) {
                        // NaN fails this comparison too, and the point at 1e30 has to be dropped
                        // to pass it.
                        ASSERT_LT(position.length() + color.length(), 5) << path.size() << " points";
                        ASSERT_NEAR(normal.length(), 1, 1e-3) << path.size() << " points";
                    }
                }
}

TEST(Surface, IsEmptyWithoutALeadingSpline) {
    const Tube tube(knot(20));
    EXPECT_TRUE(tube.surface->getBound().valid());
    tube.surface->setLeadingSpline(nullptr);
    EXPECT_FALSE(tube.surface->getBound().valid());
    EXPECT_TRUE(cornersOf(*tube.surface).empty());
    EXPECT_TRUE(tube.surface->getLeadSplineArray()->empty());
}

TEST(Surface, EveryChangeReachesAllSurfacesThatShareItsSource) {
    const Tube first(knot(20)), second(knot(20));
    // The second surface hangs on inner parts of the first: on sampled, below the smoothing, and
    // on the polygon through another interpolation. So a dirty() on leading has to reach sampled
    // and, from there, this surface.
    second.surface->setLeadingSpline(first.sampled);
    second.surface->setCrossSectionSpline(new InterpolatedSpline(new LinearInterpolator, 5, first.polygon));
    second.surface->setDiameterGenerator(first.diameter);
    second.surface->setColorGenerator(first.color);
    const std::function<void()> changes[]{
        [&] { first.samples->pop_back(), first.leading->dirty(); },
        [&] { first.samples->front().x() += 1, first.sampled->dirty(); },
        [&] { first.sampled->setClosed(true); },
        [&] { first.polygon->setSegmentCount(5); },
        [&] { first.diameter->setDiameterValue(1); },
        [&] {
            first.color->setColorValue({1, 0, 0, 1});
        },
    };
    // The changes pile up, so the state just before each one is taken anew. The setters come
    // without dirty() and must give notice themselves.
    for (const auto& change : changes) {
        const auto firstBefore = cornersOf(*first.surface), secondBefore = cornersOf(*second.surface);
        change();
        EXPECT_FALSE(cornersOf(*first.surface) == firstBefore) << &change - changes;
        EXPECT_FALSE(cornersOf(*second.surface) == secondBefore) << &change - changes;
    }
}

TEST(Surface, GrowingAndShrinkingGiveTheSameAsARebuild) {
    const Path path = knot(130);
    for (const auto& frames : allFrames())
        for (const double smoothness : {0.0, 0.4}) {
            const Tube grown({}, false, 5, smoothness);
            grown.surface->setRFGenerator(frames);
            const auto resizeAndCompare = [&](std::size_t count) {
                const Path part(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(count));
                // Filled in place, because the splines hold this array object. The write itself
                // tells nobody, hence the dirty() after it.
                grown.samples->asVector() = part;
                grown.leading->dirty();
                const Tube rebuilt(part, false, 5, smoothness);
                rebuilt.surface->setRFGenerator(frames);
                EXPECT_TRUE(cornersOf(*grown.surface) == cornersOf(*rebuilt.surface)) << count << " samples";
            };
            // Steps of one sample, long jumps, shrinking and a new start from nothing. What is
            // kept from an earlier build must equal a new one exactly. A count may not pass 130,
            // the length of path.
            for (const std::size_t count : {1, 2, 3, 4, 5, 50, 51, 52, 53, 54, 55, 56, 130, 129, 104, 53, 52, 0, 60})
                resizeAndCompare(count);
        }
}

TEST(Surface, PointingFindsWhatATestOfAllTrianglesFinds) {
    const Tube tube(knot(130), false, 5);
    const osg::ref_ptr placed = new osg::MatrixTransform(osg::Matrix::rotate(0.4, osg::Y_AXIS) *
                                                         osg::Matrix::scale(2, 2, 2) * osg::Matrix::translate(1, 0, 0));
    placed->addChild(tube.surface);
    const auto depthsOf = [&](float x, float y) {
        const osg::ref_ptr ray = new osgUtil::LineSegmentIntersector({0, 1.5, 24}, {x, y, -24});
        osgUtil::IntersectionVisitor visitor(ray);
        placed->accept(visitor);
        std::vector<double> depths;
        for (const auto& hit : ray->getIntersections())
            depths.push_back(hit.ratio);
        return depths;
    };
    const auto scan = [&] {
        std::vector<double> depths;
        for (float x = -14; x < 16; x += 0.5f)
            for (float y = -14; y < 14; y += 0.5f)
                std::ranges::copy(depthsOf(x, y), std::back_inserter(depths));
        return depths;
    };

    const auto found = scan();
    // The plain Geode holds the same drawables, so the second scan passes by whatever the surface
    // class itself does when it is visited.
    const osg::ref_ptr plain = new osg::Geode;
    for (unsigned i = 0; i < tube.surface->getNumDrawables(); ++i)
        plain->addDrawable(tube.surface->getDrawable(i));
    placed->setChild(0, plain);
    EXPECT_GT(found.size(), 500u);
    EXPECT_EQ(found, scan());
}

TEST(Gradients, FollowLengthAndSpeed) {
    // The points lie at 0, 1, 4 and so on up to 100. By length, point 5 is at 25 of 100 and gets
    // 1.25. By speed, its step is 9 between the extremes 1 and 19, so about 1 + 8/18 = 1.44.
    Path quickening;
    for (float t = 0; t <= 10; ++t)
        quickening.emplace_back(t * t, 0, 0);
    const auto byLength = osg::ref_ptr(new BeginEndGradientDiameterGen(1, 2))->generate(quickening);
    EXPECT_NEAR(byLength[0], 1, 1e-6);
    EXPECT_NEAR(byLength[5], 1.25, 1e-6);
    EXPECT_NEAR(byLength[10], 2, 1e-6);
    const auto bySpeed = osg::ref_ptr(new DistanceGradientDiameterGen(1, 2))->generate(quickening);
    EXPECT_NEAR(bySpeed[1], 1, 0.02);
    EXPECT_NEAR(bySpeed[5], 1.45, 0.1);
    EXPECT_NEAR(bySpeed[10], 2, 1e-6);
}

} // namespace
