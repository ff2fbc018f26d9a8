#pragma once

#include "physics/Descriptors.h"

#include <cstddef>
#include <memory>

/// Rigid bodies and joints.
///
/// Everything is called from one thread. A step runs on another between `NxScene::simulate` and
/// `NxScene::fetchResults`; any other call made meanwhile first waits for the step, so it is safe and its
/// effect is not overwritten.
namespace physics {

/// A moving body, owned by its scene. Setters ignore values that are not finite.
class NxActor {
public:
    virtual NxPose getGlobalPose() const = 0;
    osg::Vec3d getGlobalPosition() const { return getGlobalPose().position; }
    osg::Quat getGlobalOrientationQuat() const { return getGlobalPose().orientation; }

    virtual void setGlobalPosition(const osg::Vec3d& position) = 0;
    virtual void setGlobalOrientationQuat(const osg::Quat& orientation) = 0;
    virtual void setLinearVelocity(const osg::Vec3d& velocity) = 0;

protected:
    ~NxActor() = default;
};

/// Owns its actors and joints. Destroying it waits for a running step.
class NxScene {
public:
    virtual ~NxScene() = default;

    /// Adds an immovable plane.
    virtual void createActor(const NxPlaneShapeDesc& plane) = 0;
    /// Null when the body would have no mass or a value is not finite.
    virtual NxActor* createActor(const NxActorDesc& desc) = 0;
    /// Destroys the actor and every joint that holds it.
    virtual void releaseActor(NxActor& actor) = 0;

    /// False when an actor is missing, the two are the same or a value is not finite.
    virtual bool createJoint(const NxDistanceJointDesc& desc) = 0;
    virtual bool createJoint(const NxSphericalJointDesc& desc) = 0;
    virtual std::size_t getNbJoints() const = 0;

    /// Starts a step and returns at once. The step is cut into short ones, so its cost grows with its length.
    virtual void simulate(double seconds) = 0;
    /// Returns when no step is running.
    virtual void fetchResults() = 0;
};

/// Owns the thread that steps the scenes, and must outlive them.
class NxPhysicsSDK {
public:
    virtual ~NxPhysicsSDK() = default;

    /// Null when the gravity is not finite.
    virtual std::unique_ptr<NxScene> createScene(const NxSceneDesc& desc) = 0;
};

/// Null when the system refuses another thread.
std::unique_ptr<NxPhysicsSDK> NxCreatePhysicsSDK();

} // namespace physics
