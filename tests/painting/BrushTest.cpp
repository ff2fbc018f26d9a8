/*
 * Checks a Brush on its own, through its menu, its copies and its saved form. blockOf flattens the
 * saved settings into one line of text, so that two brushes can be compared as strings, including
 * the settings a test did not think of. The last test is about TimeLineSpline, which gives out as
 * many points of a path as the time set on it allows.
 */
#include "Painter.h"
#include "core/Menus.h"

namespace test {
namespace {

using namespace APQUENVARA;
using testing::HasSubstr;

std::string blockOf(const Brush& brush) {
    const korvex::XmlDocument document("Block");
    brush.save(document.root());
    std::string text;
    for (const korvex::DOMNode* child : korvex::ReaderWriter::childElements(document.root())) {
        const std::string name = korvex::ReaderWriter::getNodeName(child);
        text += name + '=' + korvex::ReaderWriter::getStringValue(child, name) + ';';
    }
    return text;
}

TEST(Brush, MenuShowsTheCurrentAdaptersSettingsAndAllChoices) {
    const osg::ref_ptr brush = new Brush;
    EXPECT_FALSE(brush->setColorAdapter("ConstantDiamAdapter"));
    ASSERT_TRUE(brush->setColorAdapter("GradientSpeedColorAdapter"));
    ASSERT_TRUE(brush->setDiameterAdapter("BeginEndGradientDiamAdapter"));
    // The slider "diameter" is refused while the begin-end adapter is current. The two sliders
    // that it does have must appear in the menu below with the values 3 and 0.5.
    EXPECT_FALSE(brush->sliderChanged("diameter", 1));
    EXPECT_TRUE(brush->sliderChanged("diameterStart", 3));
    EXPECT_TRUE(brush->sliderChanged("diameterEnd", 0.5f));

    const osg::ref_ptr menu = new korvexUtils::MenuRoot;
    brush->createMenu(*menu, true);
    EXPECT_EQ(outline(*menu),
              "diameterStart;3 diameterEnd;0.5 colorSubMenu(EvokeColorPicker@0 EvokeColorPicker@1 "
              "ColorTypeSubMenu(ConstantColorAdapter GradientBeginEndColorAdapter GradientSpeedColorAdapter)) "
              "CrossSectionSubMenu(CrossSectionShapeSubMenu(RoundedSplineAdapter RectangularSplineAdapter "
              "AnotherRectangularSplineAdapter WaveSplineAdapter) TiltingSubMenu(RMFrameAdapter AxisFrameAdapter "
              "HandFrameAdapter) DiameterTypeSubMenu(ConstantDiamAdapter BeginEndGradientDiamAdapter "
              "DistanceGradientDiamAdapter))");
    const auto colourOf = [&](const char* name) {
        return dynamic_cast<const korvexUtils::MenuItem&>(*findEntry(*menu, name)).colour;
    };
    EXPECT_EQ(colourOf("GradientSpeedColorAdapter"), MenuColour::current);
    EXPECT_EQ(colourOf("ConstantColorAdapter"), MenuColour::ordinary);
    EXPECT_EQ(colourOf("EvokeColorPicker@0"), brush->getColorAdapter()->getColor());
}

TEST(Brush, CopyHasTheSettingsOfAllAdaptersAndSharesNone) {
    const osg::ref_ptr brush = new Brush;
    // The value goes to the constant diameter adapter, which is not current any more when the copy
    // is made. Switching the copy back to that adapter at the end shows that it was copied too.
    brush->setDiameter(0.75f);
    brush->setInterpolationSteps(7.9);
    brush->setDiameterAdapter("DistanceGradientDiamAdapter");
    brush->setColorAdapter("GradientBeginEndColorAdapter");
    // Even an index as high as 7 leads to ColorEnd. The index itself is not copied: the copy
    // starts at 0 again.
    brush->getColorAdapter()->colorIndex = 7;
    brush->getColorAdapter()->setColor({0, 0, 1, 1});
    const std::string block = blockOf(*brush);
    EXPECT_THAT(block, HasSubstr("ColorEnd=0 0 1 1;"));

    const osg::ref_ptr copy = new Brush(*brush);
    EXPECT_EQ(blockOf(*copy), block);
    EXPECT_EQ(copy->getColorAdapter()->colorIndex, 0);
    // The 7.9 steps set above are cut to 7, not rounded to 8.
    EXPECT_EQ(copy->getCrossSectionAdapter()->getGenerator()->getDistinctPoints().size(), 7u);
    copy->sliderChanged("diameterEnd", 2);
    copy->getColorAdapter()->setColor({});
    copy->setDiameterAdapter("ConstantDiamAdapter");
    EXPECT_THAT(blockOf(*copy), HasSubstr("Diameter=0.75;"));
    EXPECT_EQ(blockOf(*brush), block);
}

TEST(Brush, LoadReportsUnknownNamesAndFillsInMissingSettings) {
    // ColorMin and the rotation frame are left out, and "Constant" is not the full name of an
    // adapter. The missing colour is filled in silently, while the other two are each reported and
    // replaced by a default.
    const auto document = korvex::XmlDocument::parseText(element(
        "Block", element("ColorGenerator", "GradientSpeedColorAdapter") + element("ColorMax", "0 1 1 1") +
                     element("DiameterGenerator", "Constant") + element("CrossSectionGenerator", "WaveSplineAdapter")));
    const osg::ref_ptr brush = new Brush;
    EXPECT_EQ(captureOutput([&] { brush->load(document.root()); }).err,
              "APQUENVARA::Brush::load - Diameter adapter not loaded correctly\n"
              "APQUENVARA::Brush::load - Rotation Frame adapter not loaded correctly\n");
    EXPECT_EQ(blockOf(*brush), "ColorGenerator=GradientSpeedColorAdapter;ColorMin=1 0 0 1;ColorMax=0 1 1 1;"
                               "DiameterGenerator=ConstantDiamAdapter;Diameter=0.2;"
                               "CrossSectionGenerator=WaveSplineAdapter;RotationFrameGenerator=RMFrameAdapter;");
}

TEST(TimeLineSpline, ShowsThePointsStampedBeforeItsTime) {
    const std::array times{0.2, 0.3, 0.6, 0.9};
    const osg::ref_ptr positions = new osg::Vec3Array(4);
    const osg::ref_ptr spline = new TimeLineSpline(new osg::DoubleArray(times.begin(), times.end()),
                                                   new loftmesh::SampledSpline(0, false, positions));
    // A stamp equal to the time does not count, so 0.3 shows just the point of 0.2. A positive
    // time before the first stamp still shows one point, as 0.1 does. Of the negative times, -1
    // shows the whole path and -0.5 nothing.
    const std::pair<double, std::size_t> cases[]{{0, 0}, {0.1, 1}, {0.3, 1}, {0.5, 2}, {-0.5, 0}, {-1, 4}, {0.95, 4}};
    for (const auto& [time, count] : cases) {
        spline->setTime(time);
        EXPECT_EQ(spline->getPoints()->size(), count) << time;
    }
    // The loop ended with this same time, and setting it again must not cause new work.
    spline->setTime(0.95);
    EXPECT_FALSE(spline->isDirty());

    // Now five points face four stamps. The array was changed in place, so the spline is marked
    // dirty by hand; it then reports the mismatch and keeps to the four points that have a stamp.
    positions->push_back({});
    spline->dirty();
    EXPECT_THAT(captureOutput([&] { EXPECT_EQ(spline->getPoints()->size(), 4u); }).err, HasSubstr("different count"));
}

} // namespace
} // namespace test
