/*
 * Decides which points of two equally long rows the strings join. A pattern is a name with a rule
 * that turns a string's number into one index for each row; `generate` asks the rule once for each
 * position and appends the two points. The lookup, the list of names and the name check share one
 * table. The null pattern stands outside it, so it is not listed and its own name does not count
 * as one.
 */
#include "strings/Pattern.h"

#include "core/Diagnostics.h"

#include <algorithm>

namespace APQUENVARA {
namespace {

using Index = std::size_t;
using Join = Pattern::Join;

constexpr Index same(Index i, Index) {
    return i;
}

constexpr Index mirrored(Index i, Index n) {
    return n - 1 - i;
}

// Reverses each half in itself: for n = 6, 0 1 2 3 4 5 become 2 1 0 5 4 3.
constexpr Index halvesMirrored(Index i, Index n) {
    return (i < n / 2 ? 0 : n) + n / 2 - 1 - i;
}

constexpr Index halvesSwapped(Index i, Index n) {
    return i < n / 2 ? i + n / 2 : i - n / 2;
}

constexpr Index firstHalfTwice(Index i, Index n) {
    return i < n / 2 ? i : i - n / 2;
}

// For n = 6 this gives 1 3 5 0 2 4, and for n = 5 it gives 1 3 0 2 4.
constexpr Index oddThenEven(Index i, Index n) {
    return i < n / 2 ? 2 * i + 1 : 2 * (i - n / 2);
}

template <auto left, auto right>
std::optional<Join> join(Index i, Index n) {
    return Join{left(i, n), right(i, n)};
}

// Flipping the lowest bit pairs 0 with 1 and 2 with 3, so the two strings of a pair cross. For n =
// 5, index 4 would need 5 and gets no string.
std::optional<Join> joinNeighbours(Index i, Index n) {
    const Index neighbour = i ^ 1;
    return neighbour < n ? std::optional(Join{i, neighbour}) : std::nullopt;
}

constexpr Pattern patterns[] = {
    {"Standard", join<same, mirrored>},
    {"Across", join<same, same>},
    {"Criss-cross", joinNeighbours},
    {"Double", join<same, halvesMirrored>},
    {"Hyperbolic", join<same, halvesSwapped>},
    {"Top", join<same, firstHalfTwice>},
    {"Top-Reverse", join<firstHalfTwice, same>},
    {"Split", join<same, oddThenEven>},
    {"Split-Reverse", join<oddThenEven, same>},
};

constexpr Pattern nullPattern{"NullPattern", [](Index, Index) { return std::optional<Join>(); }};

const Pattern* findPattern(std::string_view name) {
    const auto found = std::ranges::find(patterns, name, &Pattern::getName);
    return found != std::end(patterns) ? found : nullptr;
}

} // namespace

void Pattern::generate(std::span<const osg::Vec3> left, std::span<const osg::Vec3> right, osg::Vec3Array& lines) const {
    if (left.size() != right.size())
        return printError("PatternBase::generate", "Different size left/right array. Aborting generation");
    for (Index i = 0; i < left.size(); ++i) {
        if (const auto string = rule(i, left.size())) {
            lines.push_back(left[string->left]);
            lines.push_back(right[string->right]);
        }
    }
}

Pattern createPattern(std::string_view name) {
    const Pattern* found = findPattern(name);
    return found ? *found : nullPattern;
}

std::vector<std::string> getPatternNames() {
    std::vector<std::string> names;
    for (const Pattern& pattern : patterns)
        names.push_back(pattern.getName());
    return names;
}

bool isPatternName(std::string_view name) {
    return findPattern(name) != nullptr;
}

} // namespace APQUENVARA
