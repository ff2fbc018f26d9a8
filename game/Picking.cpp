/*
 * Finds the scene object that a shot hits by sending a line segment through the scene graph.
 * pickEnvironmentObject builds the segment, EOLineSegmentIntersector decides which nodes it may
 * enter, and MyReadCallback loads paged parts on the way. The intersections are then searched for
 * the first that belongs to an object.
 */
#include "Picking.h"

#include <korvex/Finite.h>
#include <korvex/World.h>

#include <osgDB/ReadFile>
#include <osgUtil/LineSegmentIntersector>

#include <ranges>

namespace APTirovane {
namespace {

/// How far a shot carries, in lengths of its direction.
constexpr float range = 1000;

/// Passes over empty objects that are locked or cannot be selected.
class EOLineSegmentIntersector : public osgUtil::LineSegmentIntersector {
public:
    EOLineSegmentIntersector(const osg::Vec3d& start, const osg::Vec3d& end) : LineSegmentIntersector(start, end) {}

    bool enter(const osg::Node& node) override {
        const auto* object = dynamic_cast<const korvex::EnvironmentObject*>(&node);
        if (object && object->getNumChildren() == 0 &&
            (object->getAttribute("SELECTABLE") == 0 || object->getAttribute("LOCKED") != 0))
            return false;
        return LineSegmentIntersector::enter(node);
    }
};

/// Loads the paged models that the ray meets.
struct MyReadCallback : osgUtil::IntersectionVisitor::ReadCallback {
    osg::ref_ptr<osg::Node> readNodeFile(const std::string& filename) override {
        return osgDB::readRefNodeFile(filename);
    }
};

} // namespace

osg::ref_ptr<korvex::EnvironmentObject> pickEnvironmentObject(const osg::Vec3f& start, const osg::Vec3f& direction) {
    const osg::Vec3f end = start + direction * range;
    // A zero direction gives no segment, and a huge one overflows to infinity when multiplied by
    // the range; both count as a miss.
    if (end == start || !korvex::isFinite(end))
        return nullptr;
    const osg::ref_ptr ray = new EOLineSegmentIntersector(start, end);
    osgUtil::IntersectionVisitor visitor(ray, new MyReadCallback);
    korvex::world().getScenePtr()->getRoot()->accept(visitor);
    // Intersections are sorted nearest first. Each path runs from the root down to the geometry,
    // so reading it backwards finds the innermost object.
    for (const auto& intersection : ray->getIntersections())
        for (osg::Node* node : intersection.nodePath | std::views::reverse)
            if (auto* object = dynamic_cast<korvex::EnvironmentObject*>(node))
                return object;
    return nullptr;
}

} // namespace APTirovane
