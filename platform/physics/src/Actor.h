#pragma once

#include "physics/Physics.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

namespace physics {

class Worker;

/// A rigid body of spheres. Bullet wants a body's frame at its centre of mass, along its principal axes;
/// this class translates between that frame and the caller's.
class Actor final : public NxActor {
public:
    static bool canBuild(const NxActorDesc& desc);
    Actor(const NxActorDesc& desc, Worker& worker);

    NxPose getGlobalPose() const override;
    void setGlobalPosition(const osg::Vec3d& position) override;
    void setGlobalOrientationQuat(const osg::Quat& orientation) override;
    void setLinearVelocity(const osg::Vec3d& velocity) override;

    btRigidBody& getBody() { return *body; }
    /// A point of the caller's frame in the body's.
    btVector3 toBodyFrame(const osg::Vec3d& local) const;

private:
    void setGlobalPose(const NxPose& pose);

    Worker& worker;
    btTransform massFrame; ///< The body's frame within the caller's.
    std::deque<btSphereShape> spheres;
    btCompoundShape compound;
    std::optional<btRigidBody> body;
};

} // namespace physics
