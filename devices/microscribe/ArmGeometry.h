#pragma once

#include "common/Bytes.h"
#include "microscribe/HciPackets.h"

#include <osg/Matrixf>
#include <osg/Vec3f>

#include <array>
#include <iosfwd>
#include <optional>

namespace korvexDP_base {

enum class LengthUnit { Millimetres, Inches };

/// The order in which three angles turn about the fixed axes. Euler angles are the same turns in reverse.
enum class OrientationConvention {
    XyzFixed,
    ZyxFixed,
    YxzFixed,
    ZyxEuler = XyzFixed,
    XyzEuler = ZyxFixed,
    ZxyEuler = YxzFixed,
};

using JointAngles = std::array<float, jointCount>;

/// The six links of an arm, in the modified convention of Denavit and Hartenberg. Angles are in radians.
struct ArmGeometry {
    std::array<float, jointCount> twists{};
    std::array<float, jointCount> lengths{};
    std::array<float, jointCount> offsets{};
    float tilt = 0; ///< Of the third link about its y axis, which only beta firmware knows.

    /// From the arm's parameter block and its extended block, which may be empty. Nothing for a block of the wrong
    /// size.
    static std::optional<ArmGeometry> decode(Bytes block, Bytes extendedBlock, LengthUnit unit);

    /// Corrects the last links for the user's stylus tip, from lines like "D5Delta = 0.5", in inches.
    void applyTipFile(std::istream& file, LengthUnit unit);

    /// The frame of the stylus tip, for column vectors: column 3 is its position and column 2 its z axis.
    osg::Matrixf tipMatrix(const JointAngles& angles) const;
};

/// The turns about x, y and z, in radians, that give the rotation of a tip matrix.
osg::Vec3f anglesOf(const osg::Matrixf& tip, OrientationConvention convention);

} // namespace korvexDP_base
