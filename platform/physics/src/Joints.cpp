#include "Joints.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

namespace physics {
namespace {

/// A joint's error closes at this many times its size each second, whatever the length of the step...
constexpr double correctionRate = 100;
/// ...but no faster than this: the bodies keep that speed, and a hand can make the error as large as it likes.
constexpr double maxCorrectionSpeed = 4;

double correctionSpeed(double error) {
    return std::min(error * correctionRate, maxCorrectionSpeed);
}

void store(const btVector3& value, btScalar* target) {
    std::copy_n(value.m_floats, 3, target);
}

} // namespace

RopeJoint::RopeJoint(btRigidBody& a, btRigidBody& b, const btVector3& anchorA, const btVector3& anchorB, double length,
                     const std::optional<NxSpringDesc>& spring)
    : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, a, b), anchorA(anchorA), anchorB(anchorB), length(length),
      spring(spring) {}

void RopeJoint::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = 1;
    info->nub = 0;
}

void RopeJoint::getInfo2(btConstraintInfo2* info) {
    const btVector3 armA = m_rbA.getWorldTransform().getBasis() * anchorA;
    const btVector3 armB = m_rbB.getWorldTransform().getBasis() * anchorB;
    const btVector3 span = m_rbB.getCenterOfMassPosition() + armB - m_rbA.getCenterOfMassPosition() - armA;
    const double distance = span.length();
    const btVector3 along = distance > SIMD_EPSILON ? span / distance : btVector3(0, 1, 0);
    const double stretch = distance - length;

    // The row is the speed at which the anchors approach one another, and asks for a least value of it.
    store(along, info->m_J1linearAxis);
    store(armA.cross(along), info->m_J1angularAxis);
    store(-along, info->m_J2linearAxis);
    store(-armB.cross(along), info->m_J2angularAxis);
    *info->m_lowerLimit = 0;

    if (!spring) {
        // A slack rope lets its ends part by just the slack in this step, so it never overshoots.
        *info->m_constraintError = stretch < 0 ? stretch * info->fps : correctionSpeed(stretch);
        return;
    }
    // The spring's force is the row's limit. The row itself stops the pull at the rope's length, which keeps
    // the stiffest spring on the lightest body stable.
    const double parting = along.dot(m_rbB.getVelocityInLocalPoint(armB) - m_rbA.getVelocityInLocalPoint(armA));
    const double force = stretch > 0 ? spring->spring * stretch + spring->damper * parting : 0;
    *info->m_constraintError = stretch * info->fps;
    *info->m_upperLimit = std::max(force, 0.0) / info->fps;
}

void BallJoint::getInfo2(btConstraintInfo2* info) {
    const double error = getPivotInB().distance(m_rbA.getCenterOfMassTransform() * getPivotInA());
    info->erp = error > 0 ? correctionSpeed(error) / (error * info->fps) : 0;
    btPoint2PointConstraint::getInfo2(info);
}

} // namespace physics
