// Hoops, sectors and hooks, as the tools and menus make and change them.

#include "IsAt.h"
#include "SculptureStudio.h"

#include <gmock/gmock.h>

using namespace APQUENVARA;
using namespace testing;

namespace {

// The base class has the studio running before left and right are made, so addHoop can click the
// shape's name. They are objects 0 and 1, and the next hoop is object 2.
struct Editing : Test, test::SculptureStudio {
    void dragAlong(Hoop& hoop, std::initializer_list<std::size_t> indexes) {
        click("Tool_Selector");
        std::vector<osg::Vec3f> path;
        for (const std::size_t index : indexes)
            path.push_back(pointOf(hoop, index));
        drag(path);
    }

    /// Each sector's first and last point, direction and pattern.
    static std::string describeSectors() {
        // Places are shares of one turn, so 0.2 is point 30 of 150. A backward sector keeps start
        // and end in forward order and only turns the arrow: a drag from 95 down to 55 reads
        // 55<95.
        std::string text;
        for (const auto& [sector, hoop, pattern] : sectors().getEntries())
            text += std::to_string(std::lround(sector->start * pointCount)) + (sector->direction ? ">" : "<") +
                    std::to_string(std::lround(sector->end * pointCount)) + ' ' + pattern.getName() + "; ";
        return text;
    }

    std::string openSectorMenu(Hoop& hoop, std::size_t index) {
        moveTo(pointOf(hoop, index));
        return test::outline(*openToolMenu());
    }

    void openMenuAt(const osg::Vec3f& point) {
        moveTo(point);
        openMenu();
    }

    /// Gives what is printed while `work` runs with nobody to say where the hand is.
    std::string withoutHand(const std::function<void()>& work) {
        // With this route cut, requests for the hand's transformation find no answer. It must be
        // joined again afterwards, because later moves in the same test rely on it.
        const std::string request = "*#SensorTransformation";
        const std::string answer = "Wr#Ab|navigation::Sensors#SensorTransformation";
        world.getEventDispatcherPtr()->disconnect(request, answer);
        const std::string errors = test::captureOutput(work).err;
        world.getEventDispatcherPtr()->insertEventInterconnection(request, answer);
        return errors;
    }

    Hoop& left = addHoop({-4, 0, 0});
    Hoop& right = addHoop({4, 0, 0});
};

using test::IsAt;

} // namespace

// The left drag crosses the seam between points 149 and 0, and the right one runs backward. Two
// sectors make one pair of 40 strings, so 80 ends, left and right in turn. The first string joins
// both starting points, 130 and 95, which shows that the first sector's Across is used; Standard
// would reach 55.
TEST_F(Editing, DraggedSectorsAreStrungAndTheStringsFollowTheTongs) {
    dragAlong(left, {130, 145, 5, 20});
    click("Standard");
    dragAlong(right, {95, 75, 55});
    EXPECT_EQ(describeSectors(), "130>20 Across; 55<95 Standard; ");
    ASSERT_THAT(strings(), SizeIs(80));
    EXPECT_THAT(strings()[0], IsAt(pointOf(left, 130)));
    EXPECT_THAT(strings()[1], IsAt(pointOf(right, 95)));
    EXPECT_THAT(strings()[79], IsAt(pointOf(right, 55)));

    const std::vector<osg::Vec3f> before = strings();
    const osg::Vec3f way(1, 2, -3);
    click("Tool_Tongs");
    drag({pointOf(right, 0), pointOf(right, 0) + way});
    EXPECT_THAT(strings()[0], IsAt(before[0]));
    EXPECT_THAT(strings()[1], IsAt(before[1] + way));
}

// Four presses must leave nothing: on a single spot, out and back again, begun in empty space, and
// while the hand's place is unknown. The hoop's own colour sectors are checked apart from the
// manager's entries.
TEST_F(Editing, APressThatGoesNowhereLeavesNoSector) {
    dragAlong(left, {10});
    dragAlong(left, {10, 30, 10});
    drag({{0, 6, 0}, pointOf(left, 10), pointOf(left, 30)});
    moveTo(pointOf(left, 10));
    EXPECT_THAT(withoutHand([&] { drag({pointOf(left, 10), pointOf(left, 30)}); }), HasSubstr("not answered"));
    EXPECT_EQ(describeSectors(), "");
    EXPECT_THAT(left.getSectorColorGen().getSectors(), IsEmpty());
}

TEST_F(Editing, TheSelectorsMenuEditsTheSectorUnderTheHand) {
    dragAlong(left, {0, 30, 60});
    dragAlong(right, {0, 30, 60});
    dragAlong(left, {75, 45});
    EXPECT_EQ(openSectorMenu(left, 100), "(error)");
    clickTool("delete");
    // Point 50 lies in both left sectors, 0 to 60 and 45 to 75, and the menu shows the later one.
    // As that one runs backward, the menu's start is its stored end: 0.5 is point 75, and 0.6
    // moves it to 90.
    EXPECT_THAT(openSectorMenu(left, 50), AllOf(StartsWith("(start;0.5 end;0.3 pattern(Standard Across"),
                                                HasSubstr("order(order1 order2 order3)")));
    clickTool("start;0.6");
    clickTool("color-g;0.5");
    clickTool("Split");
    // Order 1 puts the sector first, while order 9 does not exist among three sectors and changes
    // nothing.
    clickTool("order1");
    clickTool("order9");
    EXPECT_THAT(test::captureOutput([&] { clickTool("orders"); }).err, HasSubstr("Couldn't parse input string"));
    EXPECT_EQ(describeSectors(), "45<90 Split; 0>60 Across; 0>60 Across; ");
    EXPECT_EQ(left.getSectorColorGen().generate(left.getOutline())[80], osg::Vec4f(1, 0.5F, 0, 1));
    EXPECT_THAT(strings()[0], IsAt(pointOf(left, 90)));

    clickTool("reverse");
    EXPECT_THAT(strings()[0], IsAt(pointOf(left, 45)));
    clickTool("delete");
    EXPECT_THAT(test::captureOutput([&] { clickTool("delete"); }).err,
                HasSubstr("removeSector - Index outside range!"));
    EXPECT_EQ(describeSectors(), "0>60 Across; 0>60 Across; ");
    EXPECT_THAT(left.getSectorColorGen().getSectors(), SizeIs(1));
    EXPECT_THAT(strings(), SizeIs(80));
}

// The empty sector must be passed over without shifting the patterns or hoops of those after it.
// The first string then runs from left point 0 to right point 30, as Standard does; Across would
// reach point 0.
TEST_F(Editing, ASectorWithoutAStretchLeavesTheOthersTheirPatternsAndHoops) {
    click("Criss-cross");
    addSector(left, 0.5, 0.5);
    click("Standard");
    addSector(left, 0, 0.2);
    addSector(right, 0, 0.2);
    ASSERT_THAT(strings(), SizeIs(80));
    EXPECT_THAT(strings()[1], IsAt(pointOf(right, 30)));
    click("simulation");
    EXPECT_EQ(physx().getJointCount(), 40);
}

TEST_F(Editing, TheMainMenuSetsTheStrings) {
    addSector(left);
    addSector(right);
    for (const char* move : {"lineCount;3", "lineWidth;3", "g;0.5", "b;0.5", "density;3", "patternClosed"})
        click(move);
    // A closed pattern also runs from the last sector back to the first, so two passes of 3
    // strings give 12 ends. Entries 6 and 7 are the first string of the way back, which ends on
    // the left hoop.
    ASSERT_THAT(strings(), SizeIs(12));
    EXPECT_THAT(strings()[7], IsAt(pointOf(left, 0)));
    moveTo({0, 6, 0});
    EXPECT_THAT(test::outline(*openMenu()),
                AllOf(StartsWith("(hoop(Ellipse Rectangle Rod Regular polygon Elongated Circle) defaultPattern("),
                      HasSubstr("parameters(patternColorMenu(r;0 g;0.5 b;0.5) lineCount;3 lineWidth;3 patternClosed) "
                                "physxParameters(detail;0.7 density;3 springiness;0 damper;0) simulation)")));
    click("simulation");
    EXPECT_THAT(test::outline(*openMenu()), HasSubstr("patternClosed) simulation)"));
}

TEST_F(Editing, AHoopsMenuReshapesRecoloursAndDuplicatesIt) {
    addSector(left);
    addSector(right);
    openMenuAt(pointOf(left, 0));
    for (const char* move : {"a;0.5", "b;0.5", "diameter;0.5", "segmentCount;12.9"})
        click(move);
    EXPECT_THAT(strings()[0], IsAt(osg::Vec3f(-3.5F, 0, 0)));
    send(left.getPinAddress("Colour"), korvex::MessageVec4{{1, 0, 0, 1}});
    click("duplicate");

    auto& copy = object<Hoop>(2);
    EXPECT_EQ(copy.getColor(), osg::Vec4f(1, 0, 0, 1));
    moveTo(pointOf(copy, 0));
    // The copy has the original's axes and colour, but its segmentCount is 8 where the original
    // keeps 12, cut down from 12.9.
    EXPECT_EQ(test::outline(*openMenu()), "(a;0.5 b;0.5 detail;30 diameter;0.5 segmentCount;8 colorChoose duplicate)");
    click("dummy");
    moveTo(pointOf(left, 0));
    EXPECT_THAT(test::outline(*openMenu()), HasSubstr("segmentCount;12 "));
}

TEST_F(Editing, APaintedHoopsSnapPointsFollowItsOutline) {
    click("Tool_Brush_Round_2");
    moveTo({-2, 5, 0});
    press();
    auto& painted = object<Hoop>(2);
    for (const float x : {-2.F, -1.F, 0.F, 1.F, 2.F}) {
        const osg::Vec3f hand(x, 5 + x * x, 0);
        moveTo(hand);
        EXPECT_THAT(painted.getSnapPoints().back(), IsAt(hand));
    }
    release();
    addSector(left);
    addSector(painted, 0, 1);

    openMenuAt({0, 5, 0});
    EXPECT_THAT(painted.getSnapPoints(), SizeIs(41));
    click("sampleDistance;2");
    // The hand left five points, and 41 is 4 spans of 10 plus one. A sample distance of 2 drops
    // (0, 5), only 1.41 from (-1, 6), but keeps (1, 6) at exactly 2, so 3 spans give 31.
    EXPECT_THAT(painted.getSnapPoints(), SizeIs(31));
    click("closed");
    EXPECT_THAT(strings().back(), IsAt(osg::Vec3f(-2, 9, 0)));

    const std::vector<osg::Vec3f> before = strings();
    load(save());
    EXPECT_EQ(strings(), before);
}

TEST_F(Editing, TheRotationToolTurnsAHoopAboutItsOwnAxes) {
    click("Tool_Rotation");
    drag({pointOf(left, 0), pointOf(left, 0) + osg::Vec3f(0.5F, 2, -1)});
    const osg::Quat aboutY(0.5, osg::Y_AXIS);
    EXPECT_THAT(left.getOrientation() * osg::Z_AXIS, IsAt(aboutY * osg::Z_AXIS));

    clickTool("axisx");
    EXPECT_EQ(test::findEntry(*openToolMenu(), "axisx")->caption, "Axis X [ x ]");
    const osg::Vec3f grip = pointOf(left, 0);
    moveTo(grip);
    press();
    EXPECT_THAT(withoutHand([&] { frames(); }), HasSubstr("ToolRotation::getCursorPosition - Request not answered"));
    EXPECT_THAT(left.getOrientation() * osg::Z_AXIS, IsAt(aboutY * osg::Z_AXIS));
    moveTo(grip + osg::X_AXIS * osg::PI_2f);
    release();
    // The quarter turn happens in the hoop's own frame: Y goes to Z first and then follows aboutY.
    // A turn about the world's X axis would leave it on Z itself.
    EXPECT_THAT(left.getOrientation() * osg::Y_AXIS, IsAt(aboutY * osg::Z_AXIS));
    EXPECT_EQ(left.getPosition(), osg::Vec3f(-4, 0, 0));
}

TEST_F(Editing, AHookHangsWhereTheHandLetsGoAndStaysUprightOnItsHoop) {
    click("Tool_Hook");
    moveTo(pointOf(left, 0));
    press();
    // The hand ends 3 units beyond the far side of the hoop, yet the hook has to go to point 75,
    // the nearest one.
    moveTo(pointOf(left, 75) - osg::X_AXIS * 3);
    withoutHand([&] { frames(); });
    release();
    ASSERT_THAT(hooks(), SizeIs(1));

    left.setRotation(osg::PI_2, 0, 0, 1);
    artArea().setRotation(1, 1, 2, 3);
    frames();
    // OSG applies matrices from left to right, so the hook's own matrix comes before the art
    // area's. The hoop's quarter turn carries point 75 from -x to -y, while the hook's Y axis must
    // stay upright in the world.
    const osg::Matrixd inWorld = hooks()[0]->getMatrix() * artArea().getMatrix();
    EXPECT_THAT(hooks()[0]->getPosition(), IsAt(osg::Vec3f(-4, -radius, 0)));
    EXPECT_THAT(osg::Matrixd::transform3x3(osg::Y_AXIS, inWorld), IsAt(osg::Y_AXIS));
}

TEST_F(Editing, ErasingAHoopTakesItsSectorsHooksAndStrings) {
    addSector(left);
    addSector(right);
    // The hooks go on points 0, 20, 40 and 60, left and right in turn, so erasing the left hoop
    // leaves two. The one remaining sector has no partner to be strung to.
    for (Hoop* hoop : {&left, &right, &left, &right})
        hangHook(*hoop, 20 * hooks().size());
    click("Tool_Eraser");
    drag({pointOf(left, 100)});
    EXPECT_THAT(objects(), SizeIs(1));
    EXPECT_EQ(sectors().getSectorCount(), 1);
    EXPECT_THAT(strings(), IsEmpty());
    ASSERT_THAT(hooks(), SizeIs(2));

    const osg::Vec3f hookNeck(0, 0.9F, 0);
    openMenuAt(hooks()[0]->getPosition() + hookNeck);
    click("delete");
    frames();
    ASSERT_THAT(hooks(), SizeIs(1));
    // An observer_ptr does not keep the hook alive, so it turns invalid when the last owner lets
    // go.
    const osg::observer_ptr<HookObject> last = hooks()[0];
    click("Tool_Hook");
    clickTool("deleteAll");
    frames();
    EXPECT_FALSE(last.valid());
}
