/*
 * Drives the line bundles through menu commands, slider messages and hand moves, then judges them
 * by where the first curve's head gets to and by how many guide nodes are visible. The fixture
 * turns the technique on and sets the speed to 100, so that lines left free get more than 80 units
 * away within the frames a test runs. The distance check advances the scene itself, so the order
 * of expectations matters: those after it see lines that have flown on.
 */
#include "Finders.h"
#include "attractors/Ctrl_PerlinLines.h"

#include <gmock/gmock.h>
#include <osgParticle/ParticleSystemUpdater>

namespace APQUENVARA {
namespace {

using test::findAll;
using testing::HasSubstr;

class Perlin : public testing::Test, protected test::Studio {
protected:
    Perlin() : Studio("Ctrl_PerlinLines") { click("speed;100"); }

    void clickAt(const osg::Vec3f& point) { drag({point}); }
    void nextTool() { sendTo("SwitchTool", korvex::MessageBool{true}); }
    static LineBundle& bundle(std::size_t index = 0) { return object<PerlinLines>(index).bundle; }
    static osg::Vec3f head(std::size_t index = 0) { return bundle(index).curves().front()->back(); }

    /// The greatest distance of the first bundle's head from the point during the next frames.
    float farthestFrom(const osg::Vec3f& point) {
        float farthest = 0;
        // Takes the maximum over 100 frames, so a small result means the head stayed near all
        // along, while one far frame is enough for a large one.
        for (int frame = 0; frame < 100; ++frame) {
            frames();
            farthest = std::max(farthest, (head() - point).length());
        }
        return farthest;
    }

    static int guidesShown() {
        // Counts children by node mask, since one with mask 0 is in the graph but not drawn.
        int shown = 0;
        for (SteeringGuides* guides : findAll<SteeringGuides>(artArea()))
            for (unsigned i = 0; i < guides->getNumChildren(); ++i)
                shown += guides->getChild(i)->getNodeMask() != 0;
        return shown;
    }
};

TEST_F(Perlin, TheNestStartsABundleAtTheHandInTheAreasCoordinates) {
    // Undoing this pose takes the clicked (5, 2, 0) to (4, 2, 0) by the shift, to (0, 2, 4) by the
    // quarter turn and to (0, 1, 2) by the scale.
    AreaPose{{1, 0, 0}, osg::Quat(osg::PI_2, osg::Y_AXIS), {2, 2, 2}}.applyTo(artArea());
    clickAt({5, 2, 0});
    ASSERT_EQ(bundle().curves().size(), 10);
    EXPECT_LT((bundle().curves().front()->front() - osg::Vec3f(0, 1, 2)).length(), 1e-5);
}

TEST_F(Perlin, SlidersReachOldBundlesAndNewOnes) {
    click("start");
    for (const char* move : {"length;20", "interpolation;-30", "red;0.25", "start"})
        click(move);
    frames();
    // One start makes six bundles; the first six were there before the sliders moved, the other
    // six came after.
    ASSERT_EQ(objects().size(), 12);
    for (std::size_t i = 0; i < objects().size(); ++i) {
        EXPECT_EQ(bundle(i).active(), (LineSettings{1, 2, 24, {0.25f, 0, 1}}));
        EXPECT_THAT(bundle(i).curves().size(), testing::AllOf(testing::Ge(5), testing::Le(15)));
        for (const float coordinate : bundle(i).curves().front()->front()._v)
            EXPECT_LE(std::abs(coordinate), 5);
    }

    click("start/pause");
    const osg::Vec3f stopped = head();
    EXPECT_EQ(farthestFrom(stopped), 0);
    click("start/pause");
    EXPECT_GT(farthestFrom(stopped), 80);
}

TEST_F(Perlin, TheMagnetHoldsTheLinesUntilTheToolIsLeft) {
    clickAt({-10, 0, 0});
    clickAt({-10, 50, 0});
    nextTool();
    const osg::Vec3f magnet = head() + osg::Vec3f(5, 0, 0);
    clickAt(magnet);
    frames(10);
    EXPECT_LT(farthestFrom(magnet), 3);
    // Relies on the 100 frames that farthestFrom has just run: the second bundle, started 50 units
    // away, must have flown on past the magnet.
    EXPECT_GT(head(1).x(), 80);
    EXPECT_EQ(guidesShown(), 2);

    click("switchContext@Ctrl_Attractor");
    frames();
    EXPECT_EQ(guidesShown(), 0);
    click("switchContext@Ctrl_PerlinLines");
    nextTool();
    EXPECT_GT(farthestFrom(magnet), 80);
    EXPECT_EQ(guidesShown(), 0);
}

TEST_F(Perlin, TheGuidesFollowTheToolsWhileTheLinesArePaused) {
    clickAt({-10, 0, 0});
    click("start/pause");
    click("Tool_Magnet");
    clickAt({0, 0, 0});
    click("bounding");
    frames();
    // Two for the placed magnet and one for the box.
    EXPECT_EQ(guidesShown(), 3);
    click("Tool_Wand");
    click("bounding");
    frames();
    EXPECT_EQ(guidesShown(), 0);
}

TEST_F(Perlin, TheWandLeadsOnlyTheBundlePointedAt) {
    clickAt({-10, 0, 0});
    clickAt({-10, 50, 0});
    frames(12);
    click("start/pause");
    click("Tool_Wand");
    // The pause keeps the curve still while its point 40 is picked; the 12 frames before it have
    // to yield at least 41 points.
    clickAt((*bundle().curves().front())[40]);
    click("start/pause");

    const osg::Vec3f goal(-5, 0, 0);
    moveTo(goal);
    frames(40);
    EXPECT_LT(farthestFrom(goal), 3);
    EXPECT_GT(head(1).x(), 80);
    nextTool();
    EXPECT_GT(farthestFrom(goal), 80);
}

TEST_F(Perlin, TheBoxConfinesAllAndIsDrawnOnceWhileItIsOn) {
    click("bounding"); // Before there is a bundle.
    click("start");
    click("bounding");
    click("bounding");
    click("boundingSL;12");
    // The half unit above 12 / 2 is tolerance, and a cube reaching 6.5 each way has its corners at
    // 6.5 * sqrt(3), about 11.26.
    EXPECT_LT(farthestFrom({}), 6.5 * std::sqrt(3));
    EXPECT_LT(head(5).x(), 6.5);
    EXPECT_EQ(guidesShown(), 1);
    click("boundingVisible");
    frames();
    EXPECT_EQ(guidesShown(), 0);
    click("bounding");
    EXPECT_GT(farthestFrom({}), 80);
    EXPECT_EQ(guidesShown(), 0);
}

TEST_F(Perlin, ClearingAndDeletingLeaveNothingBehind) {
    const std::size_t emptyArea = findAll<osg::Node>(artArea()).size();
    click("start");
    frames(5);
    const auto updaters = findAll<osgParticle::ParticleSystemUpdater>(*world.getScenePtr()->getRoot());
    ASSERT_EQ(updaters.size(), 1);
    // Two particle systems for each of the six bundles, so deleting one bundle leaves 10.
    EXPECT_EQ(updaters[0]->getNumParticleSystems(), 12);

    object().GUIItemClicked("Delete");
    frames(2);
    EXPECT_EQ(updaters[0]->getNumParticleSystems(), 10);

    const std::string said = test::captureOutput([&] { load(save()); }).out;
    EXPECT_THAT(said, HasSubstr("Saving PerlinLiness not supported yet..."));
    EXPECT_THAT(said, HasSubstr("Loading PerlinLiness is not supported yet"));
    EXPECT_EQ(updaters[0]->getNumParticleSystems(), 0);
    EXPECT_EQ(findAll<osg::Node>(artArea()).size(), emptyArea);
}

} // namespace
} // namespace APQUENVARA
