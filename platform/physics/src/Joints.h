#pragma once

#include "physics/Descriptors.h"

#include <BulletDynamics/ConstraintSolver/btPoint2PointConstraint.h>

namespace physics {

/// A maximum-distance joint, which Bullet lacks: one solver row that can only pull.
/// Anchors are in the frames of the bodies.
class RopeJoint final : public btTypedConstraint {
public:
    RopeJoint(btRigidBody& a, btRigidBody& b, const btVector3& anchorA, const btVector3& anchorB, double length,
              const std::optional<NxSpringDesc>& spring);

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    btVector3 anchorA, anchorB;
    double length;
    std::optional<NxSpringDesc> spring;
};

/// A ball joint to the world that takes back a displaced body at a limited speed, and so does not fling it.
class BallJoint final : public btPoint2PointConstraint {
public:
    using btPoint2PointConstraint::btPoint2PointConstraint;

    void getInfo2(btConstraintInfo2* info) override;
};

} // namespace physics
