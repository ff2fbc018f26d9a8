/*
 * Lets the tests pass strings as bytes to decoders and compare rotations, with a tolerance of 1e-4
 * on the length of the quaternions' difference.
 */
#pragma once

#include "IsAt.h"
#include "common/Bytes.h"

#include <gmock/gmock.h>
#include <osg/Quat>
#include <osg/Vec3f>
#include <osg/io_utils>

#include <string>

inline korvexDP_base::Bytes asBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

using test::IsAt;

/// A quaternion and its negative are the same rotation.
MATCHER_P4(IsRotation, x, y, z, w, "") {
    const osg::Quat expected(x, y, z, w);
    return std::min((arg - expected).length(), (arg + expected).length()) < 1e-4;
}
