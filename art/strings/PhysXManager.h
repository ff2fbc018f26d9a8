#pragma once

#include "core/AreaPose.h"

#include <korvex/Timer.h>
#include <loftmesh/Source.h>
#include <physics/Physics.h>

namespace APQUENVARA {

class Hoop;

/// Where the art area stands now.
AreaPose getQVAreaPose();

/// The one physics scene of the string sculptures. Gravity and the ground belong to the world, so its bodies stand in
/// world coordinates and have the size that the art area's scale gives their hoops.
class PhysXManager {
public:
    /// They hold for the bodies and joints that are made afterwards.
    struct Parameters {
        double approximation = 0.7; ///< The least distance between a hoop's spheres, in their diameters.
        double density = 900;
        double springiness = 0; ///< At 0 the strings are ropes.
        double damper = 0;
    } parameters;

    static PhysXManager& getInstance();

    /// Ends the simulation, and makes a scene that holds only the ground. A failure is reported and leaves none.
    void reset();
    /// Ends the simulation, and destroys the scene with all its bodies.
    void release();
    bool hasScene() const { return scene != nullptr; }
    std::size_t getJointCount() const { return scene ? scene->getNbJoints() : 0; }

    // These need a scene.

    /// A chain of spheres along the outline. Null for a hoop without an outline or a thickness.
    physics::NxActor* createHoopActor(const Hoop& hoop, const osg::Vec3f& initialVelocity);
    /// Its joints go with it.
    void releaseHoopActor(physics::NxActor& actor) { scene->releaseActor(actor); }
    /// Ties two hoops together. `lines` holds each string's end on `a`, then that on `b`, in art-area coordinates.
    void setStringJoints(const Hoop& a, const Hoop& b, loftmesh::Points lines);
    /// Pins the hoop to the place where its point `anchor`, in art-area coordinates, is now.
    void createSphericalJoint(const Hoop& hoop, const osg::Vec3f& anchor);
    /// Starts the clock.
    void start();

    bool isSimulating() const { return simulating; }
    /// While simulating: starts a step, on another thread, over the time since the last; and waits for its end.
    void simulate();
    void fetchResults();

private:
    bool init();
    void createScene();

    std::unique_ptr<physics::NxPhysicsSDK> sdk;
    std::unique_ptr<physics::NxScene> scene;
    bool simulating = false;
    korvex::Tick lastStep = 0;
};

} // namespace APQUENVARA
