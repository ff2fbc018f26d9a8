#include "Finders.h"
#include "GuiUser.h"

#include <gtest/gtest.h>
#include <osgParticle/ParticleSystem>

namespace APQUENVARA {
namespace {

/// Only the art is that colourful, and the blue of the panels' chosen icons, which is not counted.
bool isVivid(const osg::Vec4f& colour) {
    const auto [least, most] = std::minmax({colour.r(), colour.g(), colour.b()});
    return most - least > 0.45f && !(colour.r() < colour.g() && colour.g() < colour.b());
}

class AttractorsWindow : public testing::Test {
protected:
    /// The share of the window that art covers.
    double artShown(const std::string& name) {
        studio.finishClouds();
        return test::shareOf(*user.look("attractors-" + name), isVivid);
    }

    const osg::Vec2f centre{640, 450};
    test::VirtualDisplay display;
    test::Studio studio;
    test::User user{studio};
    test::GuiUser gui{studio, &user};
};

TEST_F(AttractorsWindow, EverySystemIsSeenAndCanBeErased) {
    gui.click("switchContext@Ctrl_Attractor");
    gui.click("Tool_Eraser");
    gui.moveTo(centre + osg::Vec2f(0, 20));
    ASSERT_LT(artShown("empty"), 0.0005);
    for (const std::string system : {"Lorenz", "Lorenz84", "Rossler", "Pickover", "Ikeda", "Julia"}) {
        studio.click(system);
        EXPECT_GT(artShown(system), 0.001) << system;
        user.click();
        ASSERT_TRUE(studio.objects().empty()) << system;
    }
}

TEST_F(AttractorsWindow, TheSliceCutsWhileHeldAndTheWandShapes) {
    gui.click("switchContext@Ctrl_Attractor");
    gui.click("Julia");
    gui.click("Tool_Slice");
    gui.moveTo(centre);
    const double whole = artShown("whole");
    user.press();
    const double slice = artShown("slice");
    EXPECT_GT(slice, whole / 50);
    EXPECT_LT(slice, whole / 4);
    user.release();
    EXPECT_NEAR(artShown("whole"), whole, whole / 50);

    gui.click("Tool_MagicWand");
    user.key("t");
    gui.click("precision", {0.25f, 0.5f});
    user.key("Escape");
    gui.moveTo(centre);
    const auto ball = user.look("attractors-ball");
    user.press();
    user.moveBy(-300, 0);
    user.release();
    EXPECT_GT(test::shareChanged(*ball, *user.look("attractors-shaped")), whole / 2);
}

TEST_F(AttractorsWindow, PerlinLinesTrailParticlesAndShowTheirGuides) {
    gui.click("switchContext@Ctrl_PerlinLines");
    gui.click("speed", {0.97f, 0.5f});
    gui.moveTo({400, 400});
    user.click();
    gui.click("start");
    gui.click("bounding");
    studio.frames(20);
    EXPECT_GT(artShown("lines"), 0.002);
    for (const auto* system : test::findAll<osgParticle::ParticleSystem>(studio.artArea()))
        EXPECT_GT(system->numParticles() - system->numDeadParticles(), 0);

    gui.click("Tool_Magnet");
    gui.moveTo({800, 350});
    user.click();
    gui.moveTo({500, 350});
    const auto guided = user.look("attractors-magnet");
    gui.click("bounding");
    EXPECT_GT(test::shareChanged(*guided, *user.look("attractors-unbounded")), 0.1);
}

} // namespace
} // namespace APQUENVARA
