#pragma once

#include "ultrasonic/TrackerRecord.h"

#include <osg/Matrixd>
#include <osg/Quat>
#include <osg/Vec3f>
#include <osg/Vec4f>

namespace korvexDP_base {

/// Makes a steady pose in the host's axes out of the records of one control unit: a change within the unit's jitter
/// is ignored, and so is the last turn before the receiver goes out of range.
class PoseFilter {
public:
    /// How the unit's axes lie in the host's. Both matrices are applied to column vectors.
    struct Frame {
        osg::Matrixd baseTranslation;
        osg::Matrixd baseRotation;              ///< Applied to the four components of the quaternion.
        osg::Vec4f initialPosition{0, 0, 0, 1}; ///< Subtracted from each position.
        osg::Vec4f initialRotation{0, 0, 0, 1}; ///< Degrees added to roll, pitch and yaw.
    };
    Frame frame;

    void take(const TrackerRecord& record);
    /// The next valid record only sets the values that changes are measured from.
    void restart() { primed = false; }

    const osg::Vec3f& position() const { return acceptedPosition; }
    /// Pitch, yaw and roll in degrees.
    const osg::Vec3f& angles() const { return acceptedAngles; }
    const osg::Quat& orientation() const { return acceptedOrientation; }
    bool isOutOfRange() const { return outOfRange; }

private:
    void followPosition(const std::array<int, 3>& raw);
    void followAngles(const std::array<int, 3>& raw);

    osg::Vec3f acceptedPosition;
    osg::Vec3f acceptedAngles;
    osg::Vec3f previousAngles;
    osg::Quat acceptedOrientation;
    std::array<int, 3> lastRawPosition{};
    std::array<int, 3> lastRawAngles{};
    std::array<int, 3> olderRawAngles{};
    bool primed = false;
    bool outOfRange = false;
};

} // namespace korvexDP_base
