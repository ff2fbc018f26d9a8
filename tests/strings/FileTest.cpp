/*
 * Saves and loads string sculptures as XML and checks what comes back, both for files the studio
 * wrote and for files put together by hand. Small helpers nest text into sectors, hoops and a
 * whole file, which loadHoops feeds to the studio while capturing the errors. A test then looks at
 * the reported text and at the sectors, strings or objects that remain. The last test works
 * without the fixture, because it has to change a scene file before the host loads it.
 */
#include "SculptureStudio.h"

#include <gmock/gmock.h>

using namespace APQUENVARA;
using namespace testing;

namespace {

std::string element(const std::string& name, const std::string& contents) {
    return '<' + name + '>' + contents + "</" + name + '>';
}

std::string sector(int order, const std::string& pattern, const std::string& start = "0") {
    // Start is text rather than a number so that a test can pass a value no sector may have. The
    // contents go in unescaped, which is what lets elements nest.
    return element("Sector", element("Order", std::to_string(order)) + element("SectorStart", start) +
                                 element("SectorEnd", "0.5") + element("Direction", "1") + element("Pattern", pattern));
}

std::string hoop(const std::string& sectors, const std::string& shape = "Ellipse") {
    return element("Hoop", element("HoopShape", shape) + element("Sectors", sectors));
}

struct SculptureFile : Test, test::SculptureStudio {
    /// Gives the errors.
    std::string loadHoops(const std::string& hoops, const std::string& sectorCount, const std::string& lines = "10") {
        // Here Sectors holds the announced number of sectors, while inside a hoop the same tag
        // holds the sectors themselves. The two can disagree on purpose.
        const std::string parameters =
            element("LineWidth", "1") + element("LineCount", lines) + element("Sectors", sectorCount);
        const std::string contents = element("Parameters", parameters) + element("PoAs", hoops);
        const std::string text =
            element("Quenvara", element("QV-Parameters", element("DefaultContext", "Ctrl_StringSculptures")) +
                                    element("Contexts", element("Ctrl_StringSculptures", contents)));
        return test::captureOutput([&] { load(text); }).err;
    }

    static std::string patterns() {
        std::string text;
        for (const SectorEntry& entry : sectors().getEntries())
            text += entry.pattern.getName() + ' ';
        return text;
    }

    // Leaves out what stands before the contexts when two files are compared. A file without that
    // tag makes substr throw.
    static std::string contextsOf(const std::string& file) { return file.substr(file.find("<Contexts>")); }
};

} // namespace

TEST_F(SculptureFile, ASavedSculptureLoadsWithTheSameStrings) {
    sendTo("Colour", korvex::MessageVec4{{0, 0.5F, 1, 1}});
    for (float place = 0; const std::string& shape : getHoopShapeNames()) {
        place += 1.1F;
        addHoop({place, -place, 1}, osg::Quat(place, osg::Vec3f(1, 2, 3)), shape);
    }
    for (std::size_t i = 0; const std::string& pattern : getPatternNames()) {
        click(pattern);
        // The step of 3 spreads the nine patterns over five hoops in the order 0, 3, 1, 4, 2, 0,
        // 3, 1, 4, so hoop order and sector order differ. From 0.7 to 0.3 each sector crosses the
        // seam.
        addSector(object<Hoop>(i++ * 3 % objects().size()), 0.7, 0.3);
    }
    sectors().getEntries()[1].sector->direction = loftmesh::Sector::Backward;
    for (const char* move : {"lineCount;12", "lineWidth;3.7", "r;0.25", "patternClosed"})
        click(move);
    const std::vector<osg::Vec3f> before = strings();
    const std::string file = save();

    click("newScene@Ctrl_StringSculptures");
    EXPECT_THAT(strings(), IsEmpty());
    // Values unlike the saved ones, so that equal strings afterwards can only come from the file.
    for (const char* move : {"lineCount;30", "lineWidth;1", "r;1", "patternClosed"})
        click(move);
    EXPECT_EQ(test::captureOutput([&] { load(file); }).err, "");
    // Closed, nine sectors make nine pairs, each with 12 strings of two ends; an open pattern
    // would have eight pairs.
    EXPECT_THAT(strings(), AllOf(SizeIs(9 * 12 * 2), Eq(before)));
    EXPECT_EQ(contextsOf(save()), contextsOf(file));
    EXPECT_EQ(object<Hoop>(4).getColor(), osg::Vec4f(0, 0.5F, 1, 1));
    EXPECT_THAT(file, AllOf(HasSubstr("<LineWidth>3</LineWidth>"), HasSubstr("<Sectors>9</Sectors>")));
}

TEST_F(SculptureFile, SectorsThatMakeNoSenseAreDroppedAndTheRestKeepTheirOrder) {
    // The announced count limits the orders: with 2, order 7 is dropped. Gaps close up, so orders
    // 5 and 2 load as the second and first sector. When two sectors claim order 0 the later one
    // stays, here as a NullPattern because Plaid is unknown. A hoop without a sectors node leaves
    // no sector at all, not even the valid one of the hoop before it.
    const struct {
        std::string hoops, count, patterns, error;
    } cases[] = {
        {hoop(sector(1, "Top") + sector(7, "Double")) + hoop(sector(0, "Split")), "2", "Split Top ", "Order 7"},
        {hoop(sector(5, "Top") + sector(2, "Split")), "2000000000", "Split Top ", "Invalid number of sectors!"},
        {hoop(sector(0, "Split") + sector(1, "Top", "-1") + sector(2, "Top")) + hoop(sector(3, "Double")), "4",
         "Split Double ", "Invalid sector start!"},
        {hoop(sector(0, "Top") + sector(0, "Plaid")), "1", "NullPattern ", "Order 0"},
        {hoop(sector(0, "Top")), "-3", "", "Order 0"},
        {hoop(sector(0, "Top")) + element("Hoop", element("HoopShape", "Rod")), "1", "", "sectors node missing"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(loadHoops(each.hoops, each.count), HasSubstr(each.error)) << each.hoops;
        EXPECT_EQ(patterns(), each.patterns) << each.hoops;
    }
}

TEST_F(SculptureFile, ImpossibleCountsAreClamped) {
    // LineCount is held between 2 and 1000, and SegmentCount below between 3 and 256. Each
    // correction is reported under the setting's name.
    for (const auto& [count, used] : {std::pair{"1", 2}, {"-5", 2}, {"99999999999", 1000}}) {
        EXPECT_THAT(loadHoops(hoop(sector(0, "Across")) + hoop(sector(1, "Across")), "2", count),
                    HasSubstr("LineCount"));
        EXPECT_THAT(stringLengths(), SizeIs(used));
    }
    for (const auto& [count, used] : {std::pair{"-7", "3"}, {"1e12", "256"}}) {
        const std::string tube = element("Hoop", element("HoopShape", "Rod") + element("SegmentCount", count));
        EXPECT_THAT(loadHoops(tube, "0"), HasSubstr("SegmentCount"));
        EXPECT_THAT(save(), HasSubstr(element("SegmentCount", used)));
    }
}

TEST_F(SculptureFile, AHoopOfUnknownShapeLoadsSavesAndSimulates) {
    const std::string hoops = hoop(sector(0, "Across")) + hoop(sector(1, "Top"), "Blob") + hoop(sector(2, "Top"));
    EXPECT_THAT(loadHoops(hoops, "3"), HasSubstr("Loading null object!"));
    const test::Output output = test::captureOutput([&] {
        click("simulation");
        frames(5);
        // At 10 lines, ten joints are the strings of a single pair, so the unknown hoop in the
        // middle carries none. It still counts as an object after saving and loading.
        EXPECT_EQ(physx().getJointCount(), 10);
        load(save());
    });
    EXPECT_THAT(output.err, AllOf(HasSubstr("Failed to create PhysX actor!"), HasSubstr("Saving null object!")));
    EXPECT_THAT(objects(), SizeIs(3));
}

TEST_F(SculptureFile, TheExampleLoadsCleanlyAndStandsAboveTheGround) {
    EXPECT_EQ(test::captureOutput([&] { sendTo("QuickLoad", korvex::MessageInt{103}); }).err, "");
    ASSERT_THAT(stringLengths(), SizeIs(Gt(400)));
    for (const osg::Vec3f& end : strings())
        ASSERT_GT((end * artArea().getMatrix()).y(), -4.95F);
}

TEST_F(SculptureFile, StringsAreExportedInTheirColour) {
    addSector(addHoop({-4, 0, 0}));
    addSector(addHoop({4, 0, 0}));
    click("b;0.5");
    click("ExportToFileObj");
    EXPECT_THAT(test::readFile(userData + "QV-Scene.mtl"), HasSubstr("Kd 0 0 0.5"));
}

TEST(SculptureScene, ParametersComeFromTheSceneAndDoNotOutliveIt) {
    using Studio = test::SculptureStudio;
    {
        test::TestHost host;
        const std::string path = "data/scenes/parts/studio.xml";
        const std::string name = element("Name", "Ctrl_StringSculptures");
        std::string scene = test::readFile(path);
        // The parameters go in just ahead of the controller's name. If the name were not found,
        // insert would throw instead of leaving the scene unchanged.
        scene.insert(scene.find(name),
                     element("Parameters", element("PhysXAproximation", "0.3") + element("Springiness", "20")));
        test::writeFile(path, scene);
        host.loadScene("data/scenes/art.xml");
        EXPECT_EQ(Studio::physx().parameters.approximation, 0.3);
        EXPECT_EQ(Studio::physx().parameters.springiness, 20);
    }
    // The manager is reached through getInstance and can still be asked after the host is gone, so
    // a scene's values must be reset with it.
    EXPECT_EQ(Studio::physx().parameters.springiness, 0);
}
