#pragma once

#include <string>

namespace APQUENVARA {

/// The values that a count may have. They are far wider than its slider, and only keep a file from asking for the
/// impossible.
struct CountRange {
    int least, most;

    /// `value`, fraction and all; or, after an error line that names `method` and `key`, the end that it lies beyond.
    double admit(double value, const std::string& method, const std::string& key) const;
};

constexpr CountRange cornerCounts{3, 256};

} // namespace APQUENVARA
