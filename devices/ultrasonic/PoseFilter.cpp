/*
 * Filters raw tracker records into a steady pose. Each axis is compared with the raw value last
 * accepted for it, and only a change beyond the dead band moves the pose. For angles one older
 * value is kept as well, so that the last turn can be undone when the receiver goes out of range.
 * Records must therefore be taken in order.
 */
#include "ultrasonic/PoseFilter.h"

#include <cstdlib>
#include <utility>

namespace korvexDP_base {
namespace {

// 20 counts are 0.01 units of position, and the 80 counts for angles are 2 degrees. A change of
// exactly that size is still ignored.
constexpr int positionDeadBand = 20;
constexpr int angleDeadBand = 80;
constexpr double unitsPerCount = 0.0005;
constexpr float countsPerDegree = 40;

osg::Vec3f toPosition(const std::array<int, 3>& raw, const PoseFilter::Frame& frame) {
    const osg::Vec4f measured(osg::Vec3d(raw[0], raw[1], raw[2]) * unitsPerCount, 1);
    const osg::Vec4f position = frame.baseTranslation * measured - frame.initialPosition;
    return {position.x(), position.y(), position.z()};
}

osg::Quat toOrientation(const osg::Vec3f& angles, const PoseFilter::Frame& frame) {
    // The two arrays are ordered differently: angles hold pitch, yaw and roll, but initialRotation
    // holds roll, pitch and yaw.
    const float aboutZ = osg::DegreesToRadians(-angles[2] - frame.initialRotation[0]);
    const float aboutX = osg::DegreesToRadians(-angles[0] - frame.initialRotation[1]);
    const float aboutY = osg::DegreesToRadians(-angles[1] - frame.initialRotation[2]);
    const osg::Quat measured(aboutZ, osg::Z_AXIS, aboutX, osg::X_AXIS, aboutY, osg::Y_AXIS);
    return osg::Quat(frame.baseRotation * measured.asVec4());
}

} // namespace

void PoseFilter::take(const TrackerRecord& record) {
    const bool wasOutOfRange = std::exchange(outOfRange, record.outOfRange);
    if (outOfRange && !wasOutOfRange) {
        // If raw angles of 400 and then 600 were accepted, 15 degrees goes back to 10. The raw
        // reference goes back too, so that later changes are measured from the same value.
        acceptedAngles = previousAngles;
        lastRawAngles = olderRawAngles;
    }
    // The first record back in range is not to be trusted either.
    if (outOfRange || wasOutOfRange)
        return;
    if (!std::exchange(primed, true)) {
        lastRawPosition = record.position;
        // Both references are set, so that going out of range before any turn does not bring back
        // an outdated one.
        lastRawAngles = olderRawAngles = record.angles;
        return;
    }
    followPosition(record.position);
    followAngles(record.angles);
}

void PoseFilter::followPosition(const std::array<int, 3>& raw) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(raw[axis] - lastRawPosition[axis]) > positionDeadBand) {
            lastRawPosition[axis] = raw[axis];
            // One axis beyond its band renews all three coordinates, but only that axis gets a new
            // reference.
            acceptedPosition = toPosition(raw, frame);
        }
    }
}

void PoseFilter::followAngles(const std::array<int, 3>& raw) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(raw[axis] - lastRawAngles[axis]) > angleDeadBand) {
            previousAngles[axis] = std::exchange(acceptedAngles[axis], static_cast<float>(raw[axis]) / countsPerDegree);
            olderRawAngles[axis] = std::exchange(lastRawAngles[axis], raw[axis]);
        }
    }
    // Computed for each record that gets here, so a changed frame shows at once in the
    // orientation, but in the position only after a movement.
    acceptedOrientation = toOrientation(acceptedAngles, frame);
}

} // namespace korvexDP_base
