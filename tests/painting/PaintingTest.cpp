/*
 * Paints with a simulated hand and checks the strokes, menus and tools that result, first with the
 * painting technique and then, in Motion, with a trail for each sensor. A press begins a stroke,
 * moves and frames feed it, and a release ends it. Most checks look at the finished stroke: its
 * samples, its saved text, or the number of entries in its surface's leading spline, which tells
 * how finely it was sampled.
 */
#include "Painter.h"
#include "tools/ToolBrush.h"

#include <osg/Geometry>

namespace test {
namespace {

using namespace APQUENVARA;
using Painting = Painter;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The stamps depend on when a frame falls, so they are compared with about one frame of tolerance.
constexpr double frameTime = 1.0 / 60;

TEST_F(Painting, SamplesAreInTheAreaOfThePressAndARestingHandAddsNone) {
    const osg::Quat quarterTurn(osg::PI_2, osg::Y_AXIS);
    // Samples are stored relative to this pose. The hand at (1, 0, -2) is (0, 0, -2) away from the
    // area; undoing the quarter turn gives (2, 0, 0), and the scale of 2 makes it (1, 0, 0). The
    // hand is turned like the area, so its stored orientation is the identity.
    AreaPose{{1, 0, 0}, quarterTurn, {2, 2, 2}}.applyTo(artArea());
    moveTo({1, 0, -2}, quarterTurn);
    press();
    frames(3);
    // Moving the area during the stroke must not matter: (1, 4, 0) is still converted with the
    // pose at the press, which gives (0, 2, 0).
    artArea().setPosition({9, 9, 9});
    moveTo({1, 4, 0});
    release();
    moveTo({5, 5, 5});

    const auto& positions = *stroke().getPositions();
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_LT((positions[0] - osg::Vec3f(1, 0, 0)).length(), 1e-5);
    EXPECT_LT((positions[1] - osg::Vec3f(0, 2, 0)).length(), 1e-5);
    EXPECT_LT((stroke().getOrientations()->front() - osg::Vec4f(0, 0, 0, 1)).length(), 1e-5);
    // The frames at rest add no sample, but their time still counts, so the second stamp is
    // several frames after the first.
    EXPECT_THAT(stroke().getTimeStamps()->asVector(),
                ElementsAre(DoubleNear(0, 1.1 * frameTime), DoubleNear(3.5 * frameTime, frameTime)));
    EXPECT_TRUE(isShown(stroke()));
}

TEST_F(Painting, LostAndStaleReportsOfATrackerDoNoHarm) {
    struct Tracker : korvex::Ability {
        Tracker() : Ability("Tracker") {}
        korvex::MessageSensorTransformation pose;
        korvex::RequestInputPin<korvex::MessageInt, korvex::MessageSensorTransformation> pin{
            *this, "Pose", [this](const korvex::MessageInt&) { return pose; }};
    };
    auto* tracker = static_cast<Tracker*>(world.addAbility(std::make_unique<Tracker>(), nullptr));
    // With the usual source disconnected, the brush's request finds nobody to answer it. The
    // tracker takes that place further down.
    world.getEventDispatcherPtr()->disconnect("*#SensorTransformation",
                                              "Wr#Ab|navigation::Sensors#SensorTransformation");
    press();
    EXPECT_EQ(captureOutput([&] { frames(); }).err, "ToolBrush::update - request not answered correctly!\n");

    world.getEventDispatcherPtr()->connect({"*#SensorTransformation", tracker->pin.getAddress()});
    // The second pose has an infinite position and the third an orientation that is not a number,
    // so just the first and the last become samples. The four share the same last value, 1, and
    // both samples get the stamp 0.
    const korvex::MessageSensorTransformation poses[]{
        {0, {1, 0, 0}, {}, 1}, {0, {INFINITY, 0, 0}, {}, 1}, {0, {2, 0, 0}, {NAN, 0, 0, 1}, 1}, {0, {3, 0, 0}, {}, 1}};
    for (const auto& pose : poses) {
        tracker->pose = pose;
        frames();
    }
    EXPECT_THAT(stroke().getPositions()->asVector(), ElementsAre(osg::Vec3f(1, 0, 0), osg::Vec3f(3, 0, 0)));
    EXPECT_THAT(stroke().getTimeStamps()->asVector(), ElementsAre(0, 0));
}

TEST_F(Painting, ChangesOfTheBrushReachOnlyLaterStrokes) {
    paintLine(1);
    const std::string first = savedStrokes();
    EXPECT_THAT(first, HasSubstr("<Color>0 1 0 1</Color>"));
    EXPECT_EQ(findEntry(*openToolMenu(), "colorSubMenu"), nullptr);
    // The tool's menu has no colour entry, so the colour comes in as a message.
    sendTo("Colour", korvex::MessageVec4{{1, 0, 1, 1}});
    for (const char* text : {"diameter;1.5", "WaveSplineAdapter", "HandFrameAdapter"})
        clickTool(text);
    EXPECT_EQ(savedStrokes(), first);

    paintLine(4);
    for (const char* text : {">1 0 1 1<", "<Diameter>1.5<", "WaveSplineAdapter", "HandFrameAdapter"})
        EXPECT_THAT(savedStrokes(), HasSubstr(text));
    // The first stroke keeps 5 steps for each of its 30 stretches, plus the end: 151. The second
    // has the hand's frame, with one entry for each of its 31 samples.
    EXPECT_EQ(surfaceOf(stroke(0)).getLeadSplineArray()->size(), 30u * 5 + 1);
    EXPECT_EQ(surfaceOf(stroke(1)).getLeadSplineArray()->size(), 31u);
}

TEST_F(Painting, WildStepCountsAreBroughtIntoRange) {
    for (const std::string count : {"-5", "1e30"}) {
        click("Global-Interpolation;" + count);
        click("Global-CrossSectionInterpolation;" + count);
        paintLine(1, 2);
    }
    // Three samples have two stretches. The count of -5 was raised to 1 step, giving 2 * 1 + 1 =
    // 3, and 1e30 was lowered to 50, giving 2 * 50 + 1 = 101.
    EXPECT_EQ(surfaceOf(stroke(0)).getLeadSplineArray()->size(), 3u);
    EXPECT_EQ(surfaceOf(stroke(1)).getLeadSplineArray()->size(), 101u);
    EXPECT_EQ(surfaceOf(stroke(0)).getDrawable(0)->asGeometry()->getVertexArray()->getNumElements(), 3u * 256);
}

TEST_F(Painting, AStrokesMenuChangesThatStrokeAlone) {
    paintLine(1);
    paintLine(3);
    const auto& asked = recordValues<std::string>(stroke(1).getPinAddress("EvokeHSLColorPicker"));
    for (const char* text : {"GradientBeginEndColorAdapter", "diameter;2", "AxisFrameAdapter", "EvokeColorPicker@1"})
        changeLine(3, text);
    EXPECT_THAT(asked, ElementsAre(stroke(1).getSenderString()));
    // The stroke asked for a picker for its second colour, so the answer to its own pin must land
    // in ColorEnd.
    send(stroke(1).getPinAddress("Colour"), korvex::MessageVec4{{0, 0, 1, 1}});
    EXPECT_THAT(savedStrokes(), HasSubstr("<ColorEnd>0 0 1 1<"));
    EXPECT_GT(stroke(1).getBound().radius(), stroke(0).getBound().radius() + 0.5);
    EXPECT_EQ(surfaceOf(stroke(1)).getLeadSplineArray()->size(), 31u);

    changeLine(3, "PoA-Delete");
    frames();
    ASSERT_EQ(objects().size(), 1u);
    // ColorEnd belonged to the deleted stroke, so the one that is left is the line that was never
    // changed.
    EXPECT_THAT(savedStrokes(), Not(HasSubstr("ColorEnd")));
}

TEST_F(Painting, ToolsTakeTurnsAndClearingGoesBackToTheBrush) {
    const auto tool = [] { return controller().getCurrentTool()->getType(); };
    paintLine(1);
    for (const int expected : {ToolType::Tongs, ToolType::Brush}) {
        sendTo("SwitchTool", korvex::MessageBool{true});
        EXPECT_EQ(tool(), expected);
    }
    // The tongs are chosen first, so that falling back to the brush for the knife is a visible
    // change.
    click("Tool_Tongs");
    EXPECT_THAT(captureOutput([] { controller().switchTools(ToolType::Knife); }).err, HasSubstr("Brush was set"));
    EXPECT_EQ(tool(), ToolType::Brush);
    click("Tool_Eraser");
    click("ClearAllPoAs");
    EXPECT_TRUE(objects().empty());
    EXPECT_EQ(tool(), ToolType::Brush);
}

TEST_F(Painting, ABrushToolWithoutBrushOrStrokeSaysSo) {
    auto& tool = dynamic_cast<ToolBrush&>(*controller().getCurrentTool());
    tool.init(0, nullptr, {});
    EXPECT_EQ(outline(*openToolMenu()), "(not)");
    const Output output = captureOutput([&] {
        clickTool("diameter;1");
        clickTool("WaveSplineAdapter");
        tool.activate();
        moveTo({1, 1, 1});
    });
    // The slider move and the click give one line between them, and so do activating and moving.
    EXPECT_EQ(output.err, "APQUENVARA::ToolBrush::guiItemClicked - _brush not defined.\n"
                          "APQUENVARA::ToolBrush::storeSample - Brush tool - Wrong pointer to PoA\n");
}

struct Motion : Painter {
    Motion() { click("switchContext@Ctrl_MotionVisualization"); }
};

TEST_F(Motion, EachSensorLeavesATrailWithAMenuOfItsOwn) {
    click("SensorCount;3");
    press();
    for (const float x : {1, 2, 3}) {
        for (int sensor = 0; sensor < 3; ++sensor)
            hand(sensor, {x, 2.0f * static_cast<float>(sensor), 0});
        frames();
    }
    // The count drops while the stroke is still being painted, yet the three trails stay. The hand
    // moves on after the release, and must add nothing: the last x is 3.
    click("SensorCount;1");
    release();
    hand(2, {7, 7, 7});
    frames();

    ASSERT_EQ(objects().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(stroke(i).getPositions()->back(), osg::Vec3f(3, 2.0f * static_cast<float>(i), 0));
        EXPECT_EQ(stroke(i).recordedStartTime, stroke(0).recordedStartTime);
        EXPECT_NE(stroke(i).getAbility("GUI", "Menu"), nullptr);
    }
    click("Tool_Eraser");
    // The trails lie at heights 0, 2 and 4, so the eraser at height 2 meets only the middle one.
    drag({{2, 2, 0}});
    EXPECT_EQ(objects().size(), 2u);
}

TEST_F(Motion, TheSensorCountIsKeptInRangeAndAnnounced) {
    const auto& counts = recordValues<int>(controller().getPinAddress("SetSensorsCount"));
    for (const char* text : {"SensorCount;2", "SensorCount;-4", "SensorCount;5.7", "SensorCount;1e9"})
        click(text);
    // The value -4 brings no announcement, 5.7 is cut to 5, and 1e9 ends at the upper limit of 9.
    EXPECT_THAT(counts, ElementsAre(2, 5, 9));
    EXPECT_THAT(outline(*openMenu()), testing::StartsWith("SensorCount;9 "));
    click("dummy");
    paintLine(1);
    EXPECT_EQ(objects().size(), 9u);

    click("PlaybackPlayPauseIcon");
    // The slider at 1 is the end of the time line, where even the last of the nine trails must be
    // visible.
    click("PlaybackSlider;1");
    frames();
    EXPECT_TRUE(isShown(stroke(8)));
}

} // namespace
} // namespace test
