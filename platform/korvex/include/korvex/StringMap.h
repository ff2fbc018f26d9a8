#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace korvex {

struct StringHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// A hash table that can be searched with a std::string_view, without a copy of the key.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

} // namespace korvex
