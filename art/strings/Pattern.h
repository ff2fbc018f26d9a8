#pragma once

#include <osg/Array>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace APQUENVARA {

/// The rule by which the points of one sector are joined to those of the next.
class Pattern {
public:
    /// The indexes of the two points of a string.
    struct Join {
        std::size_t left, right;
    };
    /// String `i` between two rows of `n` points, if the pattern has one.
    using Rule = std::optional<Join> (*)(std::size_t i, std::size_t n);

    constexpr Pattern(std::string_view name, Rule rule) : name(name), rule(rule) {}

    std::string getName() const { return std::string(name); }

    /// Appends the left and then the right end of every string to `lines`. Rows of different lengths are reported
    /// and give no strings.
    void generate(std::span<const osg::Vec3> left, std::span<const osg::Vec3> right, osg::Vec3Array& lines) const;

private:
    std::string_view name;
    Rule rule;
};

/// The pattern of that name; for an unknown name "NullPattern", which has no strings.
Pattern createPattern(std::string_view name);

/// The names that the menus offer, in their order.
std::vector<std::string> getPatternNames();

bool isPatternName(std::string_view name);

} // namespace APQUENVARA
