/*
 * Unpacks a report of the control unit: one byte of flags, three coordinates of three bytes and
 * three angles of two, 16 bytes in all. The reader moves on with each byte, so the fields must be
 * read in this order.
 */
#include "ultrasonic/TrackerRecord.h"

#include "common/Bytes.h"

namespace korvexDP_base {
namespace {

constexpr int buttonBits = 0x1F;
constexpr int outOfRangeBit = 0x20;
constexpr int dataBits = 0x7F;
constexpr int largestCoordinate = 0xFFFFF;
/// Not the 0x200000 of two's complement. The difference is far inside the dead band.
constexpr int negativeOffset = 0x1FFFFE;

int readNumber(ByteReader& reader, int length) {
    // Seven bits a byte, highest first: bytes 1 and 2 give 1 * 128 + 2 = 130.
    int value = 0;
    while (length-- > 0)
        value = value * (dataBits + 1) + (reader.byte() & dataBits);
    return value;
}

} // namespace

TrackerRecord decodeRecord(std::span<const std::uint8_t, TrackerRecord::size> bytes) {
    ByteReader reader(bytes);
    const int flags = reader.byte();
    TrackerRecord record{static_cast<std::uint8_t>(flags & buttonBits), (flags & outOfRangeBit) != 0, {}, {}};
    for (int& coordinate : record.position) {
        coordinate = readNumber(reader, 3);
        // The upper half of the 21-bit range stands for negative values: 0x100000 becomes
        // -1048574. Angles are left unsigned.
        if (coordinate > largestCoordinate)
            coordinate -= negativeOffset;
    }
    for (int& angle : record.angles)
        angle = readNumber(reader, 2);
    return record;
}

} // namespace korvexDP_base
