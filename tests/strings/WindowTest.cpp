/*
 * Works the art studio through a real window on a virtual X display, in one long test that builds
 * a strung sculpture and then plays it back. Gestures are given as points of the world, which
 * GuiUser turns into pixels for the mouse. The results are read both from the studio's objects and
 * from pictures of the window. The steps depend on their order: a tool stays chosen for the drags
 * after it, and the ring and bow made first are used to the end.
 */
#include "GuiUser.h"
#include "SculptureStudio.h"

#include <gmock/gmock.h>

#include <set>

using namespace testing;

namespace {

// The order of the bases matters: the display must be up, and named in DISPLAY, before the studio
// exists and `user` opens its window. Destruction runs the other way, so the display goes last.
struct StringsWindow : Test, test::VirtualDisplay, test::SculptureStudio {
    void pointAt(const osg::Vec3f& point) { gui.moveTo(gui.pixelOf(point)); }

    void dragMouse(const std::vector<osg::Vec3f>& path) {
        std::vector<osg::Vec2f> pixels;
        for (const osg::Vec3f& point : path)
            pixels.push_back(gui.pixelOf(point));
        gui.drag(pixels);
    }

    /// The darkest colour that shows right around the point.
    osg::Vec4f darkestAt(const osg::Image& picture, const osg::Vec3f& point) {
        const osg::Vec2f pixel = gui.pixelOf(point);
        osg::Vec4f darkest(1, 1, 1, 1);
        for (const int aside : {-1, 0, 1}) {
            // Pixels count down from the top but image rows count up from the bottom: in a picture
            // 800 high, pixel row 300 is image row 500.
            const osg::Vec4f colour = picture.getColor(static_cast<unsigned>(pixel.x() + aside),
                                                       static_cast<unsigned>(picture.t() - pixel.y()));
            darkest = std::ranges::min(darkest, colour, {}, &osg::Vec4f::length2);
        }
        return darkest;
    }

    test::User user{*this};
    test::GuiUser gui{*this, &user};
};

} // namespace

TEST_F(StringsWindow, AMouseBuildsASculptureAndSetsItSwinging) {
    gui.click("Ellipse");
    auto& ring = object<Hoop>(0);
    dragMouse({pointOf(ring, 0), pointOf(ring, 0) + osg::Vec3f(0, 3.5F, 0)});
    EXPECT_NEAR(ring.getPosition().y(), 3.5, 0.1);

    gui.click("Tool_Brush_Round_2");
    dragMouse({{-5, 0, 0}, {-3, -1.5F, 0}, {0, -2, 0}, {3, -1.5F, 0}, {5, 0, 0}});
    auto& bow = object<Hoop>(1);

    gui.click("Tool_Selector");
    dragMouse({pointOf(ring, 60), pointOf(ring, 110), pointOf(ring, 145), pointOf(ring, 15)});
    dragMouse({pointOf(bow, 1), pointOf(bow, 20), pointOf(bow, 39)});
    ASSERT_THAT(stringLengths(), SizeIs(40));
    const osg::ref_ptr<osg::Image> strung = user.look("strings-sectors");
    const osg::Vec3f middleOfString = (strings()[40] + strings()[41]) / 2;
    // Blue on the string must be under 60% of the blue 8 units to its right.
    EXPECT_LT(darkestAt(*strung, middleOfString).b(), 0.6 * darkestAt(*strung, middleOfString + osg::X_AXIS * 8).b());
    const osg::Vec4f inSector = darkestAt(*strung, pointOf(ring, 5));
    const osg::Vec4f outside = darkestAt(*strung, pointOf(ring, 37));
    EXPECT_GT(inSector.r(), 3 * inSector.g());
    EXPECT_NEAR(outside.r(), outside.g(), 0.1);

    // Two patterns that gave the same strings would fall together in the set and leave it too
    // small.
    std::set<std::vector<osg::Vec3f>> webs;
    for (const std::string& pattern : APQUENVARA::getPatternNames()) {
        // Choosing a pattern took the pointer away, so it goes back to the ring each time.
        pointAt(pointOf(ring, 110));
        user.key("t");
        gui.choose({"pattern", pattern});
        EXPECT_EQ(sectors().getEntries()[0].pattern.getName(), pattern);
        webs.insert(strings());
    }
    EXPECT_THAT(webs, SizeIs(APQUENVARA::getPatternNames().size()));

    gui.click("Tool_Rotation");
    dragMouse({pointOf(ring, 37), pointOf(ring, 37) + osg::X_AXIS * 0.6F});
    // A drag of 0.6 units is to turn the ring by 0.6 radians, so the x axis keeps cos 0.6, about
    // 0.83.
    EXPECT_NEAR((ring.getOrientation() * osg::X_AXIS).x(), std::cos(0.6), 0.05);

    gui.click("Tool_Hook");
    dragMouse({pointOf(ring, 30)});
    ASSERT_THAT(hooks(), SizeIs(1));
    const osg::Vec3f pivot = hooks()[0]->getPosition();
    const osg::Vec3f place = bow.getPosition();

    gui.click("PlaybackPlayPauseIcon");
    frames(5);
    user.look("strings-swinging");
    EXPECT_LT((hooks()[0]->getPosition() - pivot).length(), 0.05);
    EXPECT_NE(bow.getPosition(), place);
    gui.click("PlaybackPlayPauseIcon");
    // Stopping must restore the place exactly, hence no tolerance.
    EXPECT_EQ(bow.getPosition(), place);
}
