/*
 * Simulates hoops as rigid bodies and the strings between them as distance joints. `reset` makes
 * the scene; the hoops' bodies come next, then the joints, which read the poses of those bodies,
 * and `start` sets the clock. After that `simulate` and `fetchResults` take turns, and both do
 * nothing unless the simulation runs. The area's pose turns art-area coordinates into world ones
 * as they enter the scene.
 */
#include "strings/PhysXManager.h"

#include "core/Diagnostics.h"
#include "core/QVEnvironment.h"
#include "strings/Hoop.h"

#include <algorithm>

namespace APQUENVARA {
namespace {

const physics::NxSceneDesc studio{
    .gravity = {0, -9.81, 0},
    .defaultMaterial = {.restitution = 0.4, .staticFriction = 0.5, .dynamicFriction = 0.5},
};
const physics::NxPlaneShapeDesc ground{.normal = {0, 1, 0}, .d = -4.95};
constexpr double angularDamping = 0.75;
/// After a longer frame the simulation falls behind the clock; catching up would only make the next frame longer.
constexpr double longestStep = 0.1;

std::vector<physics::NxSphereShapeDesc> spheresAlong(const Hoop& hoop, double approximation, double scale) {
    const double radius = hoop.getDiameter();
    // For spheres of radius 0.1 and an approximation of 0.7 the least distance is 0.14, and a
    // point nearer than that to the last sphere gets none. It is measured before scaling, which
    // changes radius and distance alike.
    const double minDistance = 2 * radius * approximation;
    std::vector<physics::NxSphereShapeDesc> spheres;
    const osg::Vec3f* last = nullptr;
    for (const osg::Vec3f& point : hoop.getOutline()) {
        if (last && (point - *last).length() < minDistance)
            continue;
        // A mirrored area has a negative scale, but a radius must not be negative.
        spheres.push_back({osg::Vec3d(point) * scale, radius * std::abs(scale)});
        last = &point;
    }
    return spheres;
}

} // namespace

AreaPose getQVAreaPose() {
    return AreaPose::of(*QVEnvironment::instance->getOwner());
}

PhysXManager& PhysXManager::getInstance() {
    static PhysXManager instance;
    return instance;
}

void PhysXManager::reset() {
    release();
    if (init())
        createScene();
}

void PhysXManager::release() {
    simulating = false;
    // The scene goes first, as the SDK that made it must outlive it.
    scene.reset();
    sdk.reset();
}

bool PhysXManager::init() {
    sdk = physics::NxCreatePhysicsSDK();
    if (!sdk)
        printError("PhysXManager::init", "Creating PhysX device failed!");
    return sdk != nullptr;
}

void PhysXManager::createScene() {
    scene = sdk->createScene(studio);
    if (!scene)
        return printError("PhysXManager::createScene", "Creating PhysX scene failed!");
    scene->createActor(ground);
}

physics::NxActor* PhysXManager::createHoopActor(const Hoop& hoop, const osg::Vec3f& initialVelocity) {
    const AreaPose area = getQVAreaPose();
    // The spheres are in the body's own coordinates and take only the scale; place and turn come
    // from the pose.
    return scene->createActor(physics::NxActorDesc{
        .shapes = spheresAlong(hoop, parameters.approximation, area.scale.x()),
        .body = {initialVelocity, angularDamping},
        .globalPose = {area.toWorld(hoop.getPosition()), area.toWorld(hoop.getOrientation())},
        .density = parameters.density > 0 ? parameters.density : 1,
    });
}

void PhysXManager::setStringJoints(const Hoop& a, const Hoop& b, loftmesh::Points lines) {
    if (&a == &b)
        return;
    if (!a.getActor() || !b.getActor())
        return printError("PhysXManager::setStringJoints", "NULL actors used for joint!");

    const AreaPose area = getQVAreaPose();
    const physics::NxPose poseA = a.getActor()->getGlobalPose();
    const physics::NxPose poseB = b.getActor()->getGlobalPose();
    std::optional<physics::NxSpringDesc> spring;
    if (parameters.springiness != 0)
        spring = {parameters.springiness, parameters.damper};

    // A point left without a partner is passed over, and an empty array gives no joint.
    for (std::size_t i = 1; i < lines.size(); i += 2) {
        const osg::Vec3d endA = area.toWorld(lines[i - 1]);
        const osg::Vec3d endB = area.toWorld(lines[i]);
        // The present distance becomes the string's `maxDistance`, so both bodies must already
        // stand in place.
        scene->createJoint(physics::NxDistanceJointDesc{
            .actor = {a.getActor(), b.getActor()},
            .localAnchor = {poseA.toLocal(endA), poseB.toLocal(endB)},
            .maxDistance = (endB - endA).length(),
            .spring = spring,
        });
    }
}

void PhysXManager::createSphericalJoint(const Hoop& hoop, const osg::Vec3f& anchor) {
    scene->createJoint(physics::NxSphericalJointDesc{hoop.getActor(), getQVAreaPose().toWorld(anchor)});
}

void PhysXManager::start() {
    simulating = true;
    // Keeps the first step from covering the time before the start.
    lastStep = korvex::Timer::instance()->tick();
}

void PhysXManager::simulate() {
    if (!simulating)
        return;
    const korvex::Tick now = korvex::Timer::instance()->tick();
    // The exchange hands over the last tick and stores this one, so after 0.25 s the step is 0.1
    // and the other 0.15 are dropped.
    scene->simulate(std::min(korvex::Timer::delta_s(std::exchange(lastStep, now), now), longestStep));
}

void PhysXManager::fetchResults() {
    if (simulating)
        scene->fetchResults();
}

} // namespace APQUENVARA
