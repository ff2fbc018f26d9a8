#pragma once

#include <osg/Quat>
#include <osg/Vec3d>

#include <optional>
#include <vector>

/// Plain descriptions of what a physics scene is made of. Units are metres, kilograms and seconds.
namespace physics {

class NxActor;

/// A rigid placement: turn first, then move.
struct NxPose {
    osg::Vec3d position;
    osg::Quat orientation;

    osg::Vec3d toGlobal(const osg::Vec3d& local) const { return position + orientation * local; }
    osg::Vec3d toLocal(const osg::Vec3d& global) const { return orientation.inverse() * (global - position); }
};

/// How every contact of a scene behaves.
struct NxMaterial {
    double restitution = 0;
    double staticFriction = 0;
    double dynamicFriction = 0;
};

struct NxSceneDesc {
    osg::Vec3d gravity;
    NxMaterial defaultMaterial;
};

/// The solid half-space behind the plane normal · p = d.
struct NxPlaneShapeDesc {
    osg::Vec3d normal{0, 1, 0};
    double d = 0;
};

struct NxSphereShapeDesc {
    osg::Vec3d localPosition;
    double radius = 1;
};

struct NxBodyDesc {
    osg::Vec3d linearVelocity;
    double angularDamping = 0; ///< The spin decays by the factor exp(-angularDamping) each second.
};

/// A moving body. Its mass, centre of mass and inertia are those of its spheres, each counted whole.
struct NxActorDesc {
    std::vector<NxSphereShapeDesc> shapes;
    NxBodyDesc body;
    NxPose globalPose;
    double density = 1;
};

struct NxSpringDesc {
    double spring = 0; ///< Force per unit of stretch.
    double damper = 0; ///< Force per unit of speed.
};

/// A rope between two actors: it pulls when their anchors are `maxDistance` apart, and never pushes.
/// The two actors still collide with one another.
struct NxDistanceJointDesc {
    NxActor* actor[2] = {};
    osg::Vec3d localAnchor[2];
    double maxDistance = 0;
    std::optional<NxSpringDesc> spring; ///< Makes the rope elastic beyond its length.
};

/// Pins the point of an actor that is now at `globalAnchor` to that place. The actor turns freely about it.
struct NxSphericalJointDesc {
    NxActor* actor = nullptr;
    osg::Vec3d globalAnchor;
};

} // namespace physics
