#pragma once

#include <osg/Plane>
#include <osg/Vec3d>
#include <osg/Vec3f>

/// Intersections of planes, lines and segments. Each gives false, and leaves its results alone, when there is none.
namespace korvexUtils::Math {

/// The line in which two planes meet: its point nearest to the origin and its unit direction.
bool getPlanesIntersection(const osg::Plane& first, const osg::Plane& second, osg::Vec3d& point, osg::Vec3d& direction);

/// Where two infinite lines cross, seen along z. The crossing lies on line A.
bool getLinesIntersection2D(const osg::Vec3d& pointA, const osg::Vec3d& directionA, const osg::Vec3d& pointB,
                            const osg::Vec3d& directionB, osg::Vec3d& crossing);

/// Where the segments a1-a2 and b1-b2 cross, seen along z. The crossing lies on b1-b2.
/// An end of b that lies exactly on a counts as being to its left, so a chain of segments that passes through a at
/// one of its joints crosses once, not twice.
bool getAbscissaeIntersection2D(const osg::Vec3f& a1, const osg::Vec3f& a2, const osg::Vec3f& b1, const osg::Vec3f& b2,
                                osg::Vec3f& crossing);

/// The least common multiple; 0 when either number is 0 or the result does not fit an int.
int lcm(int a, int b);

} // namespace korvexUtils::Math
