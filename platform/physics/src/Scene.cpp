/*
 * Implements the scene and the SDK on top of a Bullet world that only borrows the bodies and
 * joints held here. Changes made to the world from the caller's side wait for the worker first, so
 * that they do not meet a running step; simulate() hands the step over and fetchResults() waits
 * for its end. Actors and planes live in lists, whose elements keep their addresses, because the
 * world holds pointers to their bodies and the caller holds pointers to the actors.
 */
#include "Actor.h"
#include "Convert.h"
#include "Joints.h"
#include "Worker.h"
#include "World.h"

#include <list>
#include <system_error>

namespace physics {
namespace {

// Mass 0 makes the body immovable. It points at the shape, which is declared first and so outlives
// it.
struct Plane {
    explicit Plane(const NxPlaneShapeDesc& desc) : shape(toBullet(desc.normal), desc.d), body(0, nullptr, &shape) {}

    btStaticPlaneShape shape;
    btRigidBody body;
};

class Scene final : public NxScene {
public:
    Scene(const NxSceneDesc& desc, Worker& worker) : worker(worker), world(desc) {}

    ~Scene() override {
        worker.wait();
        while (!actors.empty())
            releaseActor(actors.back());
    }

    void createActor(const NxPlaneShapeDesc& plane) override {
        worker.wait();
        world.addRigidBody(&planes.emplace_back(plane).body);
    }

    NxActor* createActor(const NxActorDesc& desc) override {
        if (!Actor::canBuild(desc))
            return nullptr;
        worker.wait();
        Actor& actor = actors.emplace_back(desc, worker);
        world.addRigidBody(&actor.getBody());
        return &actor;
    }

    void releaseActor(NxActor& actor) override {
        worker.wait();
        btRigidBody& body = static_cast<Actor&>(actor).getBody();
        // Joints go first, as they refer to the body; each leaves the world before it is freed.
        std::erase_if(joints, [&](const std::unique_ptr<btTypedConstraint>& joint) {
            const bool holds = &joint->getRigidBodyA() == &body || &joint->getRigidBodyB() == &body;
            if (holds)
                world.removeConstraint(joint.get());
            return holds;
        });
        world.removeRigidBody(&body);
        actors.remove_if([&](Actor& each) { return &each.getBody() == &body; });
    }

    bool createJoint(const NxDistanceJointDesc& desc) override {
        auto* a = static_cast<Actor*>(desc.actor[0]);
        auto* b = static_cast<Actor*>(desc.actor[1]);
        if (!a || !b || a == b || !isFinite(desc.localAnchor[0]) || !isFinite(desc.localAnchor[1]) ||
            !std::isfinite(desc.maxDistance))
            return false;
        worker.wait();
        add(std::make_unique<RopeJoint>(a->getBody(), b->getBody(), a->toBodyFrame(desc.localAnchor[0]),
                                        b->toBodyFrame(desc.localAnchor[1]), desc.maxDistance, desc.spring));
        return true;
    }

    bool createJoint(const NxSphericalJointDesc& desc) override {
        auto* actor = static_cast<Actor*>(desc.actor);
        if (!actor || !isFinite(desc.globalAnchor))
            return false;
        // getGlobalPose() waits for the step, so the pose is current and add() may touch the
        // world.
        const osg::Vec3d anchor = actor->getGlobalPose().toLocal(desc.globalAnchor);
        add(std::make_unique<BallJoint>(actor->getBody(), actor->toBodyFrame(anchor)));
        return true;
    }

    // A step does not change this list, so there is no need to wait.
    std::size_t getNbJoints() const override { return joints.size(); }

    void simulate(double seconds) override {
        // Zero, negative, NaN and infinite times start nothing.
        if (seconds > 0 && std::isfinite(seconds))
            worker.start([this, seconds] { world.advance(seconds); });
    }

    void fetchResults() override { worker.wait(); }

private:
    void add(std::unique_ptr<btTypedConstraint> joint) {
        world.addConstraint(joints.emplace_back(std::move(joint)).get());
    }

    Worker& worker;
    std::list<Plane> planes; ///< The world touches them as it goes, so they are declared before it.
    std::list<Actor> actors;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    World world;
};

class PhysicsSDK final : public NxPhysicsSDK {
public:
    std::unique_ptr<NxScene> createScene(const NxSceneDesc& desc) override {
        return isFinite(desc.gravity) ? std::make_unique<Scene>(desc, worker) : nullptr;
    }

private:
    // Shared by all scenes: their steps run one after another, and a wait in one scene also covers
    // a step of another.
    Worker worker;
};

} // namespace

std::unique_ptr<NxPhysicsSDK> NxCreatePhysicsSDK() {
    try {
        // Starting the worker's thread throws system_error when the system refuses it.
        return std::make_unique<PhysicsSDK>();
    } catch (const std::system_error&) {
        return nullptr;
    }
}

} // namespace physics
