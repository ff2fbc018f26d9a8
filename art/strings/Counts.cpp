/*
 * Limits a count to its range without losing its fraction.
 */
#include "strings/Counts.h"

#include "core/Diagnostics.h"
#include "core/Menus.h"

namespace APQUENVARA {

double CountRange::admit(double value, const std::string& method, const std::string& key) const {
    const int whole = clampReporting(truncated(value), least, most, method, key);
    // In the range 3 to 256, 7.5 and 256.5 stay as they are, and 300 becomes 256.
    return value >= whole && value < whole + 1 ? value : whole;
}

} // namespace APQUENVARA
