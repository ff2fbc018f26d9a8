/*
 * Loads the models and textures under data/Quenvara and measures them: bounding boxes for the
 * cursors, the vase and the studio, alpha values for the particle images. Each test builds its
 * TestHost or Sandbox before it loads anything, as the paths are relative to the working
 * directory.
 */
#include "TestHost.h"

#include <osg/ComputeBoundsVisitor>
#include <osgDB/ReadFile>

#include <gtest/gtest.h>

namespace {

osg::ref_ptr<korvex::EnvironmentObject> load(const std::string& path) {
    osg::ref_ptr object = new korvex::EnvironmentObject;
    EXPECT_TRUE(object->loadGeometry("data/Quenvara/" + path)) << path;
    return object;
}

// The reference that load() returns lives to the end of its statement, so the object outlasts the
// traversal.
osg::BoundingBox boundsOf(const std::string& path) {
    osg::ComputeBoundsVisitor bounds;
    load(path)->accept(bounds);
    return bounds.getBoundingBox();
}

TEST(GeneratedData, EveryCursorIsSmallAndAtTheHand) {
    const test::TestHost host;
    for (const std::string name : {"Brush", "Pen", "Tongs", "Eraser", "Slice", "Magic_Wand", "Magnet", "Selector",
                                   "Rotation", "Hook", "Knife"}) {
        const osg::BoundingBox bounds = boundsOf("Models/Cursors/" + name + ".3ds");
        EXPECT_TRUE(bounds.contains({0, 0, 0}, 0.1f)) << name;
        // The radius of a box is half its diagonal: a cube with edges of 1 has 0.87 and would
        // pass.
        EXPECT_GT(bounds.radius(), 0.4f) << name;
        EXPECT_LT(bounds.radius(), 1.3f) << name;
    }
}

TEST(GeneratedData, TheVaseStandsUprightOnAGroundThatCannotBePointedAt) {
    test::TestHost host;
    EXPECT_NEAR(boundsOf("Templates/Vase.obj").yMin(), -4.95f, 1e-3f);
    EXPECT_NEAR(boundsOf("Models/Studio.osg").yMin(), -4.95f, 1e-3f);

    korvex::Scene& scene = *host.world.getScenePtr();
    scene.addEnvironmentObject(load("Models/Studio.osg"));
    EXPECT_EQ(scene.pick(host.world.getActualAvatarView().getPosition(), {1, -4, 0}), 0);
}

TEST(GeneratedData, ParticlesFadeOutBeforeTheEdgeOfTheirSquare) {
    const test::Sandbox sandbox;
    for (const std::string name : {"particle.png", "smoke.rgb"}) {
        const osg::ref_ptr<osg::Image> image = osgDB::readRefImageFile("data/Quenvara/Textures/" + name);
        // Has to stop the test, because the next lines dereference the image.
        ASSERT_TRUE(image) << name;
        EXPECT_GT(image->getColor(image->s() / 2, image->t() / 2).a(), 0.1f) << name;
        EXPECT_EQ(image->getColor(0, image->t() / 2).a(), 0) << name;
    }
}

} // namespace
