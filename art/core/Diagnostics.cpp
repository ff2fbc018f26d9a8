/*
 * Puts text and newline together into one string before it goes to its stream; the error helpers
 * build on one another, down to printErrorLine.
 */
#include "core/Diagnostics.h"

#include <algorithm>
#include <iostream>

namespace APQUENVARA {

void printLine(const std::string& text) {
    std::cout << text + '\n' << std::flush;
}

void printErrorLine(const std::string& text) {
    std::cerr << text + '\n';
}

std::string errorText(const std::string& method, const std::string& text) {
    return "APQUENVARA::" + method + " - " + text;
}

void printError(const std::string& method, const std::string& text) {
    printErrorLine(errorText(method, text));
}

int clampReporting(int value, int least, int most, const std::string& method, const std::string& what) {
    // std::clamp requires least <= most. With a range of 1 to 10, 12 becomes 10 and is reported.
    const int clamped = std::clamp(value, least, most);
    if (clamped != value)
        printError(method,
                   what + " " + std::to_string(value) + " is out of range, using " + std::to_string(clamped) + ".");
    return clamped;
}

} // namespace APQUENVARA
