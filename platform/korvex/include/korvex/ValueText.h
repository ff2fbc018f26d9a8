#pragma once

#include <osg/Quat>
#include <osg/Vec2f>
#include <osg/Vec3d>
#include <osg/Vec3f>
#include <osg/Vec4f>

#include <optional>
#include <string>
#include <string_view>

/// The text form of values in files, scene definitions and replay scripts. Numbers take the shortest form that reads
/// back exactly, whatever the locale, and are parted by a blank; a quaternion is x y z w.
///
/// The value types are bool, int, unsigned long, float, double, std::string, Vec2f, Vec3f, Vec3d, Vec4f and Quat.
namespace korvex {

template <class Value>
std::string toText(const Value& value);

/// Nothing for a text that is not one whole, finite value. An integer beyond its type's range gives the nearest limit.
template <class Value>
std::optional<Value> fromText(std::string_view text);

/// `text` without the white space at its ends.
std::string_view trimmed(std::string_view text);

/// Takes the first word, and the one blank behind it, off `text`.
std::string_view takeWord(std::string_view& text);

} // namespace korvex
