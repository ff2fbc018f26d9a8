/*
 * Checks the sculpture as a whole: its menu, its layers, clipping, saving, loading, export and
 * removal. Commands go through the workshop by the names of menu items, with an index or a slider
 * value in the name where needed, and the results are read from the menu, the scene graph or the
 * saved text. Several tests edit that text with regular expressions and load it again, to reach
 * states that the menu does not offer. Indices count from zero, while captions count layers from
 * one.
 */
#include "Workshop.h"

#include <iterator>
#include <regex>

using namespace test;
using osg::Vec3f;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The part of an art-work file that holds the sculptures.
std::string sculpturesOf(const std::string& file) {
    // If the tag is missing, substr throws, so two files without sculptures cannot pass as equal.
    return file.substr(file.find("<Contexts"));
}

std::string replaced(const std::string& text, const std::string& pattern, const std::string& with) {
    // Every match is replaced. The replacement may use $1 for a group and $& for the whole match,
    // which lets a case add to a value without knowing the rest.
    return std::regex_replace(text, std::regex(pattern), with);
}

osg::ClipNode& clipNode() {
    // Relies on the clip node being the sculpture's first child; anything else there makes the
    // cast throw.
    return dynamic_cast<osg::ClipNode&>(*Workshop::sculpture().getChild(0));
}

/// How many triangles an export holds.
std::size_t exportedTriangles(Workshop& shop) {
    shop.click("ExportToFileStl");
    std::istringstream model(readFile(Studio::userData + "QV-Scene.stl"));
    // A text STL closes each triangle with this word, so counting it counts the triangles. Each
    // export is read at once, before the next one is written under the same name.
    return std::count(std::istream_iterator<std::string>(model), {}, "endfacet");
}

} // namespace

TEST(Sculpture, TheMainMenuOffersOneUntilThereIsOne) {
    Workshop shop;
    EXPECT_THAT(outline(*shop.openMenu()), HasSubstr("new-polyhedra-submenu(NewSculpture:Tetrahedron NewSculpture:He"));
    EXPECT_THAT(errorsOf([&] { shop.click("NewSculpture:Cube"); }), HasSubstr("unknown type of polyhedron: Cube"));
    // An item with no type after the colon must make nothing, just like the unknown type.
    shop.click("NewSculpture:");
    EXPECT_TRUE(shop.objects().empty());

    shop.click("NewSculpture:Rhombic Dodecahedron");
    // This is beside the sculpture, so the menu that opens is the main one.
    shop.moveTo({12, 0, 0});
    EXPECT_THAT(outline(*shop.openMenu()), Not(HasSubstr("NewSculpture")));
}

TEST(Sculpture, ItsMenuFollowsItsState) {
    Workshop shop("Tetrahedron");
    // The same value from other sliders, and from the same slider for another layer, is no repeat.
    for (const char* entry :
         {"Component-Symmetry;1", "NewLayer:Icosahedron", "Component-Symmetry;1", "Component-Height;1",
          "LayerVisbility:0;0.75", "LayerVisbility:7;0", "ComponentColors-FromMidle", "StellationPointsVisibility"})
        shop.choose(entry);
    const osg::ref_ptr menu = shop.openMenu();
    // The value for layer 7, which does not exist, must leave no trace among the two that do.
    EXPECT_THAT(outline(*menu), HasSubstr("(LayerVisbility:0;0.75 LayerVisbility:1;1)"));
    EXPECT_THAT(outline(*menu), HasSubstr("(Component-Height;1 Component-Symmetry;1 "));
    EXPECT_THAT(outline(*menu), HasSubstr("dummy ComponentColors-first ComponentColors-first)"));
    EXPECT_EQ(findEntry(*menu, "SwitchToLayer;1")->caption, "Layer 2 ( Icosahedron )");
    // The caption tells what a click would do, so points that are shown say Hide and segments that
    // are not say Show.
    EXPECT_EQ(findEntry(*menu, "StellationPointsVisibility")->caption, "Hide  Intersection points");
    EXPECT_EQ(findEntry(*menu, "StellationSegmentsVisibility")->caption, "Show  Stellations segments");
    shop.click("dummy");

    // Each round leaves the first layer and adds another, so after two rounds there are four, with
    // indices 0 to 3. That makes 4 the first index beyond the end below.
    for (int round = 0; round < 2; ++round) {
        shop.choose("SwitchToLayer;0");
        EXPECT_EQ(shop.layer().getPolyhedronName(), "Tetrahedron");
        // A layer that is no longer current may not leave its control points on show.
        EXPECT_FALSE(shop.sculpture().getLayers()[1]->getComponent().areControlPointsVisible());
        shop.choose("NewLayer:Hexahedron");
    }
    EXPECT_THAT(errorsOf([&] { shop.choose("SwitchToLayer;4"); }), HasSubstr("is: 4. Can't switch to layer:4"));
    EXPECT_THAT(errorsOf([&] { shop.choose("DeleteLayer;0"); }), HasSubstr("unknown slider: 'DeleteLayer'"));

    // Index 3 is the layer added last and so the current one. Half visibility is already enough to
    // hide its face plane.
    shop.choose("LayerVisbility:3;0.5");
    EXPECT_FALSE(shop.layer().getActiveFacePlane()->isVisible());
}

TEST(Sculpture, EachRebuildOfTheStellationShowsWhatTheMenuSaysIsShown) {
    Workshop shop("Hexahedron");
    // Four lines that cross in four points.
    const auto shownMarks = [&] {
        int shown = 0;
        for (unsigned i = 0; i < shop.layer().getNumChildren(); ++i) {
            const osg::Node* child = shop.layer().getChild(i);
            // Lines and points are both boxes among the layer's children, next to the faces, and a
            // node mask of 0 hides them. The cast comes first because it filters the faces out.
            shown += dynamic_cast<const SimpleBox*>(child) && child->getNodeMask() != 0;
        }
        return shown;
    };
    const auto captionOf = [&](const char* item) { return findEntry(*shop.openMenu(), item)->caption; };

    // The counts go 4 points, then 4 points and 4 lines, then 4 lines. Each choice must keep what
    // the other one has set.
    shop.choose("StellationPointsVisibility");
    EXPECT_EQ(shownMarks(), 4);
    shop.choose("StellationSegmentsVisibility");
    EXPECT_EQ(shownMarks(), 8);
    EXPECT_EQ(captionOf("StellationPointsVisibility"), "Hide  Intersection points");
    EXPECT_EQ(captionOf("StellationSegmentsVisibility"), "Hide  Stellations segments");

    shop.choose("StellationPointsVisibility");
    EXPECT_EQ(shownMarks(), 4);
    EXPECT_EQ(captionOf("StellationPointsVisibility"), "Show  Intersection points");
    // Four marks could just as well be the points, so the lines are asked directly.
    for (const auto& segment : shop.polyhedron().getStellationSegments())
        EXPECT_NE(segment->getBar()->getNodeMask(), 0U);
}

TEST(Sculpture, TheClipSlabHoldsTheFrontFaceAndItsComponentHoweverTheLayerIsTurned) {
    Workshop shop("Octahedron");
    // A layer is turned only by the file it comes from.
    shop.load(replaced(shop.save(), R"(0 0 0 1(</Orientation>\s*<Scale>))", "0.6 0 0 0.8$1"));
    // If the pattern no longer matched the saved text, the layer would stay unturned and the test
    // would pass without testing anything. The new orientation has unit length, as 0.36 + 0.64 =
    // 1, and turns by about 74 degrees about x.
    ASSERT_FALSE(shop.layer().getMatrix().getRotate().zeroRotation());
    shop.choose("Polyhedron-Scale;2");

    const osg::Vec3d centre =
        osg::Vec3d(shop.onFace(0, 0)) * osg::Matrixd::inverse(clipNode().getWorldMatrices().front());
    const double distance = centre.length();
    const osg::Vec3d outwards = centre / distance;
    const auto expectSlabTo = [&](double beyondTheFace) {
        ASSERT_EQ(clipNode().getNumClipPlanes(), 2U);
        // A plane keeps the points where its normal times the point plus its last number is not
        // negative. At a distance of 10 the first plane keeps what lies beyond 9.5, and the second
        // what lies below 10 plus the given amount.
        EXPECT_THAT(clipNode().getClipPlane(0)->getClipPlane(), IsAt(osg::Vec4d(outwards, -0.95 * distance)));
        EXPECT_THAT(clipNode().getClipPlane(1)->getClipPlane(), IsAt(osg::Vec4d(-outwards, distance + beyondTheFace)));
    };
    shop.choose("ComponentVisibility:Clip");
    // The component's height of 0.25 is doubled by the layer's scale, and 0.05 is added as a
    // margin. With the height at 0.5 this becomes 1.05, without the clipped view being chosen
    // again.
    expectSlabTo(2 * 0.25 + 0.05);
    shop.choose("Component-Height;0.5");
    expectSlabTo(2 * 0.5 + 0.05);
    shop.choose("ComponentVisibility:Whole");
    EXPECT_EQ(clipNode().getNumClipPlanes(), 0U);
}

TEST(Sculpture, ItLoadsAsItWasSavedAndIsExportedWhole) {
    Workshop shop("Dodecahedron");
    shop.drawArm();
    shop.choose("Component-withCentralPart");
    shop.choose("NewLayer:Icosahedron");
    shop.choose("Polyhedron-Scale;1.3");
    shop.drawArm();
    for (const char* entry : {"ComponentColors-FromMidle", "ComponentControlPointsVisibility", "PolyhedronVisibility"})
        shop.choose(entry);
    const std::size_t single = exportedTriangles(shop);
    shop.choose("ComponentVisibility:Whole");
    const std::size_t whole = exportedTriangles(shop);
    shop.polyhedron().getFacePlanes()[5]->toggleActive();
    const std::size_t oneOff = exportedTriangles(shop);
    EXPECT_GT(whole, oneOff);
    // The current layer has 20 faces. Single shows the component on one of them and whole on all,
    // so the difference is 19 components. Switching one face off takes away exactly one, which
    // gives the size of a component; what the first layer adds is in all the counts and cancels
    // out.
    EXPECT_EQ(whole - single, 19 * (whole - oneOff));

    shop.click("Tool_Tongs");
    EXPECT_EQ(exportedTriangles(shop), oneOff) << "the brush's marker is no part of the model";
    shop.drag({shop.onFace(0, 0), shop.onFace(2, 1)});
    // The way of (2, 1) is measured on a face scaled by 1.3, so in the world it is (2.6, 1.3).
    EXPECT_THAT(shop.sculpture().getPosition(), IsAt(Vec3f(2.6F, 1.3F, 0)));

    const std::string file = shop.save();
    // Face 5 was switched off above and is therefore missing from the list.
    EXPECT_THAT(file, HasSubstr("<ActiveFacePlanes>0 1 2 3 4 6 7 "));
    shop.load(file);
    // The part before the sculptures is left out of the comparison.
    EXPECT_EQ(sculpturesOf(shop.save()), sculpturesOf(file));
    EXPECT_EQ(exportedTriangles(shop), oneOff);
}

TEST(Sculpture, ALayersOrientationIsSavedAtUnitLength) {
    Workshop shop("Hexahedron");
    shop.load(replaced(shop.save(), R"(0 0 0 1(</Orientation>\s*<Scale>))", "4 4 4 4$1"));
    // Four times 4 has length 8, and each part divided by it gives 0.5.
    EXPECT_THAT(shop.save(), HasSubstr("<Orientation>0.5 0.5 0.5 0.5<"));
}

TEST(Sculpture, ClearingFreesItWhateverToolIsCurrent) {
    Workshop shop;
    const korvex::Scene& scene = *shop.world.getScenePtr();
    for (const char* tool : {"Tool_Tongs", "Tool_SymmetrySelector", "Tool_Knife", "Tool_Brush", "Tool_Magnet"}) {
        const std::size_t objectsBefore = scene.getObjectCount();
        shop.click("NewSculpture:Icosahedron");
        shop.drawArm();
        shop.sculpture().evokeRotationGizmo();
        // Observer pointers do not keep the parts alive and turn invalid when they are deleted, so
        // they show whether anything still holds one.
        const std::array<osg::observer_ptr<osg::Node>, 4> parts{&shop.sculpture(), &shop.layer(), &shop.component(),
                                                                shop.layer().getActiveFacePlane()};
        shop.click(tool);
        shop.moveTo(shop.onFace(0.5F, 0));
        shop.press();
        // The button is still down here, so the tool is caught in the middle of its work and must
        // let go of the sculpture too. The release that follows finds nothing to work on.
        shop.click("newScene@Ctrl_PolyhedraSculptures");
        shop.frames();
        shop.release();
        EXPECT_EQ(std::ranges::count_if(parts, [](const auto& part) { return part.valid(); }), 0) << tool;
        // The count returns to that of the start of the pass, which also covers the gizmo and
        // whatever else the sculpture brought along.
        EXPECT_EQ(scene.getObjectCount(), objectsBefore);
    }
}

TEST(Sculpture, DamagedFilesAreReportedAndWhatLoadsCanBeWorkedOn) {
    struct Case {
        // A regular expression in which [^] matches line breaks as well, while a dot stays within
        // its line.
        const char* pattern;
        const char* with;
        const char* message;
        std::size_t sculptures = 1;
    };
    // Added text makes the bad values: a hexahedron has faces 0 to 5, so 6 is the first that names
    // none, and 3 followed by ten zeros is too large for 32 bits. Where the sculpture itself
    // cannot be made, no object is expected; otherwise the damage costs a part or a value and the
    // rest loads.
    const std::vector<Case> cases{
        {"<Layers>[^]*</Layers>", "", "skipping rest of file", 0},
        {"<Layer>[^]*</Layer>", "", "skipping rest of file", 0},
        {"</PoAs>", "<PolyhedraSculpture/></PoAs>", "parameters node missing"},
        {">Hexahedron<", ">../Hexahedron<", "'../Hexahedron is not defined."},
        {"<ActiveFacePlanes>", "$&-1 6 x ", "'6' names no face plane"},
        {">Single<", ">Solid<", "Unsupported style: Solid"},
        {"<SymmetryOrder>3", "<SymmetryOrder>-3", "at least one part"},
        {"<SymmetryOrder>3", "$&0000000000", "using 64"},
        {"<ColoringType>1", "$&7", "Undefined ColoringType?"},
        {"<InterpolationType>2", "$&7", "Undefined InterpolationType?"},
        {"<ColoringType>1([^]*)<Color>.*</Color>", "<ColoringType>2$1", "At least two user colors"},
        {"<Colors>[^]*</Colors>", "", "'Colors' node missing."},
        {"(<ControlPoint>\\s*<Position>)[^<]*", "$1 3e38 3e38 0", "Not valid vertex array."},
        {"<Scale>1", "<Scale>0", "'Scale' must be above 0 - using 1."},
        {"<Scale>1", "<Scale>-2", "'Scale' must be above 0 - using 1."}};

    Workshop shop("Hexahedron");
    shop.drawArm();
    // Each case starts from this one sound text, so the damage does not add up, although the
    // workshop is the same throughout.
    const std::string sound = shop.save();
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.pattern);
        EXPECT_THAT(errorsOf([&] { shop.load(replaced(sound, damage.pattern, damage.with)); }),
                    HasSubstr(damage.message));
        ASSERT_EQ(shop.objects().size(), damage.sculptures);
        if (shop.objects().empty())
            continue;

        // From here on the loaded sculpture is used like a sound one: menu, choices, slider and
        // tools all have to cope with what is missing.
        const osg::ref_ptr menu = new korvexUtils::MenuRoot;
        shop.sculpture().createMenuStructure(*menu);
        for (const char* item : {"ComponentColors-first", "ComponentVisibility:Clip", "StellationPointsVisibility"})
            shop.sculpture().GUIItemClicked(item);
        shop.sculpture().GUISliderChanged("LayerVisbility:0", 0.9F);
        const std::vector<Vec3f> loaded = positionsOf(shop.component());
        for (const char* tool : {"Tool_Brush", "Tool_Knife", "Tool_Magnet"}) {
            shop.click(tool);
            shop.drag({{2, 1, 0}, {2, -1, 0}});
        }
        // With an undefined polyhedron there is no face to draw on, so the tools need not change
        // anything. In the other cases at least one of them must move, add or remove a point.
        if (shop.layer().getActiveFacePlane()) {
            EXPECT_NE(positionsOf(shop.component()), loaded) << "the tools drew nothing";
        }
        EXPECT_THAT(shop.save(), HasSubstr("<ControlPoints"));
    }
}
