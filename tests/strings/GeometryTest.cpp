// Patterns, outlines and the arithmetic of sectors: all that needs no world.

#include "Process.h"
#include "Studio.h"
#include "strings/HoopShape.h"
#include "strings/OutlinePoints.h"
#include "strings/Pattern.h"
#include "strings/SectorDrag.h"

#include <korvex/ReaderWriter.h>

#include <gmock/gmock.h>

using namespace APQUENVARA;
using loftmesh::Sector;
using namespace testing;

namespace {

/// Points whose x is their index.
std::vector<osg::Vec3f> row(int count) {
    std::vector<osg::Vec3f> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(i, 0, 0);
    return points;
}

// Writes each string as two digits, the left index and then the right one, so "04" joins left
// point 0 to right point 4. This works because row stores the index as x, and it stays readable
// only up to ten points.
std::string joinsOf(const std::string& pattern, int leftCount, int rightCount) {
    const osg::ref_ptr lines = new osg::Vec3Array;
    createPattern(pattern).generate(row(leftCount), row(rightCount), *lines);
    std::string text;
    for (std::size_t i = 0; i < lines->size(); ++i)
        text += (i > 0 && i % 2 == 0 ? " " : "") + std::to_string(static_cast<int>(lines->at(i).x()));
    return text;
}

osg::ref_ptr<HoopShape> loadShape(const std::string& name, const std::string& values) {
    const osg::ref_ptr<HoopShape> shape = createHoopShape(name);
    // The parsed document is a temporary that lives until load returns. With empty values the
    // shape keeps its defaults.
    shape->load(korvex::XmlDocument::parseText("<Hoop>" + values + "</Hoop>").root());
    return shape;
}

std::string savedValues(const HoopShape& shape) {
    using namespace korvex::ReaderWriter;
    const korvex::XmlDocument document("Hoop");
    shape.save(document.root());
    std::string text;
    for (const korvex::DOMNode* child : childElements(document.root()))
        text += getNodeName(child) + '=' + getStringValue(child, getNodeName(child)) + ' ';
    return text;
}

std::vector<osg::Vec3f> outlineOf(const HoopShape& shape) {
    return shape.getSpline()->getPoints()->asVector();
}

osg::Vec3f sizeOf(const HoopShape& shape) {
    osg::BoundingBox box;
    for (const osg::Vec3f& point : outlineOf(shape))
        box.expandBy(point);
    return box._max - box._min;
}

} // namespace

TEST(Patterns, JoinThePointsThatTheirNamesPromise) {
    // On five points, Standard joins i to 4 - i, and Criss-cross crosses neighbours in twos, which
    // leaves point 4 without a string. Each Reverse pattern is its partner with the sides swapped:
    // 20 in Top becomes 02 in Top-Reverse. The order of the cases matters, since the names are
    // compared with getPatternNames as a list.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Standard", "04 13 22 31 40"},    {"Across", "00 11 22 33 44"},     {"Criss-cross", "01 10 23 32"},
        {"Double", "01 10 24 33 42"},      {"Hyperbolic", "02 13 20 31 42"}, {"Top", "00 11 20 31 42"},
        {"Top-Reverse", "00 11 02 13 24"}, {"Split", "01 13 20 32 44"},      {"Split-Reverse", "10 31 02 23 44"},
    };
    std::vector<std::string> names;
    for (const auto& [name, joins] : cases) {
        names.push_back(name);
        EXPECT_EQ(joinsOf(name, 5, 5), joins) << name;
        EXPECT_EQ(joinsOf(name, 0, 0), "") << name;
    }
    EXPECT_EQ(getPatternNames(), names);
}

TEST(Patterns, UnknownNamesAndUnequalRowsGiveNoStrings) {
    // Names are matched with their case, so "across" is unknown and gets the pattern that draws
    // nothing.
    EXPECT_EQ(createPattern("across").getName(), "NullPattern");
    EXPECT_EQ(joinsOf("across", 4, 4), "");
    EXPECT_THAT(test::captureOutput([] { EXPECT_EQ(joinsOf("Across", 4, 3), ""); }).err, HasSubstr("Different size"));
}

TEST(Sectors, StringEndsAreSpreadEvenlyFromStartToEnd) {
    // On a row of ten, 0.2 is point 2. Five ends between 2 and 3 fall at quarter steps, so ends
    // may lie between outline points. Backward starts at the end, giving 8, 4.5, 1. From 0.8 to
    // 0.1 the way leads over the seam: 8, 9, 0, 1. An end of 1 stops at the last point, 9. Between
    // 4.1 and 4.8 there is no outline point, so no ends are given.
    const struct {
        double start, end;
        Sector::Direction direction;
        std::size_t count;
        std::vector<float> expected;
    } cases[] = {
        {0.2, 0.5, Sector::Forward, 4, {2, 3, 4, 5}},  {0.2, 0.3, Sector::Forward, 5, {2, 2.25, 2.5, 2.75, 3}},
        {0.1, 0.8, Sector::Backward, 3, {8, 4.5, 1}},  {0.8, 0.1, Sector::Forward, 4, {8, 9, 0, 1}},
        {0.8, 0.1, Sector::Backward, 4, {1, 0, 9, 8}}, {0, 1, Sector::Forward, 2, {0, 9}},
        {0.41, 0.48, Sector::Forward, 4, {}},
    };
    for (const auto& each : cases) {
        const osg::ref_ptr sector = new Sector(each.start, each.end, {}, each.direction);
        std::vector<float> places;
        for (const osg::Vec3f& point : spreadOverSector(row(10), *sector, each.count))
            places.push_back(point.x());
        // Exact comparison works here because the expected places are whole numbers, halves and
        // quarters.
        EXPECT_EQ(places, each.expected) << each.start << " to " << each.end;
    }
}

TEST(Sectors, ADragRunsEitherWayAndAcrossTheSeam) {
    // Each step is taken the shorter way round and the steps add up. For 0.875, 0.05, 0.95, 0.75
    // they are +0.175, -0.1 and -0.2, together -0.125, so the sector runs backward and is stored
    // as 0.75 to 0.875. Start and end are always in forward order here, with the direction kept
    // apart. A drag that returns to its start gives an empty forward sector.
    const struct {
        std::vector<double> path;
        std::tuple<double, double, int> expected;
    } cases[] = {
        {{0.25, 0.5, 0.75}, {0.25, 0.75, 1}},          {{0.75, 0.5, 0.25}, {0.25, 0.75, 0}},
        {{0.875, 0.975, 0, 0.125}, {0.875, 0.125, 1}}, {{0.125, 0, 0.975, 0.875}, {0.875, 0.125, 0}},
        {{0.875, 0.05, 0.95, 0.75}, {0.75, 0.875, 0}}, {{0.25, 0.1, 0.25}, {0.25, 0.25, 1}},
    };
    for (const auto& [path, expected] : cases) {
        SectorDrag drag(path.front());
        for (const double place : path)
            drag.moveTo(place);
        // Starts out empty and backward, so that applyTo has to set the direction even for the
        // drag that goes nowhere.
        const osg::ref_ptr sector = new Sector(0, 0, {}, Sector::Backward);
        drag.applyTo(*sector);
        EXPECT_EQ(std::tuple(sector->start, sector->end, static_cast<int>(sector->direction)), expected);
    }
}

TEST(Shapes, SlidersResizeTheOutlineWhichSurvivesAFileAndACopy) {
    // Size belongs to the untouched shape, and sizeAtFour to the same shape after the one named
    // slider is set to 4. An elongated circle, for example, is 2 * 2.5 + 2 = 7 high at first and 9
    // with a distance of 4.
    const struct {
        std::string name, sliders;
        osg::Vec3f size;
        std::string slider;
        osg::Vec3f sizeAtFour;
        std::string saved;
    } cases[] = {
        {"Ellipse", "a;2.5 b;2.5 detail;30", {5, 5, 0}, "a", {8, 5, 0}, "a=4 b=2.5 detail=30 "},
        {"Rectangle", "width;5 height;5 scale;1", {5, 5, 0}, "width", {4, 5, 0}, "Height=5 Width=4 Scale=1 "},
        {"Rod", "length;5", {5, 0, 0}, "length", {4, 0, 0}, "Length=4 "},
        // Rounding takes 0.75 off the tip of a triangle, and 0.31 off that of a square.
        {"Regular polygon",
         "scale;1 segments;3 rotation;90",
         {3.23F, 3, 0},
         "segments",
         {4.38F, 4.38F, 0},
         "Scale=1 Segments=4 Rotation=90 "},
        {"Elongated Circle",
         "radius;2.5 distance;2 detail;40",
         {5, 7, 0},
         "distance",
         {5, 9, 0},
         "Radius=2.5 InnerDistance=4 Detail=40 "},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const osg::ref_ptr<HoopShape> shape = createHoopShape(each.name);
        const osg::ref_ptr menu = new korvexUtils::Menu("", "");
        shape->createMenu(*menu);
        EXPECT_EQ(test::outline(*menu), each.sliders);
        EXPECT_LT((sizeOf(*shape) - each.size).length(), 0.01);
        EXPECT_EQ(outlineOf(*loadShape(each.name, "")), outlineOf(*shape));

        // Taken before the slider moves, this copy must keep the old size, which shows that the
        // two share no outline. Later it loads the changed values and has to match.
        const osg::ref_ptr<HoopShape> earlier = shape->clone();
        // None of the shapes has a slider of this name, so the call must be refused.
        EXPECT_FALSE(shape->sliderChanged("diameter", 4));
        EXPECT_TRUE(shape->sliderChanged(each.slider, 4));
        EXPECT_LT((sizeOf(*shape) - each.sizeAtFour).length(), 0.01);
        EXPECT_LT((sizeOf(*earlier) - each.size).length(), 0.01);
        EXPECT_EQ(outlineOf(*shape->clone()), outlineOf(*shape));
        EXPECT_EQ(savedValues(*shape), each.saved);

        const korvex::XmlDocument file("Hoop");
        shape->save(file.root());
        earlier->load(file.root());
        EXPECT_EQ(outlineOf(*earlier), outlineOf(*shape));
    }
}

TEST(Shapes, ValuesThatNoSliderGivesStayHarmless) {
    // Reported tells whether loading prints an error. The elongated circle has five points for
    // each unit of detail, rounded down: 40 gives 200, 40.5 gives 202 and 0.2 gives 1, all without
    // a message. The ellipse reports a detail out of range and ends with 0 or 5000 points.
    const struct {
        std::string name, values;
        std::size_t pointCount;
        bool reported;
    } cases[] = {
        {"Elongated Circle", "<InnerDistance>0</InnerDistance><Detail>40.5</Detail>", 202, false},
        {"Elongated Circle", "<Radius>0</Radius>", 200, false},
        {"Elongated Circle", "<Radius>1e-20</Radius>", 200, false},
        {"Elongated Circle", "<Detail>0.2</Detail>", 1, false},
        {"Elongated Circle", "<Detail>-0.9</Detail>", 0, false},
        {"Ellipse", "<detail>-4</detail>", 0, true},
        {"Ellipse", "<detail>1e30</detail>", 5000, true},
        {"Regular polygon", "<Segments>-1</Segments>", 120, true},
        {"Painted", "<Filter>1</Filter>", 0, true},
    };
    for (const auto& each : cases) {
        osg::ref_ptr<HoopShape> shape;
        const std::string errors = test::captureOutput([&] { shape = loadShape(each.name, each.values); }).err;
        EXPECT_EQ(shape->getSpline()->getDistinctPoints().size(), each.pointCount) << each.values;
        EXPECT_EQ(!errors.empty(), each.reported) << each.values;
    }
}
