/*
 * Consumes a text from the front, so each read starts where the last one stopped. Failure is
 * sticky: reads only ever set the flag, and none clears it.
 */
#include "common/TextScanner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace korvexDP_base {
namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '\0' || (c >= '\t' && c <= '\r');
}

} // namespace

void TextScanner::skipSeparators() {
    rest = {std::ranges::find_if_not(rest, isSeparator), rest.end()};
}

std::string_view TextScanner::word() {
    skipSeparators();
    const std::string_view found(rest.begin(), std::ranges::find_if(rest, isSeparator));
    rest.remove_prefix(found.size());
    hasFailed |= found.empty();
    return found;
}

void TextScanner::expect(std::string_view label) {
    skipSeparators();
    if (rest.starts_with(label))
        rest.remove_prefix(label.size());
    else
        hasFailed = true;
}

template <class Number>
Number TextScanner::read() {
    skipSeparators();
    // from_chars takes a leading minus but no plus, so "+5" must lose its sign first.
    if (rest.starts_with('+'))
        rest.remove_prefix(1);
    Number value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // Where no number is found, end is the start and nothing is consumed.
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    hasFailed |= error != std::errc{};
    return value;
}

int TextScanner::integer() {
    return read<int>();
}

float TextScanner::number() {
    // Read as a double, so that a number too small for a float is 0 and no failure.
    const auto value = read<double>();
    // A NaN fails this comparison as well, so it ends as 0 and a failure, like an infinity.
    if (std::abs(value) <= std::numeric_limits<float>::max())
        return static_cast<float>(value);
    hasFailed = true;
    return 0;
}

} // namespace korvexDP_base
