/*
 * Exports small scenes to a temporary folder, reads the files back with Assimp and compares the
 * faces with what the scene should show. The helpers at the top build geometry and groups;
 * roundTrip exports, imports and gathers faces in root coordinates. The fixture's parameter is the
 * file extension, so a test runs once per format and branches where formats differ in what they
 * can hold.
 */
#include <modelexport/Export.h>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <gmock/gmock.h>
#include <osg/Geometry>
#include <osg/Material>
#include <osg/MatrixTransform>
#include <osg/Switch>
#include <osgFX/Scribe>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <span>

namespace {

namespace fs = std::filesystem;
using osg::Matrixd;
using osg::Vec3f;
using osg::Vec4f;

const Vec4f red(1, 0, 0, 1), blue(0, 0.2f, 1, 1);

osg::ref_ptr<osg::Geometry> geometry(GLenum mode, const std::vector<Vec3f>& vertices, const Vec4f& colour = red) {
    osg::ref_ptr result = new osg::Geometry;
    result->setVertexArray(new osg::Vec3Array(vertices.begin(), vertices.end()));
    result->setColorArray(new osg::Vec4Array(1, &colour), osg::Array::BIND_OVERALL);
    result->addPrimitiveSet(new osg::DrawArrays(mode, 0, vertices.size()));
    return result;
}

const std::vector<Vec3f> corners{{1, 0, 0}, {0, 2, 0}, {0, 0, 3}};

osg::ref_ptr<osg::Geometry> triangle(const Vec4f& colour = red) {
    return geometry(GL_TRIANGLES, corners, colour);
}

/// A ribbon one unit wide along x.
osg::ref_ptr<osg::Geometry> ribbon(GLenum mode, int length) {
    std::vector<Vec3f> vertices;
    // The upper vertex comes first, so the first triangle (0, 1), (0, 0), (1, 1) runs
    // anticlockwise and faces +z. A ribbon of n units has 2n triangles of area 0.5.
    for (int x = 0; x <= length; ++x)
        vertices.insert(vertices.end(), {Vec3f(x, 1, 0), Vec3f(x, 0, 0)});
    return geometry(mode, vertices);
}

template <class Parent = osg::Group>
osg::ref_ptr<Parent> group(std::initializer_list<osg::ref_ptr<osg::Node>> children) {
    osg::ref_ptr parent = new Parent;
    for (const auto& child : children)
        parent->addChild(child);
    return parent;
}

osg::ref_ptr<osg::Node> placed(const Matrixd& matrix, osg::ref_ptr<osg::Node> child) {
    auto transform = group<osg::MatrixTransform>({child});
    transform->setMatrix(matrix);
    return transform;
}

struct Face {
    std::vector<Vec3f> corners;
    std::vector<Vec3f> colours;

    // Half the cross product: its length is the area and its direction follows the winding. It
    // needs three corners and measures just the first three.
    Vec3f areaVector() const { return ((corners[1] - corners[0]) ^ (corners[2] - corners[0])) / 2; }
};

// The matrix already holds the node's own transform. A child's is multiplied in from the right, as
// Assimp transforms column vectors.
void gatherFaces(const aiScene& scene, const aiNode& node, const aiMatrix4x4& matrix, std::vector<Face>& faces) {
    for (const unsigned index : std::span(node.mMeshes, node.mNumMeshes)) {
        const aiMesh& mesh = *scene.mMeshes[index];
        aiColor4D diffuse;
        scene.mMaterials[mesh.mMaterialIndex]->Get(AI_MATKEY_COLOR_DIFFUSE, diffuse);
        for (const aiFace& source : std::span(mesh.mFaces, mesh.mNumFaces)) {
            Face& face = faces.emplace_back();
            for (const unsigned vertex : std::span(source.mIndices, source.mNumIndices)) {
                const aiVector3D p = matrix * mesh.mVertices[vertex];
                const aiColor4D c = mesh.mColors[0] ? mesh.mColors[0][vertex] : diffuse;
                face.corners.emplace_back(p.x, p.y, p.z);
                face.colours.emplace_back(c.r, c.g, c.b);
            }
        }
    }
    for (const aiNode* child : std::span(node.mChildren, node.mNumChildren))
        gatherFaces(scene, *child, matrix * child->mTransformation, faces);
}

// Wide enough for a colour rounded to 8 bits: half a step of 1/255 in three channels adds up to
// about 0.0034.
MATCHER_P(Near, wanted, "") {
    return (arg - wanted).length() < 5e-3f;
}

class Export : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's in this string, so it must be modifiable. The
        // spaces let the tests cover a path with blanks.
        std::string pattern = fs::temp_directory_path() / "export test XXXXXX";
        folder = ::mkdtemp(pattern.data());
        path = folder / ("Work." + GetParam());
    }

    void TearDown() override { fs::remove_all(folder); }

    /// The faces as another library reads them. The turn that it gives the root of a 3ds file is left out.
    std::vector<Face> roundTrip(osg::ref_ptr<osg::Node> root) {
        EXPECT_TRUE(korvex::exportModel(*root, path));
        Assimp::Importer importer;
        std::vector<Face> faces;
        // The importer owns the scene and frees it on return, so the faces are copied out. The 0
        // asks for no post-processing, so faces are not split or merged by extra steps.
        if (const aiScene* scene = importer.ReadFile(path, 0))
            gatherFaces(*scene, *scene->mRootNode, {}, faces);
        return faces;
    }

    std::map<fs::path, std::string> folderContents() const {
        std::map<fs::path, std::string> files;
        for (const fs::path& file : fs::directory_iterator(folder))
            files[file] = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
        return files;
    }

    fs::path folder, path;
};

TEST_P(Export, PlacesEachInstanceUnderItsTransforms) {
    const Matrixd outer = Matrixd::scale(2, 2, 2) * Matrixd::rotate(0.7, 1, 2, 3) * Matrixd::translate(1, -2, 3);
    const Matrixd turn = Matrixd::rotate(1.1, 0, 1, 1) * Matrixd::translate(4, 0, 0);
    // The first two differ in order: scaling unevenly after a turn shears. The third mirrors, and
    // the fourth undoes outer, so that a plain quarter turn remains.
    const std::vector<Matrixd> inner{Matrixd::scale(1, 2, 3) * turn, turn * Matrixd::scale(1, 3, 0.5),
                                     Matrixd::scale(-1, 1, 1),
                                     Matrixd::rotate(osg::PI_2, 0, 1, 0) * Matrixd::inverse(outer)};
    const auto shared = triangle();
    const auto instances = group({});
    std::vector<testing::Matcher<Face>> wanted;
    for (const Matrixd& matrix : inner) {
        instances->addChild(placed(matrix, shared));
        const auto at = [&](int i) { return Near(corners[i] * matrix * outer); };
        // The order of the corners is left free, since a mirrored instance may come with its
        // winding reversed.
        wanted.push_back(testing::Field(&Face::corners, testing::UnorderedElementsAre(at(0), at(1), at(2))));
    }
    EXPECT_THAT(roundTrip(placed(outer, instances)), testing::UnorderedElementsAreArray(wanted));
}

TEST_P(Export, KeepsLargeStripsAndQuadsWholeAndFacingOneWay) {
    // The strip has 80,002 vertices, more than a 16-bit index can count. Expected are 80,010
    // triangles with an area of 40,011 in all; the sum is signed, so a triangle that faces the
    // other way lowers it.
    constexpr int length = 40'000;
    const std::vector<Vec3f> square{{0, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}};
    const auto faces = roundTrip(group({ribbon(GL_TRIANGLE_STRIP, length), ribbon(GL_QUAD_STRIP, 3),
                                        geometry(GL_QUADS, square), geometry(GL_POLYGON, square)}));
    double area = 0;
    for (const Face& face : faces)
        area += face.areaVector().z();
    EXPECT_EQ(faces.size(), 2 * (length + 3 + 2));
    EXPECT_DOUBLE_EQ(area, length + 3 + 4 + 4);
}

TEST_P(Export, LeavesOutWhatIsNotSeen) {
    const auto handle = triangle(), glass = triangle(), broken = triangle();
    handle->setNodeMask(32);
    osg::ref_ptr clear = new osg::Material;
    clear->setDiffuse(osg::Material::FRONT_AND_BACK, {0, 1, 0, 0});
    glass->getOrCreateStateSet()->setAttribute(clear);
    // This asks for vertices 1 to 3, while the array ends at 2.
    broken->setPrimitiveSet(0, new osg::DrawArrays(GL_TRIANGLES, 1, 3));
    const auto off = group<osg::Switch>({triangle()});
    off->setAllChildrenOff();
    const auto endless = geometry(GL_TRIANGLES, {{0, 0, 0}, {1, 0, 0}, {0, INFINITY, 0}});
    const auto vast = placed(Matrixd::scale(1e300, 1e300, 1e300), triangle());

    const auto outlined = group<osgFX::Scribe>({triangle()});
    const auto blended = group({glass, triangle({1, 1, 1, 0})});
    blended->getOrCreateStateSet()->setMode(GL_BLEND, osg::StateAttribute::ON);
    const auto unblended = triangle({0, 0, 0, 0});
    // Two remain: the triangle in the Scribe, once although the effect draws it in several passes,
    // and the one with alpha 0 where blending is off, as alpha then hides nothing.
    EXPECT_EQ(roundTrip(group({handle, blended, broken, off, endless, vast, outlined, unblended})).size(), 2);
}

/// The formats that carry colours: stl has none.
class ColouredExport : public Export {};

TEST_P(ColouredExport, KeepsColours) {
    const auto graded = placed(Matrixd::translate(10, 0, 0), triangle());
    const std::vector<Vec4f> colours{{0.9f, 0, 0, 1}, {0, 0.6f, 0, 1}, {0, 0, 0.3f, 1}};
    graded->asGroup()->getChild(0)->asGeometry()->setColorArray(new osg::Vec4Array(colours.begin(), colours.end()),
                                                                osg::Array::BIND_PER_VERTEX);
    const auto faces = roundTrip(group({triangle(blue), graded}));
    ASSERT_EQ(faces.size(), 2);
    for (const Face& face : faces) {
        // The shift by 10 tells the two faces apart. Fbx keeps a colour per corner; the other
        // formats here get the mean for the face: 0.9/3, 0.6/3 and 0.3/3.
        if (face.corners[0].x() < 5)
            EXPECT_THAT(face.colours, testing::Each(Near(Vec3f(0, 0.2f, 1))));
        else if (GetParam() == "fbx")
            EXPECT_THAT(face.colours, testing::ElementsAre(Near(Vec3f(0.9f, 0, 0)), Near(Vec3f(0, 0.6f, 0)),
                                                           Near(Vec3f(0, 0, 0.3f))));
        else
            EXPECT_THAT(face.colours, testing::Each(Near(Vec3f(0.3f, 0.2f, 0.1f))));
    }
}

TEST_P(Export, WritesPointsAndLinesWhereTheFormatHasThem) {
    EXPECT_THAT(roundTrip(group({})), testing::IsEmpty());

    // Three points become three faces with one corner, and a line strip through three corners two
    // faces with two. The other formats drop them, yet roundTrip still wants the export to
    // succeed.
    std::map<std::size_t, int> counts;
    for (const Face& face : roundTrip(group({geometry(GL_POINTS, corners), geometry(GL_LINE_STRIP, corners)})))
        ++counts[face.corners.size()];
    if (GetParam() == "obj" || GetParam() == "fbx")
        EXPECT_THAT(counts, testing::ElementsAre(testing::Pair(1, 3), testing::Pair(2, 2)));
    else
        EXPECT_THAT(counts, testing::IsEmpty());
}

TEST_P(Export, FailsWithoutHarmToTheOlderFile) {
    ASSERT_TRUE(korvex::exportModel(*triangle(blue), path));
    const auto before = folderContents();
    const auto large = ribbon(GL_TRIANGLE_STRIP, 2000);

    // A limit on the size of files stands in for a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{20'000, usual.rlim_max};
    // By default this signal ends the process at the limit; ignored, it lets the write fail
    // instead. Just the soft limit is lowered, so it can be raised again without privileges, and
    // that happens before the expectations report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool exported = korvex::exportModel(*large, path);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(exported);
    EXPECT_FALSE(korvex::exportModel(*large, folder / "absent" / path.filename()));
    EXPECT_FALSE(korvex::exportModel(*large, path.string() + ".xyz"));
    // The whole folder is compared, so a leftover partial file or a new folder fails as well as a
    // change to the older file.
    EXPECT_EQ(folderContents(), before);
}

INSTANTIATE_TEST_SUITE_P(Formats, Export, testing::Values("3ds", "obj", "stl", "fbx"),
                         [](const auto& format) { return format.param; });
INSTANTIATE_TEST_SUITE_P(Formats, ColouredExport, testing::Values("3ds", "obj", "fbx"),
                         [](const auto& format) { return format.param; });

} // namespace
