/*
 * Works the painting program as someone at its window would, and judges the outcome mostly from
 * the colours in pictures of that window. The fixture is display and painter in one, and its user
 * and gui act on it through pointer and keys. Amounts of paint are measured as the share of green
 * pixels above that of a bare window. The first test is one session whose steps build on each
 * other, so their order and pixel positions belong together.
 */
#include "GuiUser.h"
#include "Painter.h"

#include <cmath>

namespace test {
namespace {

/// A display that outlives the studio.
struct PaintingWindow : VirtualDisplay, Painter {
    /// Paints one and a half waves from `start` to the right, slowly at the ends and fast in the middle.
    void paintWave(osg::Vec2f start) {
        constexpr int steps = 12;
        gui.moveTo(start);
        user.press();
        for (int step = 1; step <= steps; ++step) {
            // The half cosine takes this from 0 to 1: of the 600 pixels, the first step covers
            // about 10 and the one after the middle about 78.
            const double along = (1 - std::cos(osg::PI * step / steps)) / 2;
            gui.moveTo(start + osg::Vec2f(osg::Vec2d(600 * along, 80 * std::sin(3 * osg::PI * along))));
        }
        user.release();
    }

    /// With the hand out of the way.
    osg::ref_ptr<osg::Image> look(const std::string& name) {
        gui.moveTo({1200, 600});
        return user.look(name);
    }

    double shareOfGreen(const std::string& name) {
        return shareOf(*look(name), [](const osg::Vec4f& pixel) { return pixel.g() > 2 * (pixel.r() + pixel.b()); });
    }

    User user{*this};
    GuiUser gui{*this, &user};
};

TEST_F(PaintingWindow, PaintChangeMoveReplaySaveEraseAndLoad) {
    const double bare = shareOfGreen("painting-bare");
    paintWave({400, 300});
    const double thin = shareOfGreen("painting-painted") - bare;
    EXPECT_GT(thin, 0.004);

    // The middle of the wave is at 400 + 600 / 2 and 300 - 80, so this position lies on the
    // stroke.
    gui.moveTo({700, 220});
    user.click(3);
    gui.click("diameter", {0.4f, 0.5f});
    gui.choose({"Color", "Coloring type"});
    user.look("painting-menu");
    user.key("Escape");
    const double thick = shareOfGreen("painting-thick") - bare;
    EXPECT_GT(thick, 2 * thin);

    user.key("Tab");
    gui.moveTo({700, 220});
    user.press();
    gui.moveTo({700, 370});
    user.release();
    EXPECT_LT(stroke().getPosition().y(), -2);

    gui.click("PlaybackPlayPauseIcon");
    gui.click("PlaybackPlayPauseIcon");
    EXPECT_LT(shareOfGreen("painting-paused") - bare, thick / 2);
    gui.click("PlaybackSlider", {1, 0.5f});
    const std::string saved = savedStrokes();
    user.key("F5");

    gui.click("Tool_Eraser");
    // The stroke was dragged from y 220 down to 370, so this is where the eraser has to hit it.
    gui.moveTo({700, 370});
    user.click();
    EXPECT_TRUE(objects().empty());
    user.key("F9");
    EXPECT_EQ(savedStrokes(), saved);
    EXPECT_NEAR(shareOfGreen("painting-loaded") - bare, thick, thick / 10);
}

TEST_F(PaintingWindow, EveryChoiceOfTheBrushLooksDifferent) {
    user.key("t");
    gui.click("diameter", {0.5f, 0.5f});
    user.key("Escape");
    paintWave({400, 350});

    // Each family ends with a choice on which the next one shows well.
    const std::vector<std::string> families[]{
        {"ConstantColorAdapter", "GradientSpeedColorAdapter", "GradientBeginEndColorAdapter"},
        {"DistanceGradientDiamAdapter", "BeginEndGradientDiamAdapter", "ConstantDiamAdapter"},
        {"RoundedSplineAdapter", "WaveSplineAdapter", "AnotherRectangularSplineAdapter", "RectangularSplineAdapter"},
        {"RMFrameAdapter", "AxisFrameAdapter", "HandFrameAdapter"},
    };
    for (const auto& family : families) {
        std::vector<osg::ref_ptr<osg::Image>> pictures;
        for (const std::string& choice : family) {
            stroke().GUIItemClicked(choice);
            const auto picture = look("painting-" + choice);
            // Pictures are compared within the family alone, each with those before it, so four
            // splines make six comparisons.
            for (const auto& other : pictures)
                EXPECT_GT(shareChanged(*other, *picture), 0.005) << choice;
            pictures.push_back(picture);
        }
    }
}

} // namespace
} // namespace test
