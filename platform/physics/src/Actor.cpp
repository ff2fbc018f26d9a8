/*
 * Builds a Bullet rigid body from a set of spheres and converts between the caller's frame and the
 * body's, which sits at the centre of mass along the principal axes. The constructor works out
 * massFrame once; setting a pose multiplies by it and getGlobalPose() multiplies by its inverse.
 * canBuild() must have accepted a description before it reaches the constructor, which divides by
 * the mass. Reading or setting the pose or velocity first waits for the worker, as a running step
 * writes to the body.
 */
#include "Actor.h"

#include "Convert.h"
#include "Worker.h"

#include <algorithm>
#include <numbers>

namespace physics {
namespace {

struct MassProperties {
    double mass = 0;
    btTransform frame = btTransform::getIdentity();
    btVector3 inertia;
};

double massOf(const NxSphereShapeDesc& sphere, double density) {
    return density * 4 / 3 * std::numbers::pi * std::pow(sphere.radius, 3);
}

double massOf(const NxActorDesc& desc) {
    double mass = 0;
    for (const NxSphereShapeDesc& sphere : desc.shapes)
        mass += massOf(sphere, desc.density);
    return mass;
}

MassProperties massPropertiesOf(const NxActorDesc& desc) {
    constexpr double solidSphereInertia = 0.4;
    constexpr double diagonalTolerance = 1e-9;
    constexpr int maxJacobiSteps = 40;

    MassProperties result;
    result.mass = massOf(desc);
    btVector3& centre = result.frame.getOrigin();
    for (const NxSphereShapeDesc& sphere : desc.shapes)
        centre += toBullet(sphere.localPosition) * (massOf(sphere, desc.density) / result.mass);

    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const NxSphereShapeDesc& sphere : desc.shapes) {
        const double mass = massOf(sphere, desc.density);
        const btVector3 arm = toBullet(sphere.localPosition) - centre;
        for (int row = 0; row < 3; ++row) {
            // The parallel axis theorem, one row at a time: two 1 kg spheres of radius 1 at x = ±1
            // give 2 × 0.4 = 0.8 about x and 2 × (1 + 0.4) = 2.8 about y and z.
            tensor[row] -= arm * (mass * arm[row]);
            tensor[row][row] += mass * (arm.length2() + solidSphereInertia * sphere.radius * sphere.radius);
        }
    }
    // Makes the tensor diagonal and leaves the principal axes in the frame's basis.
    tensor.diagonalize(result.frame.getBasis(), diagonalTolerance, maxJacobiSteps);
    result.inertia = {tensor[0][0], tensor[1][1], tensor[2][2]};
    return result;
}

} // namespace

bool Actor::canBuild(const NxActorDesc& desc) {
    const auto isSolid = [](const NxSphereShapeDesc& sphere) {
        return sphere.radius > 0 && isFinite(sphere.localPosition);
    };
    // No spheres means zero mass, which isnormal rejects along with overflow; a NaN radius fails
    // the comparison in isSolid.
    return desc.density > 0 && std::isnormal(massOf(desc)) && std::ranges::all_of(desc.shapes, isSolid) &&
           isValid(desc.globalPose) && isFinite(desc.body.linearVelocity);
}

Actor::Actor(const NxActorDesc& desc, Worker& worker) : worker(worker) {
    const MassProperties properties = massPropertiesOf(desc);
    massFrame = properties.frame;
    // The compound keeps pointers to the spheres, and a deque does not move its elements as it
    // grows.
    for (const NxSphereShapeDesc& sphere : desc.shapes)
        compound.addChildShape(btTransform(btQuaternion::getIdentity(), toBodyFrame(sphere.localPosition)),
                               &spheres.emplace_back(sphere.radius));

    body.emplace(properties.mass, nullptr, &compound, properties.inertia);
    body->setCenterOfMassTransform(toBullet(desc.globalPose) * massFrame);
    body->setLinearVelocity(toBullet(desc.body.linearVelocity));
    // Bullet's damping is the share of the speed that is lost in one second.
    body->setDamping(0, 1 - std::exp(-desc.body.angularDamping));
    // Bullet would take a slow swing for rest and freeze it.
    body->setActivationState(DISABLE_DEACTIVATION);
}

NxPose Actor::getGlobalPose() const {
    worker.wait();
    return toPose(body->getCenterOfMassTransform() * massFrame.inverse());
}

void Actor::setGlobalPosition(const osg::Vec3d& position) {
    setGlobalPose({position, getGlobalOrientationQuat()});
}

void Actor::setGlobalOrientationQuat(const osg::Quat& orientation) {
    setGlobalPose({getGlobalPosition(), orientation});
}

// The callers have already waited, through the getter that supplies the other half of the pose.
void Actor::setGlobalPose(const NxPose& pose) {
    if (isValid(pose))
        body->setCenterOfMassTransform(toBullet(pose) * massFrame);
}

void Actor::setLinearVelocity(const osg::Vec3d& velocity) {
    worker.wait();
    if (isFinite(velocity))
        body->setLinearVelocity(toBullet(velocity));
}

btVector3 Actor::toBodyFrame(const osg::Vec3d& local) const {
    return massFrame.invXform(toBullet(local));
}

} // namespace physics
