/*
 * Turns the movement of a hand along a hoop into the ends and direction of a sector.
 */
#include "strings/SectorDrag.h"

#include <cmath>

namespace APQUENVARA {

bool SectorDrag::moveTo(double place) {
    constexpr double halfTheHoop = 0.5;
    // A move from 0.95 to 0.05 is a jump of 0.9 and flips the flag; going back flips it again.
    const double jump = std::abs(place - std::exchange(sectorEnd, place));
    if (jump > halfTheHoop)
        wrapped = !wrapped;
    return jump > 0;
}

void SectorDrag::applyTo(loftmesh::Sector& sector) const {
    // Starting at 0.9 and crossing the seam to 0.1 gives a forward sector from 0.9 to 0.1. Without
    // the crossing, the same places give a backward one from 0.1 to 0.9.
    if (sectorEnd == sectorStart || (sectorEnd > sectorStart) != wrapped)
        sector.set(sectorStart, sectorEnd, sector.color, loftmesh::Sector::Forward);
    else
        sector.set(sectorEnd, sectorStart, sector.color, loftmesh::Sector::Backward);
}

} // namespace APQUENVARA
