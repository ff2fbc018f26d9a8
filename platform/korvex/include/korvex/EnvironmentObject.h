#pragma once

#include <korvex/Ability.h>

#include <osg/MatrixTransform>

namespace korvex {

/// What the bits of a node mask mean to the host.
namespace NodeMask {
constexpr osg::Node::NodeMask drawn = 1;      ///< Drawn and exported.
constexpr osg::Node::NodeMask guide = 2;      ///< Drawn, but not exported: for what only helps with the work.
constexpr osg::Node::NodeMask pointable = 32; ///< Found by Scene::pick.
} // namespace NodeMask

/// An object of the scene: a node with an id, a pose, a model and abilities. Hold it by osg::ref_ptr.
/// Its address is `EO|id`. When it is destroyed, so are its abilities.
class EnvironmentObject : public BaseClass, public osg::MatrixTransform {
public:
    /// A shown object with an id of its own, far above those that scene definitions choose.
    EnvironmentObject();

    ObjectID getID() const { return id; }
    /// Fails when the id is 0 or another object has it. Abilities keep the addresses they have.
    bool setID(ObjectID newId);

    /// Hangs the child under this object and makes it known to the scene.
    void addEOChild(EnvironmentObject* child);
    /// Undoes addEOChild. This destroys the child if nothing else holds it.
    void removeEOChild(EnvironmentObject* child);

    /// Hands the ability to the world as one of this object's, without initialising it.
    template <class Kind>
    Kind* addAbility(std::unique_ptr<Kind> ability) {
        return static_cast<Kind*>(adopt(std::move(ability)));
    }
    /// The object's first ability of that plug-in and name, or null.
    Ability* getAbility(std::string_view plugin, std::string_view name) const;

    /// Makes the model file the object's geometry, in the place of an earlier one. A failure changes nothing.
    bool loadGeometry(const std::string& path);

    /// A hidden object is neither drawn, nor pointed at, nor exported.
    void show() { setNodeMask(~0U); }
    void hide() { setNodeMask(0); }
    bool isVisible() const { return getNodeMask() != 0; }

    /// The pose in the parent's coordinates: scaled, then turned, then moved. The setters write the node's matrix, and
    /// ignore a value that is not finite.
    const osg::Vec3f& getPosition() const { return position; }
    const osg::Quat& getOrientation() const { return orientation; }
    osg::Matrixd getRotation() const { return osg::Matrixd::rotate(orientation); }
    const osg::Vec3f& getScale() const { return scale; }
    void setPosition(const osg::Vec3f& value);
    void setPosition(float x, float y, float z) { setPosition({x, y, z}); }
    /// The quaternion need not have length 1; one of length 0 is no rotation.
    void setRotation(const osg::Quat& value);
    void setRotation(double angle, float x, float y, float z) { setRotation(osg::Quat(angle, osg::Vec3f(x, y, z))); }
    void setScale(const osg::Vec3f& value);
    void setScale(float x, float y, float z) { setScale({x, y, z}); }

protected:
    ~EnvironmentObject() override;

private:
    Ability* adopt(std::unique_ptr<Ability> ability);
    void writeMatrix();

    ObjectID id = 0;
    osg::Vec3f position;
    osg::Quat orientation;
    osg::Vec3f scale{1, 1, 1};
    osg::ref_ptr<osg::Node> model;
};

} // namespace korvex
