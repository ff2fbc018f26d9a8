/*
 * Maps each result code to a fixed English text by using its numeric value as an index into a
 * table.
 */
#include "microscribe/HciResult.h"

#include <iterator>

namespace korvexDP_base {

const char* toString(HciResult result) {
    // The order must follow the enumerators of HciResult. The assertion below catches a missing or
    // extra text, but not two that are swapped.
    static constexpr const char* texts[] = {
        "Success",
        "Current packet not yet complete",
        "Try this HCI operation again",
        "Timed out waiting for packet",
        "Port number out of range",
        "Corrupted packet",
        "Unable to find HCI",
        "Found HCI but can't begin session",
        "Unable to open serial port",
        "Password rejected during config command",
        "Firmware version does not support this feature",
        "Unknown firmware parameter format",
    };
    static_assert(std::ssize(texts) == static_cast<int>(HciResult::BadFormat) + 1);
    return texts[static_cast<int>(result)];
}

} // namespace korvexDP_base
