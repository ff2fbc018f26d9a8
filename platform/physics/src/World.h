#pragma once

#include "physics/Descriptors.h"

#include <btBulletDynamicsCommon.h>

namespace physics {

/// What a Bullet world borrows, and so must be built before it.
struct WorldParts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world with one material for all contacts. It owns none of its bodies and constraints.
class World final : private WorldParts, public btDiscreteDynamicsWorld {
public:
    explicit World(const NxSceneDesc& desc);

    /// Moves on by exactly this time, in equal short steps.
    void advance(double seconds);

private:
    void solveConstraints(btContactSolverInfo& info) override;

    NxMaterial material;
};

} // namespace physics
