#pragma once

#include <string_view>

namespace korvexDP_base {

/// Reads words and numbers off the front of a text, whatever the locale. White space and zero bytes separate them.
/// A read that fails gives nothing or 0 and leaves the scanner failed, so a whole record needs one check at its end.
class TextScanner {
public:
    explicit TextScanner(std::string_view text) : rest(text) {}

    std::string_view word();
    /// Fails unless the text goes on with `label`.
    void expect(std::string_view label);
    int integer();
    /// Fails for a number that is not finite as a float.
    float number();

    bool failed() const { return hasFailed; }
    bool atEnd() const { return rest.empty(); }

private:
    void skipSeparators();
    template <class Number>
    Number read();

    std::string_view rest;
    bool hasFailed = false;
};

} // namespace korvexDP_base
