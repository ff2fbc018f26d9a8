/*
 * Turns values into text and back. Reading trims the text, then picks a reader by type; vectors
 * are taken apart word by word and each component goes through the same number reader as a single
 * value. Text that does not fit the type gives nullopt, never an exception.
 */
#include "ValueTypes.h"

#include <korvex/ValueText.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace korvex {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Without a format, to_chars writes the shortest text that reads back as the same number, whatever
// the locale. 32 characters hold any of the number types used here.
template <class Number>
void appendNumber(std::string& text, Number number) {
    std::array<char, 32> digits;
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
}

template <class Number>
std::optional<Number> readNumber(std::string_view word) {
    // from_chars takes a minus sign but no plus sign.
    if (word.starts_with('+'))
        word.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be the number, so "12px" is refused. The error needs its own check,
    // because for an empty word the end is reached too.
    if (error == std::errc::invalid_argument || end != word.data() + word.size())
        return std::nullopt;
    // from_chars also accepts "inf" and "nan", which are turned away here.
    if (error == std::errc())
        return std::isfinite(number) ? std::optional(number) : std::nullopt;

    // Integers out of range stop at the nearest limit: "99999999999" read as a 32-bit int gives
    // 2147483647.
    if constexpr (std::is_integral_v<Number>)
        return word.starts_with('-') ? std::numeric_limits<Number>::min() : std::numeric_limits<Number>::max();
    // Out of range is either too large, which is no value, or too small, which is as good as 0.
    const bool tiny = word.find("e-") != word.npos || word.find("E-") != word.npos;
    // As a double, "1e-400" gives 0 and "1e400" gives nothing.
    return tiny ? std::optional<Number>(0) : std::nullopt;
}

template <class Vector>
std::optional<Vector> readVector(std::string_view text) {
    Vector vector;
    for (auto& component : vector._v) {
        const auto number = readNumber<typename Vector::value_type>(takeWord(text));
        if (!number)
            return std::nullopt;
        component = *number;
    }
    // The count must match exactly. For three components "1 2" fails on an empty word, and "1 2 3
    // 4" leaves "4" over. Blanks at the end would be left over too, so the text must come in
    // trimmed.
    return text.empty() ? std::optional(vector) : std::nullopt;
}

std::optional<bool> readBool(std::string_view word) {
    if (word == "true" || word == "1")
        return true;
    if (word == "false" || word == "0")
        return false;
    return std::nullopt;
}

} // namespace

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view takeWord(std::string_view& text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    std::size_t length = 0;
    while (length < text.size() && !isSpace(text[length]))
        ++length;
    const std::string_view word = text.substr(0, length);
    // Drops one separator along with the word; the minimum covers the last word, which has none
    // after it.
    text.remove_prefix(std::min(length + 1, text.size()));
    return word;
}

template <class Value>
std::string toText(const Value& value) {
    std::string text;
    if constexpr (std::is_same_v<Value, std::string>) {
        text = value;
    } else if constexpr (std::is_same_v<Value, bool>) {
        text = value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<Value>) {
        appendNumber(text, value);
    } else {
        text.reserve(16 * std::size(value._v));
        for (const auto component : value._v) {
            if (!text.empty())
                text += ' ';
            appendNumber(text, component);
        }
    }
    return text;
}

template <class Value>
std::optional<Value> fromText(std::string_view text) {
    text = trimmed(text);
    if constexpr (std::is_same_v<Value, std::string>)
        return std::string(text);
    else if constexpr (std::is_same_v<Value, bool>)
        return readBool(text);
    else if constexpr (std::is_arithmetic_v<Value>)
        return readNumber<Value>(text);
    else
        return readVector<Value>(text);
}

// The templates are defined only in this source file, so other files can link just the types
// instantiated here.
#define KORVEX_INSTANTIATE(Value)                                                                                      \
    template std::string toText(const Value&);                                                                         \
    template std::optional<Value> fromText(std::string_view);
KORVEX_FOR_VALUE_TYPES(KORVEX_INSTANTIATE)

} // namespace korvex
