/*
 * Turns an arm's parameter block into six links, and six joint angles into the frame of the stylus
 * tip. decode comes first, applyTipFile may then correct the last links, and tipMatrix chains the
 * link matrices from base to tip. anglesOf takes three angles back out of such a matrix. Both
 * decode and applyTipFile must get the same unit, since the geometry does not record it.
 */
#include "microscribe/ArmGeometry.h"

#include "common/TextScanner.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <map>
#include <numbers>
#include <string>

namespace korvexDP_base {
namespace {

constexpr std::size_t valueSize = 2;
// 3 * 6 * 2 = 36 bytes: all twists, then all lengths, then all offsets.
constexpr std::size_t blockSize = 3 * jointCount * valueSize;
constexpr std::size_t tiltedLink = 2;

float unitsPerInch(LengthUnit unit) {
    return unit == LengthUnit::Inches ? 1.0f : 25.4f;
}

// The signed range covers -pi to just under pi: 16384 gives pi / 2.
float readAngle(ByteReader& reader) {
    constexpr float halfTurn = 32768;
    return static_cast<float>(reader.signed16()) / halfTurn * std::numbers::pi_v<float>;
}

// A raw 2500 is 2.5 inches, or 63.5 millimetres.
float readLength(ByteReader& reader, LengthUnit unit) {
    constexpr float countsPerInch = 1000;
    return static_cast<float>(reader.signed16()) / countsPerInch * unitsPerInch(unit);
}

/// The last value given for each key.
std::map<std::string, float> readSettings(std::istream& file) {
    constexpr std::size_t longestLine = 199;
    std::map<std::string, float> settings;
    for (std::string line; std::getline(file, line);) {
        std::ranges::replace(line, '=', ' ');
        // A line over 199 characters is read in pieces, each with a key and value of its own.
        for (std::size_t piece = 0; piece < line.size(); piece += longestLine) {
            TextScanner scanner(std::string_view(line).substr(piece, longestLine));
            const std::string key(scanner.word());
            const std::string_view value = scanner.word();
            // This checks only that both words exist; a value that is no number is stored as 0.
            if (!scanner.failed())
                settings[key] = TextScanner(value).number();
        }
    }
    return settings;
}

// The product, for column vectors, of a shift by length and a turn by twist, both on x, a turn by
// tilt about y, then a shift by offset and a turn by angle, both on z.
osg::Matrixf linkMatrix(float twist, float length, float offset, float tilt, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float ca = std::cos(twist), sa = std::sin(twist);
    const float cb = std::cos(tilt), sb = std::sin(tilt);
    // clang-format off
    return {c * cb,               -s * cb,              sb,       sb * offset + length,
            sa * sb * c + s * ca, c * ca - sa * sb * s, -sa * cb, -sa * cb * offset,
            s * sa - ca * sb * c, s * sb * ca + c * sa, ca * cb,  ca * cb * offset,
            0,                    0,                    0,        1};
    // clang-format on
}

} // namespace

std::optional<ArmGeometry> ArmGeometry::decode(Bytes block, Bytes extendedBlock, LengthUnit unit) {
    if (block.size() != blockSize)
        return std::nullopt;
    ArmGeometry geometry;
    ByteReader reader(block);
    std::ranges::generate(geometry.twists, [&] { return readAngle(reader); });
    std::ranges::generate(geometry.lengths, [&] { return readLength(reader, unit); });
    std::ranges::generate(geometry.offsets, [&] { return readLength(reader, unit); });
    // An extended block of fewer than two bytes leaves the tilt at 0.
    if (ByteReader extended(extendedBlock); extendedBlock.size() >= valueSize)
        geometry.tilt = readAngle(extended);
    return geometry;
}

void ArmGeometry::applyTipFile(std::istream& file, LengthUnit unit) {
    auto settings = readSettings(file);
    const auto delta = [&](const char* key) {
        // A key that the file lacks reads as 0 and so corrects nothing.
        const float length = settings[key] * unitsPerInch(unit);
        return std::isfinite(length) ? length : 0;
    };
    // The corrections add to the present values, so a second call would apply them again.
    offsets[5] += delta("D5Delta");
    offsets[4] -= delta("D4Delta");
    lengths[5] += delta("A5Delta");
}

osg::Matrixf ArmGeometry::tipMatrix(const JointAngles& angles) const {
    osg::Matrixf tip;
    for (std::size_t link = 0; link < jointCount; ++link)
        tip *= linkMatrix(twists[link], lengths[link], offsets[link], link == tiltedLink ? tilt : 0, angles[link]);
    return tip;
}

osg::Vec3f anglesOf(const osg::Matrixf& t, OrientationConvention convention) {
    using std::atan2, std::hypot;
    // In each convention the angle computed with hypot stays within a quarter turn either way,
    // because hypot is never negative.
    if (convention == OrientationConvention::XyzFixed)
        return {atan2(t(2, 1), t(2, 2)), atan2(-t(2, 0), hypot(t(0, 0), t(1, 0))), atan2(t(1, 0), t(0, 0))};
    if (convention == OrientationConvention::YxzFixed)
        return {atan2(-t(1, 2), hypot(t(0, 2), t(2, 2))), atan2(t(0, 2), t(2, 2)), atan2(t(1, 0), t(1, 1))};
    return {atan2(-t(1, 2), t(2, 2)), atan2(t(0, 2), hypot(t(1, 2), t(2, 2))), atan2(-t(0, 1), t(0, 0))};
}

} // namespace korvexDP_base
