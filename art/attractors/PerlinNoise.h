#pragma once

#include <osg/Vec3f>

#include <array>
#include <cstdint>

namespace APQUENVARA {

/// A draw from `low` to `high`, both included, out of the C library's sequence.
double randomBetween(double low, double high);

/// Three-dimensional gradient noise. Each object shuffles a field of its own with `rand`.
class PerlinNoise {
public:
    PerlinNoise();

    /// Between about -1 and 1, and 0 at whole coordinates. The point must be finite.
    double noise(const osg::Vec3f& point) const;

private:
    static constexpr int tableSize = 256;

    int hash(int index) const { return permutation[index % tableSize]; }

    std::array<std::uint8_t, tableSize> permutation;
};

} // namespace APQUENVARA
