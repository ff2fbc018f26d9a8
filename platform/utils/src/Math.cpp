/*
 * Intersects planes, lines and segments, and finds a least common multiple. The plane and line
 * tests compare a cross product with the lengths of its factors, so the inputs need not be
 * normalised. The 2D tests decide by x and y, and z is merely carried along. A crossing is written
 * only on success.
 */
#include <korvexUtils/Math.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

namespace korvexUtils::Math {
namespace {

/// Directions closer than this sine are parallel. It leaves room for directions that were once held in floats.
constexpr double parallelSine = 1e-5;

double cross2D(const osg::Vec3d& a, const osg::Vec3d& b) {
    return a.x() * b.y() - a.y() * b.x();
}

double length2D(const osg::Vec3d& v) {
    return std::hypot(v.x(), v.y());
}

} // namespace

bool getPlanesIntersection(const osg::Plane& first, const osg::Plane& second, osg::Vec3d& point,
                           osg::Vec3d& direction) {
    const osg::Vec3d n1 = first.getNormal();
    const osg::Vec3d n2 = second.getNormal();
    const osg::Vec3d along = n1 ^ n2;
    // Negated so that NaN is refused too, as is a zero normal, for which both sides are 0.
    if (!(along.length() > parallelSine * n1.length() * n2.length()))
        return false;
    // The point of the line nearest to the origin. For the planes x = 2 and y = 3, whose fourth
    // values are -2 and -3, it is (2, 3, 0).
    point = ((n1 * second[3] - n2 * first[3]) ^ along) / along.length2();
    direction = along / along.length();
    return true;
}

bool getLinesIntersection2D(const osg::Vec3d& pointA, const osg::Vec3d& directionA, const osg::Vec3d& pointB,
                            const osg::Vec3d& directionB, osg::Vec3d& crossing) {
    const double turn = cross2D(directionA, directionB);
    if (!(std::abs(turn) > parallelSine * length2D(directionA) * length2D(directionB)))
        return false;
    // The height is that of line A at the crossing; line B may pass above or below it.
    crossing = pointA + directionA * (cross2D(pointB - pointA, directionB) / turn);
    return true;
}

bool getAbscissaeIntersection2D(const osg::Vec3f& a1, const osg::Vec3f& a2, const osg::Vec3f& b1, const osg::Vec3f& b2,
                                osg::Vec3f& crossing) {
    const osg::Vec3d start = a1;
    const osg::Vec3d along = osg::Vec3d(a2) - start;
    const osg::Vec3d from = b1;
    const osg::Vec3d to = b2;
    const double fromSide = cross2D(along, from - start);
    const double toSide = cross2D(along, to - start);
    // Zero counts as the positive side, so segments on one line do not cross, and the divisor
    // below cannot be 0.
    if ((fromSide < 0) == (toSide < 0))
        return false;

    // For a from (0, 0) to (4, 0) and b from (1, -1) to (1, 3) the sides are -4 and 12, so the hit
    // lies a quarter of the way along b, at (1, 0), with b's height there.
    const osg::Vec3d hit = from + (to - from) * (fromSide / (fromSide - toSide));
    const osg::Vec3d flat(along.x(), along.y(), 0);
    const double reach = (hit - start) * flat;
    if (!(reach >= 0 && reach <= flat.length2()))
        return false;
    crossing = hit;
    return true;
}

int lcm(int a, int b) {
    // Worked out in 64 bits, which hold the multiple of any two ints: 65536 and 65537 give
    // 4295032832, which is too big for an int and comes back as 0.
    const auto multiple = std::lcm<std::int64_t, std::int64_t>(a, b);
    return std::in_range<int>(multiple) ? static_cast<int>(multiple) : 0;
}

} // namespace korvexUtils::Math
