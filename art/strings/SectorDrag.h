#pragma once

#include <loftmesh/Sector.h>

namespace APQUENVARA {

/// The arc that a hand sweeps along a hoop, in either direction and across the seam. Places are fractions of the
/// outline, from 0 up to 1.
class SectorDrag {
public:
    explicit SectorDrag(double start) : sectorStart(start), sectorEnd(start) {}

    /// False when the hand is where it was. A jump of more than half the hoop counts as a crossing of the seam.
    bool moveTo(double place);

    /// Gives the sector the ends and the direction of the arc.
    void applyTo(loftmesh::Sector& sector) const;

private:
    double sectorStart;
    double sectorEnd;
    bool wrapped = false;
};

} // namespace APQUENVARA
