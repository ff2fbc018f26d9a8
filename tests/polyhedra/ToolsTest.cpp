/*
 * Plays whole gestures through the studio and checks the control points, contours, markers and
 * messages that come of them. Paths are given in coordinates of the active face, and most results
 * are compared with the arm from drawArm(), whose points lie at x = 0.5, 2 and 3.5 on y = 0.3 and
 * -0.3. The Workshop accessors look up the current sculpture and layer at each call, so a
 * reference taken earlier keeps naming the old layer's parts once another layer is active.
 */
#include "Workshop.h"

#include "polyhedra/SimpleCylinder.h"

using namespace test;
using osg::Vec3f;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

auto at(float x, float y) {
    return IsAt(Vec3f(x, y, 0));
}

/// A digit for each control point: 1 soft, 2 hard.
std::string typesOf(const PS_Component& component) {
    std::string types;
    for (const auto& point : component.getControlPoints())
        types += std::to_string(point->interpolationType);
    return types;
}

/// The tool's marker, if it hangs under that face.
SimpleCylinder* markerOn(PS_FacePlane& face) {
    // Only the last child is looked at, and it must be a group with a child of its own. Null means
    // that something other than a marker hangs there.
    osg::Group* last = face.getChild(face.getNumChildren() - 1)->asGroup();
    return dynamic_cast<SimpleCylinder*>(last->getChild(0));
}

} // namespace

TEST(Tools, TheyNeedASculptureAndEachVisitStartsWithTheTongs) {
    Workshop shop;
    const auto tool = [&] { return shop.controller().getCurrentTool()->getType(); };
    // The expected fragments copy the messages letter for letter, spelling included.
    for (const char* id : {"Tool_Knife", "ResetFacePlaneSymmetries"})
        EXPECT_THAT(errorsOf([&] { shop.click(id); }), HasSubstr("There is no sculputure to work with."));
    EXPECT_THAT(errorsOf([&] { shop.drag({{}}); }), HasSubstr("There is no sculpture to work with"));

    // Each message moves on by one tool, so the order of this list matters, and the brush is
    // current at its end.
    for (const int next : {ToolType::PSSelector, ToolType::Knife, ToolType::PSBrush}) {
        shop.sendTo("SwitchTool", korvex::MessageBool{true});
        shop.frames();
        EXPECT_EQ(tool(), next);
    }
    shop.click("NewSculpture:Hexahedron");
    // The brush became current before there was a sculpture, and drawArm() only picks the same
    // tool again, so it still has none. Going to the knife and back is what helps.
    EXPECT_THAT(captureOutput([&] { shop.drawArm(); }).out, HasSubstr("There is no sculpture to edit"));
    shop.click("Tool_Knife");
    shop.drawArm();
    EXPECT_EQ(typesOf(shop.component()), "112211") << "turning the brush on again finds the sculpture";

    EXPECT_THAT(errorsOf([&] { shop.click("Tool_Rotation"); }), HasSubstr("Unsupported tool type: 10"));
    shop.controller().switchOff();
    // A repeated switchOff() has to be accepted.
    shop.controller().switchOff();
    EXPECT_FALSE(markerOn(*shop.layer().getActiveFacePlane()));
    shop.controller().switchOn();
    EXPECT_EQ(tool(), ToolType::Tongs);
}

TEST(Tools, TheMarkerSitsBehindTheHandAndFollowsTheActiveLayer) {
    Workshop shop("Dodecahedron");
    // Moves, turns and scales the area, so that world and face coordinates differ and a mix-up of
    // the two shows.
    AreaPose{{1, 2, -3}, osg::Quat(0.4, osg::Y_AXIS), {1.5F, 1.5F, 1.5F}}.applyTo(shop.artArea());
    shop.sculpture().setRotation(0.3, 1, 0, 1);
    for (const char* tool : {"Tool_Brush", "Tool_Knife", "Tool_Magnet"}) {
        shop.click(tool);
        // Belongs to the layer that is active before the new one is made; the marker has to leave
        // it.
        PS_FacePlane& before = *shop.layer().getActiveFacePlane();
        shop.choose("NewLayer:Octahedron");
        shop.choose("Polyhedron-Scale;0.7");
        shop.choose("Component-Height;0.8");
        shop.use(tool, {{1, -2}});
        const SimpleCylinder* marker = markerOn(*shop.layer().getActiveFacePlane());
        ASSERT_TRUE(marker) << tool;
        EXPECT_THAT(marker->getPosition(), at(1, -2));
        // This is 0.1 above the component height of 0.8 chosen before.
        EXPECT_FLOAT_EQ(marker->getCylinder().getHeight(), 0.9F);
        EXPECT_FALSE(markerOn(before));
    }
}

TEST(Brush, AStrokeBecomesARibbonAndLaterOnesJoinWhereTheyStart) {
    Workshop shop("Hexahedron");
    EXPECT_THAT(errorsOf([&] { shop.use("Tool_Brush", {{1, 1}, {1.5F, 1}}); }), HasSubstr("only 1 midle points"));
    shop.drawArm();
    // Out along y = 0.3 and back along y = -0.3. The sample at x = 1 gets no pair of points, and
    // the short stroke before has left none.
    EXPECT_THAT(positionsOf(shop.component()), ElementsAre(at(0.5F, 0.3F), at(2, 0.3F), at(3.5F, 0.3F), at(3.5F, -0.3F),
                                                           at(2, -0.3F), at(0.5F, -0.3F)));

    shop.use("Tool_Brush", {{2.4F, 0.5F}, {2.4F, 2}});
    // The stroke rises at x = 2.4, between the upper points at 2 and 3.5, so its four points go in
    // at index 2, the first of them at 2.4 - 0.3 = 2.1. The old tip turns soft.
    EXPECT_THAT(positionsOf(shop.component()).at(2), at(2.1F, 0.5F));
    EXPECT_EQ(typesOf(shop.component()), "1112211111");

    // Nearest to the last point, on the side of the first.
    shop.use("Tool_Brush", {{0.3F, -0.2F}, {-1, -0.2F}});
    EXPECT_EQ(typesOf(shop.component()), "11122111111221");
}

TEST(Component, EveryOrderIsExactlySymmetric) {
    Workshop shop("Hexahedron");
    shop.drawArm();
    shop.choose("Component-Symmetry;7");
    const osg::Quat step(2 * osg::PI / 7, -osg::Z_AXIS);
    // Six control points with five contour points each.
    constexpr std::size_t pointsPerArm = 6 * 5;
    const osg::ref_ptr contour = shop.component().getContour();
    ASSERT_EQ(contour->size(), 7 * pointsPerArm + 1);
    // The last index, 210, repeats the start of the contour; comparing it with 180 checks that the
    // seventh turn closes the ring.
    for (std::size_t i = pointsPerArm; i < contour->size(); ++i)
        ASSERT_THAT(contour->at(i), IsAt(step * contour->at(i - pointsPerArm)));

    shop.choose("Component-withCentralPart");
    EXPECT_EQ(shop.component().getContour()->size(), pointsPerArm + 1);
    const osg::Group& copies = *shop.component().getChild(1)->asGroup();
    ASSERT_EQ(copies.getNumChildren(), 6U);
    const osg::Matrix& last = copies.getChild(5)->asTransform()->asMatrixTransform()->getMatrix();
    // One step clockwise is the same as six steps the other way, since seven make a full turn.
    EXPECT_THAT(osg::X_AXIS * last, IsAt(step * osg::X_AXIS));
}

TEST(Knife, ACutReplacesThePointsBetweenItsCrossingsWhicheverWayItRuns) {
    for (const float side : {1.0F, -1.0F}) {
        Workshop shop("Hexahedron");
        shop.drawArm();
        // The line meets the arm at (2.5, 0.3) and (2.5, -0.3). These replace the tip at x = 3.5
        // as hard points, in the same order for both directions.
        shop.use("Tool_Knife", {{2.5F, side}, {2.5F, -side}});
        EXPECT_THAT(positionsOf(shop.component()), ElementsAre(at(0.5F, 0.3F), at(2, 0.3F), at(2.5F, 0.3F),
                                                               at(2.5F, -0.3F), at(2, -0.3F), at(0.5F, -0.3F)));
        EXPECT_EQ(typesOf(shop.component()), "112211");
        EXPECT_THAT(shop.component().getContour()->asVector(), testing::Not(Contains(at(3.5F, 0.3F))));
    }
}

TEST(Knife, ALineThatIsNoCutChangesNothing) {
    Workshop shop("Hexahedron");
    shop.use("Tool_Knife", {{1, 1}, {1, -1}});
    shop.drawArm();
    const auto before = positionsOf(shop.component());
    // A single point is no line, so it is passed over silently, unlike the two cases below.
    EXPECT_EQ(errorsOf([&] { shop.use("Tool_Knife", {{1, 1}}); }), "");
    // Starts inside the arm and so crosses only its upper edge.
    EXPECT_THAT(errorsOf([&] { shop.use("Tool_Knife", {{2.5F, 0}, {2.5F, 1}}); }), HasSubstr("Not enough"));
    // Across one of the repeats, which has no control points.
    EXPECT_THAT(errorsOf([&] { shop.use("Tool_Knife", {{-3, 2}, {1, 2}}); }), HasSubstr("Different number"));
    EXPECT_EQ(positionsOf(shop.component()), before);
}

TEST(Magnet, ItDragsWhatLayUnderItsDiscAtThePress) {
    Workshop shop("Hexahedron");
    shop.drawArm();
    // From press to release the hand moves by (0.5, 1), which takes (3.5, 0.3) to (4, 1.3). The
    // points at x = 2 are passed on the way but were not under the disc at the press, so they
    // stay.
    shop.use("Tool_Magnet", {{3.5F, 0}, {2, 0}, {4, 1}});
    EXPECT_THAT(positionsOf(shop.component()),
                ElementsAre(at(0.5F, 0.3F), at(2, 0.3F), at(4, 1.3F), at(4, 0.7F), at(2, -0.3F), at(0.5F, -0.3F)));
    EXPECT_THAT(shop.component().getContour()->asVector(), Contains(at(4, 1.3F)));

    shop.clickTool("size;1");
    EXPECT_EQ(outline(*shop.openToolMenu()), "(size;1)");
    const auto before = positionsOf(shop.component());
    // The nearest points lie 0.3 from the press, which the disc must not reach at this size.
    shop.use("Tool_Magnet", {{2, 0}, {3, 3}});
    EXPECT_EQ(positionsOf(shop.component()), before);
}

TEST(Magnet, TheDragEndsWhenItsPointsChange) {
    // The accessors are static, so these can be written before a workshop exists; they act on the
    // one that is live when called.
    const std::array<std::function<void()>, 2> changes{[] { Workshop::component().removeControlPoints(3, 6); },
                                                       [] { Workshop::sculpture().addLayerAndSwitch("Octahedron"); }};
    for (const auto& change : changes) {
        Workshop shop("Hexahedron");
        shop.drawArm();
        const PS_Component& component = shop.component();
        shop.click("Tool_Magnet");
        shop.moveTo(shop.onFace(3.5F, 0));
        shop.press();
        change();
        shop.moveTo(shop.onFace(5, 1));
        // Index 2 lies before the removed points, so it exists in both cases and shows whether the
        // drag went on.
        EXPECT_THAT(positionsOf(component).at(2), at(3.5F, 0.3F));
        EXPECT_FALSE(shop.controller().getCurrentTool()->isActive());
    }
}

TEST(Selector, APressSwitchesOnlyTheFacePointedAtNow) {
    Workshop shop("Dodecahedron");
    const PS_FacePlane& face = *shop.layer().getActiveFacePlane();
    shop.use("Tool_SymmetrySelector", {{0, 0}});
    EXPECT_FALSE(face.isActive());
    EXPECT_TRUE(face.isHighlighted());
    // This point is off the face, so the press must not switch it on again, and the highlight
    // goes.
    shop.use("Tool_SymmetrySelector", {{12, 0}});
    EXPECT_FALSE(face.isActive() || face.isHighlighted());

    shop.moveTo(shop.onFace(0, 0));
    // A change of tool has to drop the highlight although the hand has not moved.
    shop.click("Tool_Tongs");
    EXPECT_FALSE(face.isHighlighted());
    shop.use("Tool_SymmetrySelector", {{0, 0}});
    EXPECT_TRUE(face.isActive());

    shop.use("Tool_SymmetrySelector", {{0, 0}});
    shop.choose("ResetFacePlaneSymmetries");
    EXPECT_TRUE(face.isActive());
}
