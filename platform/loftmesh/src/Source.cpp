/*
 * Bounds numbers to usable counts and tells listeners of changes.
 */
#include <loftmesh/Source.h>

#include <algorithm>

namespace loftmesh {

unsigned saneCount(double value, unsigned least, unsigned most) {
    // NaN gives `least`, and the cap comes before the cast, which could not hold a huge value.
    return value > least ? static_cast<unsigned>(std::min<double>(value, most)) : least;
}

void Source::dirty() {
    for (const auto* listener : listeners)
        (*listener)();
}

} // namespace loftmesh
