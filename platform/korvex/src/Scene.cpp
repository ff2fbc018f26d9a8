/*
 * Keeps the table from IDs to objects and finds the object that a ray meets. The table holds plain
 * pointers, so an object's destructor has to remove its entry. pick sends a visitor with a ray
 * through the graph, and the nearest hit is traced back to the closest EnvironmentObject above it.
 */
#include <korvex/AvatarView.h>
#include <korvex/Scene.h>

#include <osgUtil/LineSegmentIntersector>

#include <ranges>

namespace korvex {

namespace {

const EnvironmentObject* nearestObject(const osg::NodePath& path) {
    for (osg::Node* node : path | std::views::reverse)
        if (const auto* object = dynamic_cast<const EnvironmentObject*>(node->asTransform()))
            return object;
    return nullptr;
}

/// Tests only the geometry of selectable objects.
class PointingVisitor : public osgUtil::IntersectionVisitor {
public:
    explicit PointingVisitor(osgUtil::Intersector* ray) : IntersectionVisitor(ray) {
        setTraversalMask(NodeMask::pointable);
    }

    using IntersectionVisitor::apply;
    void apply(osg::Geode& geode) override { applyIfSelectable(geode); }
    void apply(osg::Drawable& drawable) override { applyIfSelectable(drawable); }
    // What has a camera of its own lies on the screen, not in the world.
    void apply(osg::Camera&) override {}

private:
    template <class Leaf>
    void applyIfSelectable(Leaf& leaf) {
        const EnvironmentObject* object = nearestObject(getNodePath());
        // Only the closest object counts: a selectable child of an unselectable parent can still
        // be hit.
        if (object && object->getAttribute("SELECTABLE") != 0)
            IntersectionVisitor::apply(leaf);
    }
};

} // namespace

void Scene::addEnvironmentObject(EnvironmentObject* object) {
    if (!root->containsNode(object))
        root->addChild(object);
    registerEnvironmentObject(object);
}

void Scene::registerEnvironmentObject(EnvironmentObject* object) {
    objects[object->getID()] = object;
}

bool Scene::unregisterEnvironmentObject(const EnvironmentObject* object) {
    // An entry that another object took over under the same ID is left alone.
    return object && getEnvironmentObject(object->getID()) == object && objects.erase(object->getID()) > 0;
}

EnvironmentObject* Scene::getEnvironmentObject(ObjectID id) const {
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second;
}

ObjectID Scene::pick(const osg::Vec3f& eye, const osg::Vec3f& through) const {
    osg::Vec3d direction = osg::Vec3d(through) - eye;
    const double length = direction.normalize();
    // Zero, NaN and infinite lengths give no direction.
    if (!std::isnormal(length))
        return 0;
    // `through` gives just the direction; the ray runs on to farPlane.
    const osg::ref_ptr<osgUtil::LineSegmentIntersector> ray =
        new osgUtil::LineSegmentIntersector(eye, osg::Vec3d(eye) + direction * AvatarView::farPlane);
    ray->setIntersectionLimit(osgUtil::Intersector::LIMIT_NEAREST);
    PointingVisitor visitor(ray.get());
    root->accept(visitor);
    // nearestObject cannot be null here, as the visitor tests only geometry below an object.
    return ray->containsIntersections() ? nearestObject(ray->getFirstIntersection().nodePath)->getID() : 0;
}

} // namespace korvex
