/*
 * Reports a failed attempt to open a port in two places: the failed step with its numeric error on
 * standard output, the port's name and the readable reason on standard error.
 */
#include "common/SerialLink.h"

#include <cstdio>

namespace korvexDP_base {

void printPortFailure(const os::SerialPort::Failure& failure, const std::string& port, const char* openContext,
                      const char* settingsContext) {
    using Step = os::SerialPort::Failure::Step;
    const int error = failure.reason.value();
    switch (failure.step) {
    case Step::Open:
        std::printf("%sCreateFile failed with error %d.\n", openContext, error);
        break;
    case Step::ReadSettings:
        std::printf("%sGetCommState failed with error %d.\n", settingsContext, error);
        break;
    // Neither context heads this message, so a caller's prefix does not appear here.
    case Step::WriteSettings:
        std::printf("SetCommState failed with error %d.\n", error);
        break;
    }
    std::fprintf(stderr, "Serial port '%s': %s.\n", port.c_str(), failure.reason.message().c_str());
}

} // namespace korvexDP_base
