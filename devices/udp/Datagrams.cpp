/*
 * Decodes the text of two kinds of tracker into sensor poses. A birds datagram is taken whole or
 * not at all, while an Ultratrak frame updates the caller's poses record by record and leaves the
 * others as they were. Both decoders read numbers through a TextScanner and ask it for failure
 * only after a group of reads, so values must not be used before that check. Fixed turns then
 * bring each pose into the host's axes, and poses that are not finite are dropped.
 */
#include "udp/Datagrams.h"

#include "common/TextScanner.h"

#include <korvex/Finite.h>

#include <osg/Matrixd>

#include <algorithm>
#include <cstdlib>

namespace korvexDP_base {
namespace {

osg::Matrixd turn(double degrees, const osg::Vec3f& axis) {
    return osg::Matrixd::rotate(osg::DegreesToRadians(degrees), axis);
}

osg::Vec3f readVector(TextScanner& scanner) {
    // Braces fix the order of evaluation from left to right. As arguments in parentheses the three
    // reads could run in any order and swap the axes.
    return {scanner.number(), scanner.number(), scanner.number()};
}

bool isFinite(const SensorPose& pose) {
    return korvex::isFinite(pose.position) && korvex::isFinite(pose.orientation);
}

SensorPose readBird(TextScanner& scanner, const TrackerSpace& space) {
    // OSG multiplies row vectors, so the leftmost turn is applied first.
    static const osg::Matrixd before = turn(180, osg::Z_AXIS) * turn(-90, osg::X_AXIS) * turn(90, osg::Z_AXIS);
    static const osg::Matrixd after = turn(90, osg::Z_AXIS) * turn(90, osg::X_AXIS);

    // The origin is subtracted here, whereas toUltratrakPose adds it.
    const osg::Vec3f offset = readVector(scanner) - space.originPosition;
    // Starts as the identity, and only the upper 3x3 part is overwritten, so no translation comes
    // in.
    osg::Matrixd rotation;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            rotation(row, column) = scanner.number();
    // The word after the matrix has to be consumed, or the next sensor's position would be read
    // from it.
    scanner.word();
    // A matrix that is not quite a rotation must not scale what the hand holds.
    const osg::Quat orientation = (before * rotation * after).getRotate();
    // The axes change places before the scale is applied: an offset of (1, 2, 3) becomes (-2, -3,
    // 1), and the mapping then scales the host's axes.
    return {osg::componentMultiply({-offset.y(), -offset.z(), offset.x()}, space.translateMapping),
            orientation / orientation.length()};
}

/// The fixed turns are the calibration of the transmitter's and the sensors' mounts.
SensorPose toUltratrakPose(const osg::Vec3f& position, const osg::Vec3f& angles, const TrackerSpace& space) {
    using osg::X_AXIS, osg::Y_AXIS, osg::Z_AXIS;
    static const osg::Quat positionFrame = (turn(-76, X_AXIS) * turn(-14, Y_AXIS) * turn(-53, Z_AXIS)).getRotate();
    static const osg::Quat orientationFrame = (turn(-76, Y_AXIS) * turn(-14, Z_AXIS) * turn(-53, X_AXIS)).getRotate();
    static const osg::Quat sensorFrame = (turn(-75, Z_AXIS) * turn(-15, Y_AXIS)).getRotate();
    static const osg::Vec3f hostOffset(-2, -3, 0);
    constexpr float depthScale = 2;

    // The mapping scales the tracker's own axes here, before the turn, so it cannot be moved
    // behind it.
    const osg::Vec3f scaled = osg::componentMultiply(space.originPosition + position, space.translateMapping);
    const osg::Vec3f level = scaled * osg::Matrixd(positionFrame.inverse());
    const osg::Quat measured =
        (turn(angles.x(), X_AXIS) * turn(angles.y(), Y_AXIS) * turn(angles.z(), Z_AXIS)).getRotate();
    // A level position of (1, 2, 3) gives (-2, 3, 2), and with the host offset (-4, 0, 2).
    return {osg::Vec3f(-level.y(), level.z(), depthScale * level.x()) + hostOffset,
            (orientationFrame.inverse() * measured * sensorFrame).inverse()};
}

/// The second and fourth characters of a label number a pair of sensors from 0 and the sensor in it from 1.
int sensorOfLabel(std::string_view label) {
    // Digits 0 and 1 give sensor 0, and digits 1 and 2 give 12, so 2 + 2 - 1 = 3. Two characters
    // that are not digits give -1, which the caller rejects.
    const char digits[] = {label[1], label[3], '\0'};
    const int number = std::atoi(digits);
    return number % 10 + 2 * (number / 10) - 1;
}

void readUltratrakRecord(std::string_view record, bool isCutShort, const TrackerSpace& space, SensorPoses& poses) {
    constexpr std::size_t labelLength = 4;
    // The label is indexed without a check of its own, so shorter records must stop here.
    if (record.size() < labelLength)
        return;
    const int sensor = sensorOfLabel(record);
    TextScanner scanner(record.substr(labelLength));
    const osg::Vec3f position = readVector(scanner);
    const osg::Vec3f angles = readVector(scanner);
    // A number that runs up to the end of a cut datagram still parses, but may have lost digits:
    // 12.75 could arrive as 12.7.
    const bool mayLackDigits = isCutShort && scanner.atEnd();
    if (sensor < 0 || sensor >= std::ssize(poses) || scanner.failed() || mayLackDigits)
        return;
    if (const SensorPose pose = toUltratrakPose(position, angles, space); isFinite(pose))
        poses[sensor] = pose;
}

} // namespace

std::optional<SensorPoses> decodeBirdsDatagram(std::string_view text, const TrackerSpace& space) {
    constexpr int leadingWords = 3;
    TextScanner scanner(text);
    for (int word = 0; word < leadingWords; ++word)
        scanner.word();
    SensorPoses poses;
    // One bad sensor discards those already read, so the caller never gets a mixture of good and
    // default poses.
    for (SensorPose& pose : poses) {
        pose = readBird(scanner, space);
        if (scanner.failed() || !isFinite(pose))
            return std::nullopt;
    }
    return poses;
}

void decodeUltratrakFrame(std::string_view text, const TrackerSpace& space, SensorPoses& poses) {
    TextScanner header(text);
    const auto field = [&](std::string_view name) -> std::ptrdiff_t {
        header.expect(name);
        return header.integer();
    };
    // The frame's number is read only to get past it.
    field("Frame");
    const auto frameSize = field("FrameSize");
    const auto headerSize = field("HeaderSize");
    const auto recordSize = field("RecordSize");
    // A record size of zero would keep the loop below in place for ever, and a negative header
    // size would index before the text.
    if (header.failed() || headerSize < 0 || recordSize <= 0)
        return;

    const auto received = std::ssize(text);
    // With a header of 50, records of 100, a frame of 250 and 200 characters received, records
    // start at 50 and 150, and the second is cut short. The bound also keeps the index inside the
    // text.
    for (auto at = headerSize; at < std::min(frameSize, received) && text[at] == 'a'; at += recordSize) {
        const bool isCutShort = received < std::min(frameSize, at + recordSize);
        // The last record may reach past the end; substr then gives what is there.
        readUltratrakRecord(text.substr(at, recordSize), isCutShort, space, poses);
    }
}

} // namespace korvexDP_base
