/*
 * Provides random draws and a smooth noise field, both fed by std::rand. The constructor shuffles
 * a table once; after that, noise is a pure function of the point. It finds the unit cube around
 * the point, hashes each of the eight corners to a gradient, and blends the eight results along x,
 * then y, then z.
 */
#include "attractors/PerlinNoise.h"

#include <osg/Vec3d>

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace APQUENVARA {
namespace {

constexpr double cellsPerPeriod = 255;

/// From the centre of a cube to the middles of its edges.
const std::array<osg::Vec3d, 12> gradients{{{1, 1, 0},
                                            {-1, 1, 0},
                                            {1, -1, 0},
                                            {-1, -1, 0},
                                            {1, 0, 1},
                                            {-1, 0, 1},
                                            {1, 0, -1},
                                            {-1, 0, -1},
                                            {0, 1, 1},
                                            {0, -1, 1},
                                            {0, 1, -1},
                                            {0, -1, -1}}};

// Runs from 0 at t = 0 through 0.5 at t = 0.5 to 1 at t = 1. Its first and second derivatives are
// 0 at both ends.
double fade(double t) {
    return t * t * t * (t * (6 * t - 15) + 10);
}

double lerp(double a, double b, double t) {
    return (1 - t) * a + t * b;
}

} // namespace

double randomBetween(double low, double high) {
    constexpr int largestDraw = 32767; // All that the C standard promises, whatever RAND_MAX is.
    // The mask keeps the low 15 bits, so the result is one of 32768 evenly spaced values: a draw
    // of 0 gives low, and 32767 gives high.
    return (std::rand() & largestDraw) * (high - low) / largestDraw + low;
}

PerlinNoise::PerlinNoise() {
    std::iota(permutation.begin(), permutation.end(), 0);
    // Swaps alone keep every value from 0 to 255 in the table exactly once.
    for (auto& entry : permutation)
        std::swap(entry, permutation[std::rand() % tableSize]);
}

double PerlinNoise::noise(const osg::Vec3f& point) const {
    std::array<int, 3> cell;
    osg::Vec3d offset;
    for (int axis = 0; axis < 3; ++axis) {
        const double whole = std::floor(point[axis]);
        // The table lookup in hash needs an index that is not negative, and fmod keeps the sign of
        // its first argument.
        cell[axis] = static_cast<int>(std::abs(std::fmod(whole, cellsPerPeriod)));
        offset[axis] = point[axis] - whole;
    }
    const auto corner = [&](int i, int j, int k) {
        // The sums may pass the end of the table, for example 254 + 1 + 255 = 510, and hash wraps
        // them.
        const int index = hash(cell[0] + i + hash(cell[1] + j + hash(cell[2] + k)));
        return static_cast<float>(gradients[index % gradients.size()] * (offset - osg::Vec3d(i, j, k)));
    };
    const auto edge = [&](int j, int k) { return lerp(corner(0, j, k), corner(1, j, k), fade(offset.x())); };
    const auto face = [&](int k) { return lerp(edge(0, k), edge(1, k), fade(offset.y())); };
    return lerp(face(0), face(1), fade(offset.z()));
}

} // namespace APQUENVARA
