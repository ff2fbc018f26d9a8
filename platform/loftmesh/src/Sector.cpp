/*
 * Colours stretches of a path, given as fractions of its number of points, over a background.
 * Sectors are painted in the order of the list, so a later one covers an earlier one.
 */
#include <loftmesh/Sector.h>

#include <algorithm>
#include <cmath>

namespace loftmesh {

void Sector::set(double newStart, double newEnd, const osg::Vec4& newColor, Direction newDirection) {
    start = newStart;
    end = newEnd;
    color = newColor;
    direction = newDirection;
}

std::pair<double, double> Sector::getSectorRange(unsigned pointCount) const {
    const auto indexOf = [pointCount](double fraction) {
        constexpr double roundingError = 1e-4; // Of a fraction that has been through a slider's float.
        const double index = fraction * pointCount;
        // Written so that NaN also gives 0.
        if (!(index > 0))
            return 0.0;
        const double whole = std::round(index);
        // With 10 points, 0.3 from a float gives 3.0000001 and becomes 3, while 1.0 gives 10 and
        // is held at the last index, 9.
        return std::min(std::abs(index - whole) < roundingError ? whole : index, pointCount - 1.0);
    };
    return {indexOf(start), indexOf(end)};
}

void SectorColorGen::addSector(osg::ref_ptr<Sector> sector) {
    sectors.push_back(std::move(sector));
    dirty();
}

void SectorColorGen::removeSectors(std::size_t position, std::size_t count) {
    if (position >= sectors.size())
        return;
    const auto first = sectors.begin() + static_cast<std::ptrdiff_t>(position);
    sectors.erase(first, first + static_cast<std::ptrdiff_t>(std::min(count, sectors.size() - position)));
    dirty();
}

std::vector<osg::Vec4> SectorColorGen::generate(Points path) const {
    const auto count = static_cast<unsigned>(path.size());
    std::vector colors(count, background);
    for (const auto& sector : sectors) {
        if (sector->start < 0 || count == 0)
            continue;
        const auto [first, last] = sector->getSectorRange(count);
        // A range whose start lies behind its end runs across the end of the path: with 10 points,
        // 8 to 2 becomes 8 to 12 and colours 8, 9, 0, 1 and 2.
        for (auto i = static_cast<unsigned>(first); i <= (first > last ? last + count : last); ++i)
            colors[i % count] = sector->color;
    }
    return colors;
}

} // namespace loftmesh
