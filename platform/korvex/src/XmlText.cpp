/*
 * Converts strings for the XML library, whose characters are UTF-16 units. Both directions first
 * scan the text: pure ASCII is copied unit by unit, and the rest goes through the library's
 * transcoder.
 */
#include "XmlText.h"

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>

#include <algorithm>

namespace korvex {

namespace {

// Below this value a UTF-8 byte and a UTF-16 unit are the same number.
constexpr unsigned asciiEnd = 0x80;

} // namespace

XmlText toXmlText(std::string_view text) {
    const auto* bytes = reinterpret_cast<const XMLByte*>(text.data());
    if (std::any_of(bytes, bytes + text.size(), [](XMLByte byte) { return byte >= asciiEnd; })) {
        try {
            return xercesc::TranscodeFromStr(bytes, text.size(), "UTF-8").str();
        } catch (const xercesc::XMLException&) {
            // Latin-1, then: each byte is its own code point.
        }
    }
    // Reached by ASCII and by text that failed as UTF-8, which is then Latin-1 as a whole: a lone
    // byte 0xE9 becomes U+00E9.
    return {bytes, bytes + text.size()};
}

void appendUtf8(std::string& text, const XMLCh* xmlText) {
    const std::basic_string_view<XMLCh> view(xmlText);
    if (std::ranges::all_of(view, [](XMLCh unit) { return unit < asciiEnd; })) {
        const std::size_t start = text.size();
        text.resize(start + view.size());
        std::ranges::transform(view, text.data() + start, [](XMLCh unit) { return static_cast<char>(unit); });
    } else {
        text += reinterpret_cast<const char*>(xercesc::TranscodeToStr(xmlText, "UTF-8").str());
    }
}

std::string toUtf8(const XMLCh* xmlText) {
    std::string text;
    appendUtf8(text, xmlText);
    return text;
}

} // namespace korvex
