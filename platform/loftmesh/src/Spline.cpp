/*
 * Evaluates a spline only when its points are asked for after a change, and keeps them in one
 * array that repeats the first point of a closed spline.
 */
#include <loftmesh/Spline.h>

namespace loftmesh {

osg::ref_ptr<osg::Vec3Array> Spline::getPoints() {
    if (stale) {
        auto& points = evaluated->asVector();
        // Drops the closing copy, so that evaluate finds its own last result to build on.
        points.resize(distinctCount);
        evaluate(points);
        distinctCount = points.size();
        if (isClosed() && !points.empty())
            points.push_back(points.front());
        stale = false;
    }
    return evaluated;
}

Points Spline::getDistinctPoints() {
    const Points points = getPoints()->asVector();
    return points.first(distinctCount);
}

void Spline::dirty() {
    // Set before the listeners run, as they may ask for points at once.
    stale = true;
    Source::dirty();
}

SplineDecorator::SplineDecorator(osg::ref_ptr<Spline> spline, const char* name, const char* description)
    : name(name), description(description) {
    decorated.set(std::move(spline));
}

} // namespace loftmesh
