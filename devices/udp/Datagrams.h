#pragma once

#include <osg/Quat>
#include <osg/Vec3f>

#include <array>
#include <optional>
#include <string_view>

/// The text formats of the two UDP trackers. Poses come out in the host's axes, and finite.
namespace korvexDP_base {

struct SensorPose {
    osg::Vec3f position;
    osg::Quat orientation;
};

constexpr std::size_t udpSensorCount = 4;
using SensorPoses = std::array<SensorPose, udpSensorCount>;

/// Where a tracker's space lies in the host's, and its scale along each axis.
struct TrackerSpace {
    osg::Vec3f originPosition;
    osg::Vec3f translateMapping;
};

/// Three words, then for each sensor a position, a rotation matrix row by row, and a word. Gives nothing unless all of
/// that is there.
std::optional<SensorPoses> decodeBirdsDatagram(std::string_view text, const TrackerSpace& space);

/// A header that says where the records lie, each with a sensor's label, position and three angles. Changes the poses
/// of the sensors that have a sound record.
void decodeUltratrakFrame(std::string_view text, const TrackerSpace& space, SensorPoses& poses);

} // namespace korvexDP_base
