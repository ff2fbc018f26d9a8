/*
 * Calculates one step of each of six chaotic maps, and finds a map by its name. A table row joins
 * a name, a scale and default parameters to a function; the caller feeds each returned point into
 * the next call. The functions take their parameters by position, so the rows and the functions
 * must agree on the order.
 */
#include "attractors/ComputeStrategy.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace APQUENVARA {
namespace {

using std::cos;
using std::sin;

// The index is not checked: `parameters` must hold at least `count` values, in the order in which
// the caller unpacks them.
template <std::size_t count>
std::array<double, count> valuesOf(const Parameters& parameters) {
    std::array<double, count> values;
    for (std::size_t i = 0; i < count; ++i)
        values[i] = parameters[i].value;
    return values;
}

// The maps are chaotic: reordering a sum changes the last bit, and with it every later point of a saved work.

osg::Vec3f lorenz(osg::Vec3d point, const Parameters& parameters) {
    // An Euler step of length dT. All three sums use the old point: with the defaults, (0.01,
    // 0.01, 0.01) goes to (0.01, 0.017336, 0.006724).
    const auto [x, y, z] = point._v;
    const auto [a, b, c, dT] = valuesOf<4>(parameters);
    return osg::Vec3d(x + a * dT * (y - x), y + dT * (b * x - y - x * z), z + dT * (x * y - c * z));
}

osg::Vec3f lorenz84(osg::Vec3d point, const Parameters& parameters) {
    const auto [x, y, z] = point._v;
    const auto [a, b, f, g, dT] = valuesOf<5>(parameters);
    return osg::Vec3d(x + dT * (-a * x - y * y - z * z + a * f), y + dT * (-y + x * y - b * x * z + g),
                      z + dT * (-z + b * x * y + x * z));
}

/// The textbook system with y and z exchanged, so that it lies flat and its spike points up.
osg::Vec3f rossler(osg::Vec3d point, const Parameters& parameters) {
    // Here d is the step length, as dT is in the Lorenz maps; at 0 the point stands still.
    const auto [x, y, z] = point._v;
    const auto [a, b, c, d] = valuesOf<4>(parameters);
    return osg::Vec3d(x - d * (y + z), y + d * (b + x * y - c * y), z + d * (x + a * z));
}

osg::Vec3f pickover(osg::Vec3d point, const Parameters& parameters) {
    // No step length: the point is replaced outright. The new z is a sine, so from the second step
    // on x and y stay within 2 of zero, and the orbit cannot diverge.
    const auto [x, y, z] = point._v;
    const auto [a, b, c, d] = valuesOf<4>(parameters);
    return osg::Vec3d(sin(a * y) - z * cos(b * x), z * sin(c * x) - cos(d * y), sin(x));
}

osg::Vec3f polynomial(osg::Vec3d point, const Parameters& parameters) {
    const auto [x, y, z] = point._v;
    const auto [a, b, c] = valuesOf<3>(parameters);
    return osg::Vec3d(a + y - y * z, b + z - x * z, c + x - x * y);
}

/// A plane map; z carries the angle by which the next step turns.
osg::Vec3f ikeda(osg::Vec3d point, const Parameters& parameters) {
    // The old x and y are turned by z and shrunk by b. The new angle runs from c - d at the
    // origin, 0.46 with the defaults, towards c far away.
    const auto [x, y, z] = point._v;
    const auto [a, b, c, d] = valuesOf<4>(parameters);
    return osg::Vec3d(a + b * (x * cos(z) - y * sin(z)), b * (x * sin(z) + y * cos(z)), c - d / (1 + x * x + y * y));
}

const ComputeStrategy strategies[] = {
    {"Lorenz", 0.5, {{0, 20, 11.23, "a"}, {0, 20, 6.25, "b"}, {0, 20, 2.35, "c"}, {0, 0.5, 0.14, "dT"}}, lorenz},
    {"Lorenz84",
     1.85,
     {{0, 10, 1.01, "a"}, {0, 10, 0.827, "b"}, {0, 10, 2.853, "f"}, {0, 10, 0.302, "g"}, {0, 0.5, 0.286, "dT"}},
     lorenz84},
    {"Rossler", 0.1, {{0, 10, 0.238, "a"}, {0, 10, 0.684, "b"}, {0, 10, 5.7, "c"}, {0, 0.5, 0.11, "d"}}, rossler},
    {"Pickover",
     5.0,
     {{-1.7, 2.24, 1.0, "a"}, {-1.7, 2.24, 1.8, "b"}, {-1.7, 2.24, 0.71, "c"}, {-1.7, 2.24, 1.51, "d"}},
     pickover},
    {"Polynomial", 1.0, {{0, 2, 1.1, "a"}, {0, 2, 0.3, "b"}, {0, 2, 1.6, "c"}}, polynomial},
    {"Ikeda", 2.5, {{0, 2, 0.55, "a"}, {0, 2, 0.97, "b"}, {0, 10, 7.74, "c"}, {0, 10, 7.28, "d"}}, ikeda},
};

} // namespace

const ComputeStrategy* findStrategy(std::string_view name) {
    // The match is exact, including case: "lorenz" finds nothing. The iterator of an array is a
    // plain pointer into the table, so it can be returned as it is.
    const auto found = std::ranges::find(strategies, name, &ComputeStrategy::name);
    return found == std::end(strategies) ? nullptr : found;
}

} // namespace APQUENVARA
