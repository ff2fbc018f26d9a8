/*
 * Takes the polyhedra workshop through its real window, with menus, tools and keys, and checks
 * both the model and what can be seen of it. Positions are given on the face, turned into world
 * points by the workshop and into pixels by the gui, so the tests hold for whatever view is set.
 * Visible effects are measured as shares of pixels of some colour and compared between pictures,
 * which makes the order of pictures and changes part of each test.
 */
#include "GuiUser.h"
#include "Workshop.h"

#include "polyhedra/PolyhedronTypes.h"

using namespace test;

namespace {

/// Someone at the real window, with nothing but the mouse and the keyboard.
class PolyhedraWindow : public testing::Test {
protected:
    void pointAt(float x, float y) { gui.moveTo(gui.pixelOf(shop.onFace(x, y))); }

    void drag(const std::string& tool, std::initializer_list<osg::Vec2f> path) {
        // The tool is chosen before the path begins, because the click takes the pointer away from
        // the face.
        gui.click(tool);
        std::vector<osg::Vec2f> pixels;
        for (const osg::Vec2f& point : path)
            pixels.push_back(gui.pixelOf(shop.onFace(point.x(), point.y())));
        gui.drag(pixels);
    }
    void chooseFromSculpture(std::initializer_list<std::string_view> entries) {
        gui.chooseAt(gui.pixelOf(shop.onFace(0, 0)), entries);
    }

    /// The share of the window that shows the green of faces and new components.
    double green(const std::string& picture) {
        // Green has to lead blue clearly and red at all, which leaves out grey and gold.
        return shareOf(*user.look(picture), [](const osg::Vec4f& c) { return c.g() > c.b() + 0.15F && c.g() > c.r(); });
    }

    // The display comes first, so that it exists before the workshop opens on it and is destroyed
    // after it.
    VirtualDisplay display;
    Workshop shop;
    User user{shop};
    GuiUser gui{shop, &user};
};

} // namespace

TEST_F(PolyhedraWindow, EachOfTheSevenIsInView) {
    for (const std::string& type : getPolyhedronTypes()) {
        // A new sculpture is offered while there is none, so the previous one has to be cleared
        // away.
        shop.click("newScene@Ctrl_PolyhedraSculptures");
        shop.click("NewSculpture:" + type);
        EXPECT_GT(green("polyhedra-" + type), 0.03) << type;
    }
}

TEST_F(PolyhedraWindow, ASculptureIsDrawnShapedAndCarried) {
    // A spot beside the sculpture, where the main menu opens instead of the sculpture's own.
    const osg::Vec2f background(300, 400);
    gui.chooseAt(background, {"Create new Sculpture ...", "Dodecahedron"});
    const double solid = green("polyhedra-new");

    drag("Tool_Brush", {{0.6F, 0}, {1.7F, 0.5F}, {2.7F, 1.2F}, {3.9F, 1.5F}, {5.2F, 1}});
    ASSERT_EQ(shop.component().getControlPoints().size(), 10U);
    drag("Tool_Knife", {{4.2F, 2.5F}, {4.9F, 0}});
    // Index 4 is the last point drawn, at x 5.2. The knife's path crosses the stretch before it at
    // about (4.55, 1.25), so the arm must now end there.
    EXPECT_LT(positionsOf(shop.component())[4].x(), 4.6);
    drag("Tool_Magnet", {{2.7F, 1.2F}, {2.5F, 2.2F}});
    // Index 2 is the point drawn at (2.7, 1.2), from which the magnet pulls upwards.
    EXPECT_GT(positionsOf(shop.component())[2].y(), 2.2);
    const double drawn = green("polyhedra-drawn");
    EXPECT_GT(drawn, solid);

    chooseFromSculpture({"Show / Hide ...", "Component Symmetries ...", "Whole Sculpture"});
    const double whole = green("polyhedra-whole");
    EXPECT_GT(whole, drawn);
    // One point on the front face is enough to switch that face off. The reset afterwards brings
    // it back, so that the clipped view below has something to show.
    drag("Tool_SymmetrySelector", {{0, 0}});
    EXPECT_LT(green("polyhedra-face-off"), whole);
    gui.click("ResetFacePlaneSymmetries");

    chooseFromSculpture({"Show / Hide ...", "Component Symmetries ...", "Clipped Sculpture"});
    EXPECT_LT(green("polyhedra-clipped"), solid);
    const auto black = [&](const std::string& picture) {
        return shareOf(*user.look(picture), [](const osg::Vec4f& c) { return c.b() < 0.08F && c.g() < 0.08F; });
    };
    // The lines are thin, so their black is measured against the same view without them.
    const double withoutLines = black("polyhedra-clipped");
    chooseFromSculpture({"Show / Hide ...", "StellationSegmentsVisibility"});
    EXPECT_GT(black("polyhedra-stellation"), withoutLines + 0.002);
    chooseFromSculpture({"Show / Hide ...", "Component Symmetries ...", "Whole Sculpture"});

    chooseFromSculpture({"Layers ...", "Add new Layer ...", "Icosahedron"});
    EXPECT_EQ(shop.layer().getPolyhedronName(), "Icosahedron");
    // The added layer has become the current one. Captions count layers from one.
    chooseFromSculpture({"Layers ...", "Layer 1 ( Dodecahedron )"});
    EXPECT_EQ(shop.layer().getPolyhedronName(), "Dodecahedron");

    drag("Tool_Tongs", {{0, 0}, {3, 0}});
    EXPECT_GT(shop.sculpture().getPosition().x(), 2);
    user.look("polyhedra-carried");
}

TEST_F(PolyhedraWindow, TheMagnetsDiscIsSeenOnTheFace) {
    shop.click("NewSculpture:Hexahedron");
    gui.click("Tool_Magnet");
    pointAt(0, 0);
    const osg::ref_ptr small = user.look("polyhedra-magnet-small");
    // The size is set without the mouse, so the pointer stays on the face and the disc is the
    // thing that changes.
    shop.clickTool("size;10");
    shop.frames();
    EXPECT_GT(shareChanged(*small, *user.look("polyhedra-magnet-large")), 0.02);
}

TEST_F(PolyhedraWindow, TheExampleShowsGoldAndBlue) {
    user.key("F4");
    const osg::ref_ptr picture = user.look("polyhedra-example");
    EXPECT_GT(shareOf(*picture, [](const osg::Vec4f& c) { return c.r() > c.b() + 0.2F; }), 0.02);
    EXPECT_GT(shareOf(*picture, [](const osg::Vec4f& c) { return c.b() > c.r() + 0.3F; }), 0.02);
}

TEST_F(PolyhedraWindow, TheClippedExampleKeepsTheFrontFaceOfItsTurnedLayer) {
    user.key("F4");
    // The sculpture's origin does not depend on which layer is current, so one pixel serves for
    // both menus.
    const osg::Vec2f middle = gui.pixelOf(shop.sculpture().getWorldMatrices().front().getTrans());
    gui.chooseAt(middle, {"Layers ...", "Layer 1 ( Icosahedron )"});
    // On a layer that is not turned, the clipping below would prove nothing about turned ones.
    ASSERT_FALSE(shop.layer().getMatrix().getRotate().zeroRotation());
    gui.chooseAt(middle, {"Show / Hide ...", "Component Symmetries ...", "Clipped Sculpture"});

    // The face's gold scrolls reach about 2.3 from its centre; what the slab cuts from other faces lies farther out.
    constexpr float reach = 2.6F;
    const osg::Vec2f centre = gui.pixelOf(shop.onFace(0, 0));
    float radius = 0;
    // The circle of 2.6 around the face's centre is projected in steps of π / 8 and the longest
    // distance kept, because perspective and a slanted view give it different radii in pixels.
    for (float angle = 0; angle < 2 * osg::PIf; angle += osg::PIf / 8)
        radius = std::max(
            radius, (gui.pixelOf(shop.onFace(reach * std::cos(angle), reach * std::sin(angle))) - centre).length());
    const osg::ref_ptr picture = user.look("polyhedra-example-clipped");
    int gold = 0;
    int nearTheFace = 0;
    for (int y = 0; y < picture->t(); ++y) {
        for (int x = 0; x < picture->s(); ++x) {
            const osg::Vec4f c = picture->getColor(x, y);
            if (c.r() > c.b() + 0.2F && c.g() > c.b()) {
                ++gold;
                // The picture's rows run upwards, the pixels' downwards.
                nearTheFace += (osg::Vec2f(x, picture->t() - 1 - y) - centre).length() < radius;
            }
        }
    }
    // Gold near the face must fill at least half a percent of the picture; the check after it
    // demands that four fifths of the gold lie there, so gold from other faces cannot stand in for
    // it.
    EXPECT_GT(nearTheFace, picture->s() * picture->t() / 200);
    EXPECT_GT(nearTheFace, gold * 4 / 5);
}
