/*
 * Checks the seven polyhedra as geometry: that their faces close up, that the planes of the other
 * faces cut the first in the expected diagram, and that damaged data still gives a usable layer. A
 * layer builds its polyhedron from three files, the solid, its template of face and axis pairs,
 * and the symmetry group, each leading to the next. The tests read the result back from the scene
 * nodes. Each test makes a host first, so that it outlives the layers made after it.
 */
#include "Workshop.h"

using namespace test;
using osg::Vec3f;
using testing::Contains;
using testing::HasSubstr;

namespace {

struct Solid {
    const char* name;
    std::size_t faces;
    // Each face that is not parallel to the first cuts it in one line. The icosahedron has 20 - 1
    // - 1 = 18, without the first and its opposite; the tetrahedron has no opposite faces and
    // keeps 4 - 1 = 3.
    std::size_t lines;     ///< Of its stellation diagram.
    // Parallel lines do not meet, and a point where several meet counts once. The hexahedron's
    // four lines make six pairs, two of them parallel, which leaves four points.
    std::size_t crossings; ///< Counted from the faces' normals, with sixty digits.
};

constexpr std::array<Solid, 7> solids{{{"Tetrahedron", 4, 3, 3},
                                       {"Hexahedron", 6, 4, 4},
                                       {"Octahedron", 8, 6, 6},
                                       {"Dodecahedron", 12, 10, 15},
                                       {"Rhombic Dodecahedron", 12, 10, 20},
                                       {"Icosahedron", 20, 18, 48},
                                       {"Rhombic Triacontahedron", 30, 28, 148}}};

const std::string folder = "data/Quenvara/Symmetries/";

using Edge = std::pair<Vec3f, Vec3f>;

std::vector<Edge> edgesOf(const PS_Polyhedron& polyhedron) {
    // The faces share one shape, and each face's matrix puts its corners in place. The cast is
    // unchecked and relies on the corners being stored as Vec3.
    const auto& corners =
        *static_cast<osg::Vec3Array*>(polyhedron.getFaceShape()->getDrawable(0)->asGeometry()->getVertexArray());
    std::vector<Edge> edges;
    for (const auto& face : polyhedron.getFacePlanes())
        for (std::size_t i = 0; i < corners.size(); ++i)
            edges.emplace_back(corners[i] * face->getMatrix(), corners[(i + 1) % corners.size()] * face->getMatrix());
    return edges;
}

std::string templateWith(const std::string& group, const std::string& pairs = {}) {
    return "<T><SymmetryGroup>" + group + "</SymmetryGroup>" + pairs + "</T>";
}

std::string pairOf(int face, int axis) {
    return "<pair><face>" + std::to_string(face) + "</face><axis>" + std::to_string(axis) + "</axis></pair>";
}

} // namespace

TEST(Polyhedron, EachOfTheSevenIsClosedWithEveryFaceOnce) {
    const TestHost host;
    for (const Solid& solid : solids) {
        SCOPED_TRACE(solid.name);
        const osg::ref_ptr layer = new PS_Layer(solid.name);
        ASSERT_EQ(layer->getPolyhedron()->getFacePlanes().size(), solid.faces);
        // The active face looks along z and lies well away from the origin.
        EXPECT_GT(layer->getActiveFacePlane()->getPosition().z(), 1);

        const std::vector<Edge> edges = edgesOf(*layer->getPolyhedron());
        for (const Edge& edge : edges) {
            const auto runsBack = [&](const Edge& other) {
                return (other.first - edge.second).length() + (other.second - edge.first).length() < 1e-5;
            };
            // Two neighbouring faces with the same winding run along their common edge in opposite
            // directions. No match means a gap or a face turned over, and two matches mean a face
            // that is there twice.
            EXPECT_EQ(std::ranges::count_if(edges, runsBack), 1);
        }
    }
}

TEST(Polyhedron, StellationGivesTheKnownDiagrams) {
    const TestHost host;
    for (const Solid& solid : solids) {
        SCOPED_TRACE(solid.name);
        const osg::ref_ptr layer = new PS_Layer(solid.name);
        PS_Polyhedron& polyhedron = *layer->getPolyhedron();
        polyhedron.updateStellation();
        // The second update has to replace the first diagram; if it added to it, the counts below
        // would double.
        polyhedron.updateStellation();
        EXPECT_EQ(polyhedron.getStellationSegments().size(), solid.lines);
        EXPECT_EQ(polyhedron.getStellationPoints().size(), solid.crossings);
        // For the hexahedron that is 6 + 4 + 4 = 14 children, so no mark of the first update is
        // left in the layer.
        EXPECT_EQ(layer->getNumChildren(), solid.faces + solid.lines + solid.crossings);

        std::vector<Vec3f> crossings;
        for (const auto& point : polyhedron.getStellationPoints())
            crossings.push_back(point->getPosition());
        for (const auto& segment : polyhedron.getStellationSegments()) {
            const osg::Box& bar = segment->getBar()->getBox();
            // The bar is long in its own z direction, so its two ends are the centre plus and
            // minus this turned half length. Both have to be crossings, which shows that a line is
            // trimmed to where others cut it.
            const Vec3f half = bar.getRotation() * Vec3f(0, 0, bar.getHalfLengths().z());
            EXPECT_THAT(crossings, Contains(IsAt(bar.getCenter() + half)));
            EXPECT_THAT(crossings, Contains(IsAt(bar.getCenter() - half)));
        }
    }
}

TEST(Polyhedron, OnlyActiveFacesCutTheFirst) {
    const TestHost host;
    const osg::ref_ptr layer = new PS_Layer("Tetrahedron");
    PS_Polyhedron& polyhedron = *layer->getPolyhedron();
    // With two of the three other faces off, one line is left and nothing to cross it. It is still
    // drawn, at a half length of 15 in place of one found from crossings.
    polyhedron.getFacePlanes()[1]->toggleActive();
    polyhedron.getFacePlanes()[2]->toggleActive();
    EXPECT_THAT(errorsOf([&] { polyhedron.updateStellation(); }), HasSubstr("Not enough stellation segments"));
    ASSERT_EQ(polyhedron.getStellationSegments().size(), 1U);
    EXPECT_FLOAT_EQ(polyhedron.getStellationSegments()[0]->getBar()->getBox().getHalfLengths().z(), 15);
}

TEST(Polyhedron, BadDataFilesAreReportedAndLeaveWhatCanBeMade) {
    struct Case {
        std::string file;
        std::string contents; ///< Empty for a file that is missing.
        std::string message;
        std::size_t faces;
    };
    const std::string solid = "Hexahedron.xml", pairs = "HexahedronTemplate.xml", group = "Hexahedral.xml";
    const auto head = [](const std::string& name) { return "<Head><TemplateName>" + name + "</TemplateName></Head>"; };
    const std::string twoVertices = "<Vertex>0 0 1</Vertex><Vertex>1 0 1</Vertex>";
    const std::string face = twoVertices + "<Vertex>0 1 1</Vertex>";
    const auto axis = [](const std::string& order) {
        return "<Axis><order>" + order + "</order><point>1 1 1</point></Axis>";
    };
    // Each case spoils one file and tells how much is left. A template without a group still gives
    // the first face, while one that cannot be parsed gives none. A pair that names nothing is
    // skipped and the others are used. An order that is too large is brought down to 64, but a
    // negative one is refused.
    const std::vector<Case> cases{
        {solid, "", folder + solid + "' - file doesn't exists", 0},
        {solid, "<P><Head></P>", folder + solid, 0},
        {solid, "<P/>", "Head node not found", 0},
        {solid, "<P><Head/></P>", "TemplateName node not found", 0},
        {solid, "<P>" + head(pairs) + twoVertices + "</P>", "defined only: 2vertices.", 0},
        {solid, "<P>" + head("../Symmetries/" + pairs) + face + "</P>", "leads out of", 0},
        {solid, "<Head><TemplateName>./" + pairs + "</TemplateName>" + face + "</Head>", "", 6},
        {pairs, "", "Symetries was not loaded, yet", 0},
        {pairs, "<T", folder + pairs, 0},
        {pairs, "<T/>", "ERROR in parsing file: '" + folder + pairs, 1},
        {pairs, templateWith("../Symmetries/Hexahedral"), "leads out of", 0},
        {pairs, templateWith("Hexahedral", pairOf(2, 1) + pairOf(1, 99) + pairOf(0, 0) + pairOf(1, 1)),
         "face 1 and axis 99 names nothing", 4},
        {group, "", folder + group + "'. File doesn't exists", 1},
        {group, "<G", folder + group, 0},
        {group, "<G/>", "No axis defined", 1},
        {group, "<G>" + axis("2") + axis("2") + axis("2") + axis("-5") + "</G>", "-5 is out of range", 1},
        {group, "<G>" + axis("2") + axis("2") + axis("2") + axis("99999999999") + "</G>", "using 64", 127}};

    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.file + ": " + bad.contents);
        // The case before has removed or rewritten a data file, so each case relies on a new host
        // to start from whole ones.
        const TestHost host;
        // Removing comes first for all cases, and a case without contents simply leaves the file
        // missing.
        std::filesystem::remove(folder + bad.file);
        if (!bad.contents.empty())
            writeFile(folder + bad.file, bad.contents);
        // Declared outside the lambda, the layer outlives the capture of its messages. Even with
        // no face at all it must have a polyhedron to ask.
        osg::ref_ptr<PS_Layer> layer;
        EXPECT_THAT(errorsOf([&] { layer = new PS_Layer("Hexahedron"); }), HasSubstr(bad.message));
        EXPECT_EQ(layer->getPolyhedron()->getFacePlanes().size(), bad.faces);
    }
}

TEST(Polyhedron, RotatedPointsAreTheCentresOfTheFaces) {
    const TestHost host;
    PS_Symmetry symmetry;
    ASSERT_EQ(symmetry.loadTemplate(folder + "HexahedronTemplate.xml"), PS_Symmetry::loaded);
    // One point goes in, the centre of the first face at distance 2, and one for each rotation
    // comes out, in the order in which makeRotations gives them.
    std::vector<Vec3f> centres{{0, 0, 2}};
    symmetry.makeRotatedPoints(centres);
    const std::vector<osg::Quat> rotations = symmetry.makeRotations();
    ASSERT_EQ(centres.size(), rotations.size());
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const osg::ref_ptr face = new PS_FacePlane(2, rotations[i]);
        EXPECT_THAT(face->getPosition(), IsAt(centres[i]));
        // Three times as far out on the same axis is still straight above the centre, which is the
        // origin of the face's own coordinates.
        EXPECT_THAT(face->projectPoint(centres[i] * 3), IsAt(Vec3f()));
    }
}
