/*
 * Sends paintings through saving, loading, importing and exporting, and checks what comes out at
 * the other end. The round trips compare the saved text or the sample times from before and after,
 * while the loading tests feed in XML put together by Painter's helpers. Import reads recordings
 * of another form, in which a stroke is a series of rings; recordedStroke builds these. Exported
 * models are read back with Assimp and judged by their bounding box.
 */
#include "Painter.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cmath>

namespace test {
namespace {

using PaintingFiles = Painter;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST_F(PaintingFiles, BothTechniquesComeBackAsTheyWereSaved) {
    paintLine(1);
    paintLine(3);
    for (const char* text : {"GradientSpeedColorAdapter", "DistanceGradientDiamAdapter", "Closed-Spline"})
        changeLine(3, text);
    // The position is changed after painting, so it must be saved beside the samples, which stay
    // where they were.
    stroke(0).setPosition({0, -2, 1});
    click("switchContext@Ctrl_MotionVisualization");
    paintLine(5);
    const std::string before = savedStrokes();

    load(save());
    // This saves again what was just loaded, so a setting lost on either way shows as a difference
    // in the text.
    EXPECT_EQ(savedStrokes(), before);
    // The first count is taken before the switch of technique and the second after it, as each
    // technique has its own strokes.
    EXPECT_EQ(objects().size(), 2u);
    click("switchContext@Ctrl_FreeHandPainting");
    ASSERT_EQ(objects().size(), 2u);
    EXPECT_EQ(stroke(0).getPosition(), osg::Vec3f(0, -2, 1));
    EXPECT_EQ(stroke(0).getPositions()->size(), 31u);
    EXPECT_FALSE(stroke(0).getLeadingSpline()->isClosed());
    EXPECT_TRUE(stroke(1).getLeadingSpline()->isClosed());
}

/// Each stroke's sample times and its start on the time line.
std::vector<std::pair<std::vector<double>, double>> timings() {
    std::vector<std::pair<std::vector<double>, double>> all;
    for (std::size_t i = 0; i < Painter::objects().size(); ++i)
        all.emplace_back(Painter::stroke(i).getTimeStamps()->asVector(), Painter::stroke(i).playbackStartTime);
    return all;
}

TEST_F(PaintingFiles, LoadingDropsRepeatsAndMendsWhatIsMissing) {
    // The second sample is 0.0005 from the first and is dropped as a repeat. The third is 0.002
    // away and stays with its own time, which leaves 5 and 7.
    const std::vector<std::pair<std::string, double>> samples{{"0 0 0", 5}, {"0 0 0.0005", 6}, {"0 0 0.002", 7}};
    // Here the new times are counted over the samples that stay, so the second one gets 0.01 and
    // not 0.02.
    const std::vector<std::pair<std::string, double>> untimed{{"0 0 0", 0}, {"0 0 0.0005", 0}, {"0 0 0.002", 0}};
    const Output output = captureOutput([&] {
        load(painting(9, strokeElement(1, samples) + strokeElement(0, untimed) + element("Brush-Stroke", "")));
    });
    EXPECT_EQ(output.err, "   Loading failed - parameters node missing. \n");
    // The stroke without parameters is reported, but still takes its place in the list, with
    // nothing to show.
    ASSERT_EQ(objects().size(), 3u);
    EXPECT_THAT(stroke(0).getTimeStamps()->asVector(), ElementsAre(5, 7));
    EXPECT_THAT(stroke(1).getTimeStamps()->asVector(), ElementsAre(0, 0.01));
    EXPECT_FALSE(isShown(stroke(2)));
}

TEST_F(PaintingFiles, OnlyAStrokeBegunAtZeroWithoutTimesToPlayIsGivenNewOnes) {
    const std::vector<double> renewed{0, 0.01, 0.02};
    // For a start of 0, times are renewed when they are all zero, go backwards (0.5, then 0.25) or
    // begin below zero. Times that rise from 0.02 are kept, and so are the zeros of a stroke that
    // starts at 3. The positions are one unit apart, so that none is dropped as a repeat.
    const std::tuple<double, std::vector<double>, std::vector<double>> cases[]{
        {0, {0, 0, 0}, renewed},   {0, {0, 0.5, 0.25}, renewed},
        {0, {-1, 0, 1}, renewed},  {0, {0.02, 0.5, 1}, {0.02, 0.5, 1}},
        {3, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& [start, times, loaded] : cases) {
        load(painting(9, strokeElement(start, {{"0 0 0", times[0]}, {"1 0 0", times[1]}, {"2 0 0", times[2]}})));
        EXPECT_EQ(stroke().getTimeStamps()->asVector(), loaded) << start << ", " << testing::PrintToString(times);
    }
}

TEST_F(PaintingFiles, AStrokeBegunInTheFirstFrameOfANewSceneComesBackAsItWasPainted) {
    moveTo({0, 1, 0});
    click("newScene@Ctrl_FreeHandPainting");
    press();
    for (const float x : {0.0F, 0.5F, 1.0F, 2.0F})
        moveTo({x, 1, 0});
    release();
    paintLine(2);
    // A start of exactly 0 is the case in which loading may replace the times. The painted ones
    // must therefore be such that they are kept.
    ASSERT_EQ(stroke(0).recordedStartTime, 0);
    const auto painted = timings();

    load(save());
    EXPECT_EQ(timings(), painted);
}

TEST_F(PaintingFiles, TheExampleLoadsWithoutComplaintAndStandsAboveTheGround) {
    EXPECT_EQ(captureOutput([&] { sendTo("QuickLoad", korvex::MessageInt{101}); }).err, "");
    ASSERT_GT(objects().size(), 100u);
    for (std::size_t i = 0; i < objects().size(); ++i) {
        ASSERT_TRUE(isShown(stroke(i))) << i;
        for (const osg::Vec3f& position : *stroke(i).getPositions())
            ASSERT_GT(position.y(), -4.95) << i;
    }
}

/// Three rings of radius 5 around the x axis, two units apart.
std::string recordedStroke(int ringSize, const std::string& colour) {
    // A and B hold the highest index and not the count: seven points give A = 6, and three rings
    // give B = 2.
    std::string children = element("A", std::to_string(ringSize - 1)) + "\n  " + element("B", "2");
    for (const float x : {0, 2, 4})
        for (int i = 0; i < ringSize; ++i) {
            // A ring of three or more points closes on its first: with 7 points the step is 60
            // degrees, and the last point lies on the first. Two points would then coincide, so
            // for them the divisor is 2, which puts them opposite each other.
            const double angle = 2 * osg::PI * i / std::max(ringSize - 1, 2);
            const osg::Vec3f point = osg::Vec3d(x, 5 * std::cos(angle), 5 * std::sin(angle));
            children += "\n  " + element("V", korvex::toText(point) + "\t0 1 0");
        }
    return element("Stroke", children + element("C", colour));
}

struct Import : Painter {
    // Writes the recording under the name that the import reads, and returns what the import
    // printed.
    Output import(const std::string& strokes) {
        writeFile(userData + "modeller_scene_01.xml", element("Old", element("Scene", "") + element("All", strokes)));
        return captureOutput([&] { sendTo("Import", korvex::MessageBool{true}); });
    }
};

TEST_F(Import, RingSizeAndColourChooseTheBrush) {
    // The two middle colours differ only in red, and that alone decides between wave and
    // rectangle: 0.05 against 0.1. In the last case the diameter comes from the geometry: 2 is the
    // distance between rings and 10 their width, so it is about 10.198 / 25 = 0.408.
    const std::tuple<int, std::string, std::string, double> cases[]{
        {2, "1 0 0", ">RectangularSplineAdapter", 0.2},
        {7, "0.05 0.5 0.9", ">WaveSplineAdapter", 0.18},
        {7, "0.1 0.5 0.9", ">RectangularSplineAdapter", 0.3},
        {7, "1 1 1", ">RectangularSplineAdapter", 0.03},
        {19, "1 0 0", ">RoundedSplineAdapter", 0.2},
        {5, "1 0 0", ">RoundedSplineAdapter", std::hypot(2, 10) / 25},
    };
    for (const auto& [ringSize, colour, shape, diameter] : cases) {
        SCOPED_TRACE(std::to_string(ringSize) + " points, " + colour);
        EXPECT_THAT(import(recordedStroke(ringSize, colour)).out, HasSubstr("Strokes loaded: 1\n"));
        const std::string saved = savedStrokes();
        EXPECT_THAT(saved, HasSubstr(shape));
        EXPECT_THAT(saved, HasSubstr(element("Color", colour + " 1")));
        EXPECT_THAT(saved, HasSubstr(ringSize == 7 ? "AxisFrameAdapter" : "RMFrameAdapter"));
        EXPECT_NEAR(surfaceOf(stroke()).getDiameterGenerator()->generate({}).front(), diameter, 1e-6);
        // The path ends in the centre of the third ring. A plain mean of 7 points would count the
        // repeated one twice, and be off by 5 / 7 in y.
        EXPECT_LT((stroke().getPositions()->back() - osg::Vec3f(4, 0, 0)).length(), 1e-5);
        // Three rings make two steps, each of 0.0025 per point: 0.035 for 7 points.
        EXPECT_DOUBLE_EQ(stroke().getDuration(), 2 * ringSize * 0.0025);
        EXPECT_TRUE(isShown(stroke()));
    }
}

TEST_F(Import, ARibbonKeepsItsLookUntilATiltingIsChosen) {
    import(recordedStroke(7, "1 0 0"));
    stroke().GUIItemClicked("GradientSpeedColorAdapter");
    // Three rings have two stretches between them, at 5 steps each, plus the end point: 11. Once
    // the tilting is clicked, there is just one entry per ring, although the import had already
    // saved the adapter under that name.
    EXPECT_EQ(surfaceOf(stroke()).getLeadSplineArray()->size(), 2u * 5 + 1);
    stroke().GUIItemClicked("AxisFrameAdapter");
    EXPECT_EQ(surfaceOf(stroke()).getLeadSplineArray()->size(), 3u);
}

TEST_F(Import, ARecordingPlaysStrokeAfterStrokeAlsoOnceSavedAndLoaded) {
    import(recordedStroke(2, "1 0 0") + recordedStroke(7, "0 1 0") + recordedStroke(19, "0 0 1"));
    // What is painted at once still comes after the recording.
    paintLine(1);
    const auto played = timings();
    ASSERT_EQ(played.size(), 4U);
    // The start plus the last stamp is the end of a stroke, and the next one must begin later than
    // that.
    for (std::size_t i = 1; i < played.size(); ++i)
        EXPECT_GT(played[i].second, played[i - 1].second + played[i - 1].first.back()) << i;

    load(save());
    EXPECT_EQ(timings(), played);
    const double total = controller<APQUENVARA::Ctrl_FreeHandPainting>().getTotalTime();
    // The slider takes a share of the total time. This one lies 0.1 before the second stroke
    // begins, so the first is visible and the second not yet.
    click("PlaybackSlider;" + std::to_string((played[1].second - 0.1) / total));
    frames();
    EXPECT_TRUE(isShown(stroke(0)));
    EXPECT_FALSE(isShown(stroke(1)));
}

TEST_F(Import, DamagedStrokesAreSkippedWithALineEach) {
    // Only the last stroke is whole. The others lack points, have counts at the limit of int,
    // where adding one would overflow, or have a colour with two parts or with a part that is not
    // a number.
    const Output output = import("<Stroke><A>0</A><B>5</B></Stroke>"
                                 "<Stroke/>"
                                 "<Stroke><A>2147483647</A><B>2147483647</B><V>1 2 3 4 5 6</V></Stroke>" +
                                 recordedStroke(2, "1 0") + recordedStroke(2, "1 nan 0") + recordedStroke(2, "1 0 0"));
    EXPECT_EQ(objects().size(), 1u);
    EXPECT_EQ(std::ranges::count(output.err, '\n'), 4) << output.err;
}

/// Around all vertices of the model.
osg::BoundingBox boundsOfModel(const std::string& path) {
    Assimp::Importer importer;
    // The step that applies the node transformations is needed for strokes that were moved, since
    // only raw vertices are read below. The importer owns the scene, so the box has to be computed
    // while it lives. A file that cannot be read gives an empty box, which fails the callers'
    // comparisons.
    const aiScene* scene = importer.ReadFile(path, aiProcess_PreTransformVertices | aiProcess_ValidateDataStructure);
    osg::BoundingBox box;
    if (!scene)
        return box;
    // Assimp takes a 3ds file to have z up, and turns it.
    const osg::Quat turnBack(path.ends_with("3ds") ? osg::PI_2 : 0, osg::X_AXIS);
    for (const aiMesh* mesh : std::span(scene->mMeshes, scene->mNumMeshes))
        for (const aiVector3D& vertex : std::span(mesh->mVertices, mesh->mNumVertices))
            box.expandBy(turnBack * osg::Vec3f(vertex.x, vertex.y, vertex.z));
    return box;
}

TEST_F(PaintingFiles, AllFourExportsHoldTheStrokesAlsoBeforeTheirFirstFrame) {
    paintLine(1);
    paintLine(4);
    stroke(1).setPosition({2, 0, 0});
    save();
    sendTo("QuickLoad", korvex::MessageInt{1});
    const std::pair<std::string, std::string> formats[]{{"3ds", "3ds"}, {"Obj", "obj"}, {"Fbx", "fbx"}, {"Stl", "stl"}};
    for (const auto& [command, extension] : formats) {
        click("ExportToFile" + command);
        const osg::BoundingBox box = boundsOfModel(userData + "QV-Scene." + extension);
        // The lines run from x = 0 to 3 at heights 1 and 4, and the second is moved by 2, hence 5.
        // The surface reaches 0.125 to each side, which gives 0.875 and 4.125. An export that
        // forgot the position would end at 3.
        EXPECT_LT((box._min - osg::Vec3f(0, 0.875f, -0.125f)).length(), 1e-3) << extension << ": " << box._min;
        EXPECT_LT((box._max - osg::Vec3f(5, 4.125f, 0.125f)).length(), 1e-3) << extension << ": " << box._max;
    }
}

TEST_F(PaintingFiles, AStrokesOwnExportClaimsNoFalseSuccess) {
    paintLine(1);
    EXPECT_EQ(captureOutput([] { stroke().exportToFile("line.obj"); }).out, "Exporting to file...\nExport done.\n");
    EXPECT_NEAR(boundsOfModel("line.obj").xMax(), 3, 1e-3);
    // The export above has made line.obj a plain file, so no file can be created below it and
    // writing must fail.
    const Output failure = captureOutput([] { EXPECT_FALSE(stroke().exportToFile("line.obj/below.obj")); });
    EXPECT_THAT(failure.out, Not(HasSubstr("done")));
    EXPECT_THAT(failure.err, HasSubstr("failed"));
}

} // namespace
} // namespace test
