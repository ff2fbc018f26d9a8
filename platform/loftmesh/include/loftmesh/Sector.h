#pragma once

#include <loftmesh/ColorGen.h>

namespace loftmesh {

/// A stretch of a path, from the fraction `start` of its points up to the fraction `end`, across the seam when `start`
/// is the greater. A sector is identified by its address. After changing one, mark its generator dirty.
struct Sector : osg::Referenced {
    /// The way in which the sector was drawn.
    enum Direction : int { Backward = 0, Forward = 1 };

    Sector(double start, double end, const osg::Vec4& color, Direction direction) { set(start, end, color, direction); }
    void set(double start, double end, const osg::Vec4& color, Direction direction);

    /// `start` and `end` as fractional indexes, from 0 to `pointCount` - 1, into the points of a path. Cut to a whole
    /// number, the fraction i / (number of distinct points) gives i, whether the path is open or closed.
    std::pair<double, double> getSectorRange(unsigned pointCount) const;

    double start; ///< Negative while the sector has no place yet; it then colours nothing.
    double end;
    osg::Vec4 color;
    Direction direction;
};

/// Shows sectors on a background colour, later ones over earlier ones.
class SectorColorGen : public ColorGen {
public:
    explicit SectorColorGen(const osg::Vec4& background) : background(background) {}

    const std::vector<osg::ref_ptr<Sector>>& getSectors() const { return sectors; }
    void addSector(osg::ref_ptr<Sector> sector);
    /// Removes `count` sectors from `position` on, as far as there are any.
    void removeSectors(std::size_t position, std::size_t count);
    std::vector<osg::Vec4> generate(Points path) const override;

private:
    osg::Vec4 background;
    std::vector<osg::ref_ptr<Sector>> sectors;
};

} // namespace loftmesh
