#pragma once

#include "polyhedra/SimpleBox.h"

#include <span>

namespace APQUENVARA {

/// One line of a stellation diagram, shown as a bar that leaves the scene with it.
/// The line is kept in double: in float, lines that meet in one far point would miss each other.
class PS_StellationSegment : public osg::Referenced {
public:
    /// Points nearer than this to a line lie on it, and nearer than this to each other are the same.
    static constexpr double tolerance = 1e-5;

    PS_StellationSegment(const osg::Vec3d& point, const osg::Vec3d& direction, double halfLength);

    /// Makes the bar, reaching the half length to either side of the point.
    void attachVisual(osg::Group* parent, const osg::Vec4f& colour, bool visible);
    void setVisible(bool visible);

    double distanceToLine(const osg::Vec3d& p) const;
    /// Makes the bar end at the outermost of the `points` that lie on the line; with fewer than two it stays.
    void fitToPoints(std::span<const osg::Vec3d> points);

    const osg::Vec3d& getPoint() const { return point; }
    const osg::Vec3d& getDirection() const { return direction; }
    /// Null before `attachVisual`.
    const SimpleBox* getBar() const { return bar.get(); }

private:
    ~PS_StellationSegment() override;

    osg::Vec3d point;
    osg::Vec3d direction;
    double halfLength;
    osg::ref_ptr<SimpleBox> bar;
};

} // namespace APQUENVARA
