/*
 * Holds the physics library to results that can be worked out by hand: free fall, bounce,
 * friction, pendulum, rope and spring. Each test builds bodies and joints in a fresh scene, lets
 * time pass and compares positions with the formula, within a tolerance that leaves room for
 * stepwise integration. The last tests turn to unusable descriptions and to changes made right
 * after a step is started.
 */
#include <physics/Physics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace physics;
using std::numbers::pi;

namespace {

constexpr double g = 9.81;
constexpr double frame = 1.0 / 60;

class Physics : public testing::Test {
protected:
    NxActor* ball(const osg::Vec3d& position, double density = 1, const osg::Vec3d& velocity = {}) {
        return scene->createActor(NxActorDesc{{{{}, radius}}, {velocity}, {position, {}}, density});
    }

    NxActor* pinnedBall(const osg::Vec3d& position) {
        // A ball of this density weighs about 33.5, and the joint holds its centre to a point of
        // the world, so it serves as a fixed hook for ropes.
        NxActor* actor = ball(position, 1000);
        scene->createJoint(NxSphericalJointDesc{actor, position});
        return actor;
    }

    void rope(NxActor* a, NxActor* b, double length, std::optional<NxSpringDesc> spring = {}) {
        // The assertion returns from this helper alone, so the calling test goes on after a
        // failure. Without a spring the length is a hard limit.
        ASSERT_TRUE(scene->createJoint(NxDistanceJointDesc{{a, b}, {}, length, spring}));
    }

    void run(double seconds) {
        // Rounding keeps the count right when the quotient comes out just below a whole number.
        for (int i = 0; i < std::lround(seconds / frame); ++i)
            scene->simulate(frame);
        scene->fetchResults();
    }

    /// The least and the greatest height of the actor during that time.
    std::pair<double, double> heightsDuring(double seconds, const NxActor& actor) {
        double low = HUGE_VAL, high = -HUGE_VAL;
        // This moves the simulation on as well as watching it, so whatever follows a call starts
        // that much later.
        for (double t = 0; t < seconds; t += frame) {
            run(frame);
            low = std::min(low, actor.getGlobalPosition().y());
            high = std::max(high, actor.getGlobalPosition().y());
        }
        return {low, high};
    }

    static constexpr double radius = 0.2;
    static constexpr double volume = 4 * pi / 3 * radius * radius * radius;
    std::unique_ptr<NxPhysicsSDK> sdk = NxCreatePhysicsSDK();
    // The tests count on 0.4 as the restitution and 0.5 as the friction. Declared after the sdk,
    // the scene is destroyed before it.
    std::unique_ptr<NxScene> scene = sdk->createScene({{0, -g, 0}, {0.4, 0.5, 0.5}});
};

using PhysicsWorker = Physics;

TEST_F(Physics, FreeFallMatchesGravityHoweverTheTimeIsCut) {
    for (const int steps : {1, 7, 60, 1000}) {
        NxActor* actor = ball({}, 1, {0.2, 0, -1});
        for (int i = 0; i < steps; ++i)
            scene->simulate(1.0 / steps);
        // In one second the ball falls g / 2, about 4.9. A single crude step that updates the
        // speed first would give 9.81, so the long step must be handled more finely than that.
        EXPECT_LT((actor->getGlobalPosition() - osg::Vec3d(0.2, -g / 2, -1)).length(), 0.025) << steps;
        scene->releaseActor(*actor);
    }
}

TEST_F(Physics, BallBouncesByItsRestitutionAndComesToRest) {
    scene->createActor(NxPlaneShapeDesc{{0, 1, 0}, -5});
    const double floor = -5 + radius;
    // From g / 2 above the floor the fall takes one second and ends at speed g. The ball leaves at
    // 0.4 g, is highest 0.4 seconds later and lands again after 0.8, so the watch from 1.05 to
    // 1.75 holds just the first rebound.
    const NxActor* actor = ball({0, floor + g / 2, 0});
    run(1.05);
    EXPECT_NEAR(heightsDuring(0.7, *actor).second - floor, 0.4 * 0.4 * g / 2, 0.08);
    run(2);
    EXPECT_NEAR(actor->getGlobalPosition().y(), floor, 0.005);
}

TEST_F(Physics, FrictionStopsASlidingBody) {
    scene->createActor(NxPlaneShapeDesc{});
    NxActorDesc sledge{{}, {{4, 0, 0}}, {{0, radius, 0}, {}}};
    // Four balls at the corners keep the body from rolling, so that friction alone slows it.
    for (const double x : {-1, 1})
        for (const double z : {-1, 1})
            sledge.shapes.push_back({{x, 0, z}, radius});
    const NxActor* actor = scene->createActor(sledge);
    run(2);
    // The way to a stop is v² / (2 μ g) = 16 / 9.81, about 1.63, reached after some 0.8 of the 2
    // seconds.
    EXPECT_NEAR(actor->getGlobalPosition().x(), 4 * 4 / (2 * 0.5 * g), 0.05);
}

TEST_F(Physics, BodyPlacedInTheGroundRisesWithoutALeap) {
    scene->createActor(NxPlaneShapeDesc{});
    const NxActor* actor = ball({0, -1, 0});
    run(0.1);
    // From -1 to below -0.8 in 0.1 seconds limits the rise to about 2 per second; afterwards the
    // ball may not overshoot its resting height by more than 0.01.
    EXPECT_LT(actor->getGlobalPosition().y(), -0.8);
    EXPECT_NEAR(heightsDuring(2, *actor).second, radius, 0.01);
}

TEST_F(Physics, RingOnABallJointSwingsWithThePeriodOfItsInertia) {
    // The ring is off the actor's origin and askew, so the centre of mass and the principal axes matter.
    constexpr double ringRadius = 2, angle = 0.1;
    const NxPose within{{3, 1, -2}, osg::Quat(0.7, osg::Vec3d(1, 2, 3))};
    NxActorDesc ring;
    for (int i = 0; i < 40; ++i)
        ring.shapes.push_back(
            {within.toGlobal(osg::Vec3d(std::cos(i * pi / 20), std::sin(i * pi / 20), 0) * ringRadius), radius});
    // The actor's pose undoes the pose of the ring within it, so the ring starts upright around
    // the world's origin. The position needs the orientation set first.
    ring.globalPose.orientation = within.orientation.inverse();
    ring.globalPose.position = -(ring.globalPose.orientation * within.position);
    NxActor* actor = scene->createActor(ring);
    const osg::Vec3d pin = osg::Vec3d(std::sin(angle), std::cos(angle), 0) * ringRadius;
    scene->createJoint(NxSphericalJointDesc{actor, pin});

    // The ring's inertia about the pin is its own R² plus R² for the distance, with 0.4 r² for
    // each ball's own turning. That gives a period of about 4.02 seconds.
    const double period = 2 * pi * std::sqrt((2 * ringRadius * ringRadius + 0.4 * radius * radius) / (g * ringRadius));
    const auto centreAfter = [&](double seconds) {
        // The pose is read without fetchResults, so the read itself has to give the state after
        // the step.
        scene->simulate(seconds);
        return actor->getGlobalPose().toGlobal(within.position);
    };
    // The centre starts at x 0, to the left of the pin, and half a period later is as far to its
    // right. With the next 1.25 periods it has swung 1.75, which puts it straight below the pin.
    EXPECT_NEAR(centreAfter(period / 2).x(), 2 * pin.x(), 0.005);
    const osg::Vec3d lowest = centreAfter(period * 1.25);
    EXPECT_LT((lowest - pin + osg::Vec3d(0, ringRadius, 0)).length(), 0.005);
}

TEST_F(Physics, RopeIsSlackUntilItsLengthAndThenHolds) {
    NxActor* weight = ball({0, -1, 0}, 1000);
    rope(pinnedBall({}), weight, 4);
    run(0.5);
    // After half a second the weight has fallen freely by g / 8 to about -2.23. It would reach -4
    // at about 0.78 seconds, within the time watched next.
    EXPECT_NEAR(weight->getGlobalPosition().y(), -1 - g / 8, 0.015);
    EXPECT_NEAR(heightsDuring(2, *weight).first, -4, 0.002);
}

TEST_F(Physics, SpringSwingsAboutItsLoadAndTheDamperCalmsIt) {
    // The load stretches the spring by about 0.59. Released at its rest length, the undamped ball
    // swings between there and twice that sag, about once in 1.5 seconds.
    constexpr double density = 900, spring = 500, sag = density * volume * g / spring;
    NxActor* lively = ball({0, -2, 0}, density);
    NxActor* damped = ball({5, -2, 0}, density);
    rope(pinnedBall({}), lively, 2, NxSpringDesc{spring, 0});
    rope(pinnedBall({5, 0, 0}), damped, 2, NxSpringDesc{spring, 200});
    run(3);
    const auto [low, high] = heightsDuring(2, *lively);
    EXPECT_NEAR(low, -2 - 2 * sag, 0.05);
    EXPECT_NEAR(high, -2, 0.05);
    EXPECT_NEAR(damped->getGlobalPosition().y(), -2 - sag, 0.005);
}

TEST_F(Physics, StiffSpringsOnALightBodyStayCalm) {
    NxActor* top = pinnedBall({});
    NxActor* weight = ball({0, -2, 0}, 1);
    // Together the springs have a stiffness of 400000 on a mass of about 0.034, far too stiff for
    // plain explicit steps of a sixtieth of a second.
    for (int i = 0; i < 80; ++i)
        rope(top, weight, 2, NxSpringDesc{5000, 500});
    const auto [low, high] = heightsDuring(5, *weight);
    EXPECT_NEAR(low, -2, 0.02);
    EXPECT_NEAR(high, -2, 0.02);
}

TEST_F(Physics, BodyPulledFarOffItsJointsReturnsWithoutBeingFlung) {
    NxActor* top = pinnedBall({});
    NxActor* weight = ball({0, -4, 0}, 1000);
    rope(top, weight, 4);
    // This puts the hook 3 below its pin and stretches the rope of 4 to 9. The pull back has to be
    // slow enough that the weight stays below -1.
    top->setGlobalPosition({0, -3, 0});
    weight->setGlobalPosition({0, -12, 0});
    EXPECT_LT(heightsDuring(5, *weight).second, -1);
    EXPECT_LT(top->getGlobalPosition().length(), 0.01);
}

TEST_F(Physics, UnusableDescriptionsAreRefused) {
    EXPECT_FALSE(sdk->createScene({{0, NAN, 0}, {}}));
    EXPECT_FALSE(scene->createActor(NxActorDesc{}));
    EXPECT_FALSE(ball({}, 0));
    EXPECT_FALSE(ball({HUGE_VAL, 0, 0}));
    NxActor* actor = ball({1, 2, 3});
    EXPECT_FALSE(scene->createJoint(NxDistanceJointDesc{{actor, actor}, {}, 1, {}}));
    EXPECT_FALSE(scene->createJoint(NxDistanceJointDesc{{actor, nullptr}, {}, 1, {}}));
    EXPECT_FALSE(scene->createJoint(NxSphericalJointDesc{}));
    // Setters have no result to refuse with, so they must leave the pose as it was.
    actor->setGlobalPosition({NAN, 0, 0});
    actor->setGlobalOrientationQuat({0, 0, 0, 0});
    EXPECT_EQ(actor->getGlobalPosition(), osg::Vec3d(1, 2, 3));
}

// The alias gives this test a suite name of its own on the same fixture, so it can be picked out
// by name.
TEST_F(PhysicsWorker, ActorsMayBeMovedAndReleasedWhileAStepRuns) {
    NxActor* top = pinnedBall({});
    NxActor* middle = ball({0, -1, 0});
    NxActor* bottom = ball({0, -2, 0});
    rope(top, middle, 1);
    rope(middle, bottom, 1);

    scene->simulate(5);
    scene->releaseActor(*middle);
    // Releasing the middle ball takes both its ropes along, and of three joints the pin of the top
    // one is left.
    EXPECT_EQ(scene->getNbJoints(), 1u);

    scene->simulate(5);
    bottom->setGlobalPosition({7, 0, 0});
    bottom->setLinearVelocity({});
    scene->fetchResults();
    // What was set after the step began must win over what that step computed for the ball.
    EXPECT_EQ(bottom->getGlobalPosition(), osg::Vec3d(7, 0, 0));
    run(1);
    EXPECT_NEAR(bottom->getGlobalPosition().y(), -g / 2, 0.025);

    scene->simulate(5);
    // The scene goes while its last step may still be under way, so its destructor has to cope
    // with that.
    scene.reset();
}

} // namespace
