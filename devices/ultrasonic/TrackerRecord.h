#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace korvexDP_base {

/// One report of the ultrasonic control unit, in its own raw units.
struct TrackerRecord {
    static constexpr std::size_t size = 16;

    std::uint8_t buttons; ///< Of the 3D mouse, in bits 0 to 4.
    bool outOfRange;      ///< The receiver cannot hear the transmitter; the pose means nothing.
    std::array<int, 3> position;
    std::array<int, 3> angles; ///< Pitch, yaw and roll.
};

TrackerRecord decodeRecord(std::span<const std::uint8_t, TrackerRecord::size> bytes);

} // namespace korvexDP_base
