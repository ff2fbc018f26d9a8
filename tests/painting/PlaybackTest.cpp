/*
 * Checks how strokes are laid out in time and how the play icon and the slider move along them.
 * Strokes are loaded with chosen times or painted over a number of frames. Playback changes how
 * many leading points a stroke has, so the tests read the last of these to tell how far it has
 * got.
 */
#include "GuiUser.h"
#include "Painter.h"

namespace test {
namespace {

using testing::ElementsAre;

struct Playback : Painter {
    /// Loads strokes with these start times and durations.
    void loadTimed(double artTime, const std::vector<std::pair<double, double>>& timings) {
        std::string strokes;
        for (const auto& [start, duration] : timings)
            strokes += strokeElement(start, {{"0 0 0", 0}, {"1 0 0", duration / 2}, {"2 0 0", duration}});
        load(painting(artTime, strokes));
    }

    static std::vector<double> starts() {
        std::vector<double> times;
        for (std::size_t i = 0; i < objects().size(); ++i)
            times.push_back(stroke(i).playbackStartTime);
        return times;
    }

    GuiUser user{*this};
    // A wrong type makes the cast to a reference throw, which fails the test before it starts. The
    // user has to be declared above, as its gui is asked here.
    APGUI::Slider& slider = dynamic_cast<APGUI::Slider&>(*user.gui().getItembyName("PlaybackSlider"));
    APGUI::Icon& icon = dynamic_cast<APGUI::Icon&>(*user.gui().getItembyName("PlaybackPlayPauseIcon"));
};

TEST_F(Playback, StrokesBegunTogetherStayTogetherOnlyInAWorkWithAnArtTime) {
    loadTimed(20, {{10, 2}, {10.0005, 3}, {12, 1}});
    // The first two begin within 0.0005 seconds and share the start 0; the third follows half a
    // second after the longer one, at 3 + 0.5.
    EXPECT_THAT(starts(), ElementsAre(0, 0, 3.5));
    loadTimed(0, {{10, 2}, {10.0005, 3}, {12, 1}});
    // Without an art time they run one after another: 2 + 0.5 = 2.5, then 2.5 + 3 + 0.5 = 6.
    EXPECT_THAT(starts(), ElementsAre(0, 2.5, 6));
}

TEST_F(Playback, TheSliderSpansTheLongestStroke) {
    loadTimed(20, {{10, 130.25}, {10, 1}});
    user.click("PlaybackSlider", {1, 0.5f});
    EXPECT_EQ(surfaceOf(stroke()).getLeadSplineArray()->back(), osg::Vec3f(2, 0, 0));
    click("PlaybackSlider;0.75");
    frames();
    // Three quarters of 130.25 seconds are 97.6875, shown as 1:37 and 68 hundredths, cut off and
    // not rounded. The middle point at 65.125 has been passed, the last one not yet.
    EXPECT_EQ(slider.getText()->getText(), "01:37:68 / 02:10:25");
    EXPECT_EQ(surfaceOf(stroke()).getLeadSplineArray()->back(), osg::Vec3f(1, 0, 0));
}

TEST_F(Playback, AClosedStrokeIsALoopOnlyOnceItIsWhole) {
    loadTimed(20, {{10, 2}});
    stroke().GUIItemClicked("Closed-Spline");
    const auto leadingPoints = [] { return surfaceOf(stroke()).getLeadSplineArray()->asVector(); };
    click("PlaybackSlider;0.75");
    EXPECT_EQ(leadingPoints().back(), osg::Vec3f(1, 0, 0));
    click("PlaybackSlider;1");
    EXPECT_EQ(leadingPoints().back(), leadingPoints().front());
    EXPECT_GT(leadingPoints().size(), 3u);
}

TEST_F(Playback, AFreshWorkPlaysFromItsFirstStrokePausesAndEndsWhole) {
    frames(600);
    paintLine(1, 60);
    paintLine(2, 60);
    EXPECT_EQ(slider.getText()->getText(), "00:00:00 / 00:02:53");
    user.click("PlaybackPlayPauseIcon");
    frames(30);
    user.click("PlaybackPlayPauseIcon");
    frames(100);
    // The hundred frames after the pause may not move the slider on from where it was stopped.
    EXPECT_NEAR(slider.getValue(), 0.55 / 2.5, 0.02);
    EXPECT_NEAR(surfaceOf(stroke(0)).getLeadSplineArray()->back().x(), 1.6, 0.2);
    EXPECT_FALSE(isShown(stroke(1)));

    user.click("PlaybackPlayPauseIcon");
    EXPECT_EQ(icon.getState(), APGUI::Icon::running);
    EXPECT_EQ(captureOutput([&] { frames(130); }).out, "Playback ended by reaching end of painting\n");
    EXPECT_EQ(icon.getState(), APGUI::Icon::atRest);
    // At the end the slider returns to 0 while the strokes stay whole, so 0 does not mean an empty
    // picture here.
    EXPECT_EQ(slider.getValue(), 0);
    EXPECT_EQ(surfaceOf(stroke(1)).getLeadSplineArray()->back(), osg::Vec3f(3, 2, 0));
}

TEST_F(Playback, DoesNotRunOnIntoTheNextWork) {
    loadTimed(20, {{10, 5}});
    user.click("PlaybackPlayPauseIcon");
    loadTimed(20, {{10, 2}});
    EXPECT_EQ(slider.getText()->getText(), "00:00:00 / 00:02:00");
    EXPECT_EQ(icon.getState(), APGUI::Icon::atRest);
}

TEST_F(Playback, AnEmptyWorkEndsAtOnceAlsoForTheAudience) {
    click("SwitchModeTrigger");
    frames();
    EXPECT_FALSE(user.sees("Tool_Brush"));
    EXPECT_THAT(captureOutput([&] { user.click("PlaybackPlayPauseIcon"); }).out, testing::HasSubstr("Playback ended"));
    EXPECT_EQ(slider.getValue(), 0);
    user.click("SwitchModeTrigger");
    EXPECT_TRUE(user.sees("Tool_Brush"));
}

} // namespace
} // namespace test
