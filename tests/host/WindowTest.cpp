#include "Desktop.h"
#include "IsAt.h"

#include <korvexUtils/HighlightCallback.h>

#include <osg/ShapeDrawable>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A red ball in the middle of a black view.
struct HostWindow : testing::Test {
    HostWindow() {
        host.loadSceneText("<Scene><View><Position>0 0 10</Position><Background>0 0 0 1</Background></View></Scene>");
        ball->setColor({1, 0, 0, 1});
        host.world.getScenePtr()->getRoot()->addChild(ball);
    }

    static bool isLit(const osg::Vec4f& colour) { return colour.r() > 0.02F; }

    test::VirtualDisplay display;
    test::TestHost host;
    osg::ref_ptr<osg::ShapeDrawable> ball = new osg::ShapeDrawable(new osg::Sphere({}, 2));
};

/// What the keyboard-and-mouse driver makes of a desktop that others use as well.
struct SharedWindow : testing::Test {
    SharedWindow() { host.loadSceneText("<Scene><Device Type='KeyboardMouse'/></Scene>"); }

    static std::string pointerPlace() {
        const std::string said = test::VirtualDisplay::xdotool("getmouselocation");
        return said.substr(0, said.find(" screen"));
    }

    test::VirtualDisplay display;
    test::TestHost host;
    std::vector<std::string>& keys = host.recordValues<std::string>("De|0#Key");
    std::vector<std::string>& buttons = host.recordValues<std::string>("De|0#MouseButton");
    std::vector<osg::Vec2f>& moves = host.recordValues<osg::Vec2f>("De|0#MousePosition");
};

} // namespace

TEST_F(HostWindow, ShapesAreLitAndHaveSmoothEdges) {
    test::User user(host);
    const osg::ref_ptr<osg::Image> lit = user.look("ball");
    EXPECT_GT(test::shareOf(*lit, [](auto& colour) { return colour.r() > 0.9F; }), 0.01);
    EXPECT_GT(test::shareOf(*lit, [](auto& colour) { return colour.r() > 0.2F && colour.r() < 0.6F; }), 0.01);

    // Unlit, a pixel between black and red can only be one that the edge runs through.
    ball->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    EXPECT_GT(
        test::shareOf(*user.look("flat-ball"), [](auto& colour) { return colour.r() > 0.2F && colour.r() < 0.8F; }),
        0.0003);
}

TEST_F(HostWindow, ResizingShowsMoreWithoutStretching) {
    test::User user(host);
    const double before = test::shareOf(*user.look("wide"), isLit) * 1280 / 800;
    user.xdotool("search --name korvex windowsize --sync 600 600");
    const osg::ref_ptr<osg::Image> square = user.look("square");
    EXPECT_EQ(host.world.getActualAvatarView().width, 600);
    EXPECT_EQ(square->t(), 600);
    EXPECT_NEAR(test::shareOf(*square, isLit), before, 0.005);
}

TEST_F(HostWindow, AHighlightTintsItsNodeAndLeavesNoTrace) {
    const osg::ref_ptr<korvexUtils::HighlightCallback> highlight = new korvexUtils::HighlightCallback(1.0);
    ball->setUpdateCallback(highlight);
    test::User user(host);
    const osg::ref_ptr<osg::Image> plain = user.look("plain");

    highlight->setHighlighting(true);
    host.frames();
    EXPECT_NEAR(test::shareChanged(*plain, *user.look("highlighted")), test::shareOf(*plain, isLit), 0.005);
    highlight->setHighlighting(false);
    host.frames();
    EXPECT_EQ(test::shareChanged(*plain, *user.look("plain-again")), 0);
}

TEST_F(SharedWindow, AStillMouseSendsNothingAndEveryMoveCountsOnce) {
    test::User user(host);
    host.frames(60);
    EXPECT_THAT(moves, IsEmpty());

    const auto pixelsMoved = [&] {
        const float halfWidth = static_cast<float>(host.world.getActualAvatarView().width) / 2;
        const float halfHeight = static_cast<float>(host.world.getActualAvatarView().height) / 2;
        osg::Vec2f sum;
        for (const osg::Vec2f& move : std::exchange(moves, {}))
            sum += osg::Vec2f(move.x() * halfWidth, move.y() * halfHeight);
        return sum;
    };
    // Ten moves within one frame, and then ten in as many frames; y grows upwards.
    std::string quickMoves;
    for (int move = 0; move < 10; ++move)
        quickMoves += "mousemove_relative 5 0 ";
    user.xdotool(quickMoves);
    host.frames(60);
    EXPECT_THAT(pixelsMoved(), test::IsAt(osg::Vec2f(50, 0)));
    for (int move = 0; move < 10; ++move)
        user.xdotool("mousemove_relative 0 5");
    host.frames(60);
    EXPECT_THAT(pixelsMoved(), test::IsAt(osg::Vec2f(0, -50)));
}

TEST_F(SharedWindow, LosingTheFocusReleasesAllAndTheClickThatBringsItBackIsNoClick) {
    test::User user(host);
    user.xdotool("keydown a mousedown 1");
    // The one window that is not the program's is the root.
    user.xdotool("search --maxdepth 0 --name .* windowfocus");
    EXPECT_THAT(keys, ElementsAre("a", "a.rel"));
    EXPECT_THAT(buttons, ElementsAre("LeftButton", "LeftButton.rel"));

    user.xdotool("keyup a mouseup 1 mousemove 300 200");
    EXPECT_EQ(pointerPlace(), "x:300 y:200");
    user.xdotool("search --name korvex windowfocus click 1");
    EXPECT_EQ(buttons.size(), 2U);
    EXPECT_THAT(moves, IsEmpty());
    user.click(3);
    EXPECT_EQ(buttons.back(), "RightButton.rel");
}

TEST_F(SharedWindow, AltFreesThePointerAndADragFromTheBorderKeepsIt) {
    test::User user(host);
    user.xdotool("keydown alt");
    user.xdotool("mousemove 1290 300");
    user.xdotool("keyup alt mousedown 1 mousemove 1000 300");
    EXPECT_EQ(pointerPlace(), "x:1000 y:300");
    user.release();
    EXPECT_EQ(pointerPlace(), "x:640 y:400");

    user.xdotool("search --name korvex windowsize --sync 1000 600");
    EXPECT_THAT(moves, IsEmpty());
    EXPECT_THAT(buttons, IsEmpty());
}
