#include "World.h"

#include "Convert.h"

#include <algorithm>

namespace physics {
namespace {

constexpr double longestStep = 1.0 / 240;
constexpr int solverIterations = 10;
/// Slower impacts do not bounce, so that bodies come to rest.
constexpr double leastBouncingSpeed = 1;
/// Slower contacts stick.
constexpr double leastSlidingSpeed = 0.01;
/// Bodies that were placed inside one another or in the ground come apart at this speed, not in a leap.
constexpr double separationSpeed = 1.5;

btVector3 velocityAt(const btCollisionObject* object, const btVector3& point) {
    const btRigidBody* body = btRigidBody::upcast(object);
    return body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition());
}

bool slides(const btPersistentManifold& manifold, const btManifoldPoint& contact) {
    const btVector3& point = contact.getPositionWorldOnA();
    const btVector3 velocity = velocityAt(manifold.getBody0(), point) - velocityAt(manifold.getBody1(), point);
    return velocity.cross(contact.m_normalWorldOnB).length() > leastSlidingSpeed;
}

} // namespace

World::World(const NxSceneDesc& desc)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration), material(desc.defaultMaterial) {
    setGravity(toBullet(desc.gravity));
    m_solverInfo.m_numIterations = solverIterations;
    m_solverInfo.m_restitutionVelocityThreshold = leastBouncingSpeed;
    // Undo every overlap by moving the bodies, never by giving them speed.
    m_solverInfo.m_splitImpulsePenetrationThreshold = 0;
}

void World::advance(double seconds) {
    // A frame that is a rounding error too long is not worth another step.
    constexpr double tolerance = 0.01;
    const double steps = std::max(1.0, std::ceil(seconds / longestStep - tolerance));
    for (int step = 0; step < steps; ++step)
        stepSimulation(seconds / steps, 0);
}

void World::solveConstraints(btContactSolverInfo& info) {
    const double deepest = separationSpeed * info.m_timeStep / info.m_erp2;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int c = 0; c < manifold.getNumContacts(); ++c) {
            btManifoldPoint& contact = manifold.getContactPoint(c);
            contact.m_combinedRestitution = material.restitution;
            contact.m_combinedFriction = slides(manifold, contact) ? material.dynamicFriction : material.staticFriction;
            contact.setDistance(std::max(contact.getDistance(), -deepest));
        }
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
}

} // namespace physics
