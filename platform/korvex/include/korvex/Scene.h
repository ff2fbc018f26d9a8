#pragma once

#include <korvex/EnvironmentObject.h>

namespace korvex {

/// The scene graph, and the register that finds its objects by id. The register keeps no object alive.
class Scene {
public:
    osg::Group* getRoot() const { return root.get(); }

    /// Hangs the object under the root and registers it.
    void addEnvironmentObject(EnvironmentObject* object);
    void registerEnvironmentObject(EnvironmentObject* object);
    /// Gives false if the object was not registered.
    bool unregisterEnvironmentObject(const EnvironmentObject* object);

    /// The registered object with that id, or null.
    EnvironmentObject* getEnvironmentObject(ObjectID id) const;
    std::size_t getObjectCount() const { return objects.size(); }

    /// The nearest shown, selectable object on the ray from `eye` through `through`, or 0. Geometry belongs to the
    /// nearest object above it; that of an object which is not selectable hides nothing.
    ObjectID pick(const osg::Vec3f& eye, const osg::Vec3f& through) const;

private:
    std::unordered_map<ObjectID, EnvironmentObject*> objects;
    osg::ref_ptr<osg::Group> root = new osg::Group;
};

} // namespace korvex
