/*
 * Places an object in the scene graph and keeps its ID, its address and its entry in the scene's
 * table in step. The World owns the abilities, so an object finds its own by comparing owners and
 * has them destroyed in its destructor. Position, rotation and scale are kept apart, and the
 * matrix is built anew from all three.
 */
#include <korvex/Finite.h>
#include <korvex/World.h>

#include <osgDB/ReadFile>

#include <algorithm>

namespace korvex {

namespace {

constexpr ObjectID firstAutomaticId = 10'000'000;

} // namespace

EnvironmentObject::EnvironmentObject() {
    static ObjectID nextId = firstAutomaticId;
    // A number that is already taken is skipped.
    while (!setID(nextId++)) {
    }
    getOrCreateStateSet();
}

EnvironmentObject::~EnvironmentObject() {
    if (World* current = World::instance()) {
        current->destroyAbilities([this](const Ability& ability) { return ability.getOwner() == this; });
        current->getScenePtr()->unregisterEnvironmentObject(this);
    }
}

bool EnvironmentObject::setID(ObjectID newId) {
    // 0 stays free because Scene::pick returns it when nothing is hit.
    if (newId == 0 || !setSenderString("EO|" + std::to_string(newId)))
        return false;
    World* current = World::instance();
    // The table is keyed by ID, so the entry has to go while `id` still holds the old one.
    const bool registered = current && current->getScenePtr()->unregisterEnvironmentObject(this);
    id = newId;
    if (registered)
        current->getScenePtr()->registerEnvironmentObject(this);
    return true;
}

void EnvironmentObject::addEOChild(EnvironmentObject* child) {
    // A child has few parents, while the art area has thousands of children.
    const ParentList& parents = child->getParents();
    if (std::ranges::find(parents, this) == parents.end())
        addChild(child);
    if (World* current = World::instance())
        current->getScenePtr()->registerEnvironmentObject(child);
}

void EnvironmentObject::removeEOChild(EnvironmentObject* child) {
    // Comes first, because removeChild may drop the last reference and delete the child.
    if (World* current = World::instance())
        current->getScenePtr()->unregisterEnvironmentObject(child);
    removeChild(child);
}

Ability* EnvironmentObject::adopt(std::unique_ptr<Ability> ability) {
    return world().addAbility(std::move(ability), this);
}

Ability* EnvironmentObject::getAbility(std::string_view plugin, std::string_view name) const {
    for (const auto& ability : world().abilities)
        if (ability->getOwner() == this && ability->getPluginName() == plugin && ability->getAbilityName() == name)
            return ability.get();
    return nullptr;
}

bool EnvironmentObject::loadGeometry(const std::string& path) {
    // Asked for a file that is not there, osgDB would search other folders and read meaning into the name.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    // Left alone, the obj reader turns a model from y up to z up.
    const osg::ref_ptr<osgDB::Options> options = new osgDB::Options("noRotation");
    const osg::ref_ptr<osg::Node> loaded = osgDB::readRefNodeFile(path, options.get());
    if (!loaded)
        return false;
    // Only now does the old model go, so a failed load keeps it.
    removeChild(model.get());
    model = loaded;
    addChild(model.get());
    return true;
}

void EnvironmentObject::setPosition(const osg::Vec3f& value) {
    if (isFinite(value))
        position = value;
    writeMatrix();
}

void EnvironmentObject::setRotation(const osg::Quat& value) {
    // One NaN or infinite component makes the length so too, hence one test covers all four.
    if (!std::isfinite(value.length()))
        return;
    orientation = unitRotation(value);
    writeMatrix();
}

void EnvironmentObject::setScale(const osg::Vec3f& value) {
    if (isFinite(value))
        scale = value;
    writeMatrix();
}

void EnvironmentObject::writeMatrix() {
    osg::Matrixd matrix = getRotation();
    // Scale acts first, then rotation, then position: with scale 2, a quarter turn about z and
    // position (5, 0, 0), the point (1, 0, 0) goes to (5, 2, 0).
    matrix.preMultScale(scale);
    matrix.setTrans(position);
    setMatrix(matrix);
}

} // namespace korvex
