/*
 * Dumps bytes to standard output, with '!' in place of unprintable characters.
 */
#include "common/Bytes.h"

#include <cctype>
#include <cstdio>

namespace korvexDP_base {

void printBuffer(Bytes bytes) {
    for (const std::uint8_t byte : bytes)
        std::printf(" 0x%02x %c ", byte, std::isprint(byte) ? byte : '!');
}

} // namespace korvexDP_base
