#pragma once

#include <cstdint>
#include <span>

namespace korvexDP_base {

using Bytes = std::span<const std::uint8_t>;

/// Takes numbers off the front of some bytes, the most significant byte first. The caller knows that there are enough.
class ByteReader {
public:
    explicit ByteReader(Bytes bytes) : rest(bytes) {}

    int byte() {
        const int value = rest.front();
        rest = rest.subspan(1);
        return value;
    }
    int unsigned16() { return digits(2, 256); }
    int signed16() { return static_cast<std::int16_t>(unsigned16()); }
    /// A number of `count` bytes, each worth `base` times the next.
    int digits(int count, int base) {
        int value = 0;
        while (count-- > 0)
            value = value * base + byte();
        return value;
    }

private:
    Bytes rest;
};

/// Prints each byte in hexadecimal and as a character, for looking at a device's traffic.
void printBuffer(Bytes bytes);

} // namespace korvexDP_base
