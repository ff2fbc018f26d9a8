/*
 * Picks a goal for the head and reverses those components of the step that would lead away from
 * it, which leaves the step's length unchanged.
 */
#include "attractors/Steering.h"

#include <cmath>

namespace APQUENVARA {

osg::Vec3d Steering::steer(const osg::Vec3f& head, osg::Vec3d step) const {
    const auto distance = [&](const osg::Vec3d& by, const osg::Vec3f& goal) {
        return (osg::Vec3f(osg::Vec3d(head) + by) - goal).length();
    };
    const auto turnTowards = [&](const osg::Vec3f& goal, int axis) {
        osg::Vec3d flipped = step;
        flipped[axis] = -flipped[axis];
        // With the head at x = 0, a step of 1 and a goal at -5, the reversed step ends 4 away
        // instead of 6 and is taken. A tie keeps the step.
        if (distance(flipped, goal) < distance(step, goal))
            step = flipped;
    };

    const bool magnetHolds = placedMagnet && distance(step, *placedMagnet) < magnetRadius;
    const auto& goal = magnetHolds ? placedMagnet : target;
    for (int axis = 0; axis < 3; ++axis) {
        // With a box of 10, a head at 4.9 and a step of 0.2 reach 5.1, beyond 5, so this axis
        // turns towards the origin. A step that already leads inwards stays as it is.
        if (goal)
            turnTowards(*goal, axis);
        else if (boxSteering && std::abs(head[axis]) + std::abs(step[axis]) > boxSize / 2)
            turnTowards({}, axis);
    }
    return step;
}

} // namespace APQUENVARA
