// An osgDB writer for fbx, which OpenSceneGraph itself has only when built against a proprietary kit.

#include "FbxRecords.h"
#include "Mesh.h"

#include <os/Files.h>

#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>
#include <osgDB/FileNameUtils>
#include <osgDB/Registry>

#include <algorithm>

namespace korvex::modelexport {
namespace {

/// An array for Assimp's structures, which free their members with delete[].
template <class T, class Source, class Convert>
T* converted(const std::vector<Source>& source, Convert convert) {
    // A null pointer is how Assimp's structures mark an absent array, such as the normals of a
    // mesh that has none.
    if (source.empty())
        return nullptr;
    T* array = new T[source.size()];
    std::ranges::transform(source, array, convert);
    return array;
}

// OpenSceneGraph multiplies row vectors and Assimp column vectors, so the matrix is transposed: a
// translation along x moves from `matrix(3, 0)` to `result[0][3]`.
aiMatrix4x4 toAssimp(const osg::Matrixd& matrix) {
    aiMatrix4x4 result;
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 4; ++column)
            result[row][column] = static_cast<ai_real>(matrix(column, row));
    return result;
}

/// A node of the file holds a scale, three angles and a translation. Shear does not fit, nor do some right angles.
bool fitsInNode(const aiMatrix4x4& matrix) {
    constexpr ai_real tolerance = 1e-5f;
    aiVector3D scale, angles, translation;
    matrix.Decompose(scale, angles, translation);
    aiMatrix4x4 t, x, y, z, s;
    // The product scales first, then turns about x, y and z, and translates last. What the
    // decomposition lost shows as an element that differs from the original by more than the
    // tolerance. The short-named matrices are scratch space that Assimp's functions fill and
    // return.
    const aiMatrix4x4 rebuilt = aiMatrix4x4::Translation(translation, t) * aiMatrix4x4::RotationZ(angles.z, z) *
                                aiMatrix4x4::RotationY(angles.y, y) * aiMatrix4x4::RotationX(angles.x, x) *
                                aiMatrix4x4::Scaling(scale, s);
    return rebuilt.Equal(matrix, tolerance);
}

void addFaces(aiMesh& target, const Mesh& mesh) {
    constexpr std::array types{aiPrimitiveType_POINT, aiPrimitiveType_LINE, aiPrimitiveType_TRIANGLE};
    // The faces are counted ahead so that one array can hold them: 2 point indices, 4 line indices
    // and 6 triangle indices make 2 + 2 + 2 = 6 faces.
    for (unsigned corners = 1; corners <= 3; ++corners)
        target.mNumFaces += mesh.primitives[corners - 1].size() / corners;
    aiFace* face = target.mFaces = new aiFace[target.mNumFaces];
    for (unsigned corners = 1; corners <= 3; ++corners) {
        const std::vector<unsigned>& indices = mesh.primitives[corners - 1];
        for (std::size_t first = 0; first < indices.size(); first += corners, ++face) {
            target.mPrimitiveTypes |= types[corners - 1];
            face->mNumIndices = corners;
            // The face frees this array in its destructor, so it needs a copy of the indices and
            // not a pointer into the mesh.
            face->mIndices = new unsigned[corners];
            std::copy_n(&indices[first], corners, face->mIndices);
        }
    }
}

// Positions, normals and colours share the one count `mNumVertices`, which relies on the mesh
// having a colour for each position and either as many normals or none. The caller takes
// ownership.
aiMesh* toAssimp(const Mesh& mesh) {
    const auto vector = [](const osg::Vec3f& v) { return aiVector3D(v.x(), v.y(), v.z()); };
    const auto colour = [](const osg::Vec4f& c) { return aiColor4D(c.r(), c.g(), c.b(), c.a()); };
    auto* result = new aiMesh;
    result->mNumVertices = mesh.positions.size();
    result->mVertices = converted<aiVector3D>(mesh.positions, vector);
    result->mNormals = converted<aiVector3D>(mesh.normals, vector);
    result->mColors[0] = converted<aiColor4D>(mesh.colours, colour);
    addFaces(*result, mesh);
    return result;
}

/// White, so that programs which multiply it with the vertex colours show those unchanged.
aiMaterial* whiteMaterial() {
    const aiString name("VertexColours");
    const aiColor3D white(1, 1, 1);
    auto* material = new aiMaterial;
    material->AddProperty(&name, AI_MATKEY_NAME);
    material->AddProperty(&white, 1, AI_MATKEY_COLOR_DIFFUSE);
    return material;
}

// The scene owns what is allocated here and frees it in its destructor. Without meshes it keeps
// just the material and an empty root node.
void fill(aiScene& scene, std::vector<Mesh> meshes) {
    scene.mNumMaterials = 1;
    scene.mMaterials = new aiMaterial* [1] { whiteMaterial() };
    scene.mRootNode = new aiNode("Root");
    if (meshes.empty())
        return;
    scene.mMeshes = new aiMesh*[meshes.size()];
    scene.mRootNode->mChildren = new aiNode*[meshes.size()];
    for (Mesh& mesh : meshes) {
        // Baking resets the placement to the identity, so the node's transformation has to be
        // converted afresh below and not reused from this test.
        if (!fitsInNode(toAssimp(mesh.placement)))
            mesh.bakePlacement();
        auto* node = new aiNode("Part" + std::to_string(scene.mNumMeshes));
        node->mParent = scene.mRootNode;
        node->mTransformation = toAssimp(mesh.placement);
        node->mNumMeshes = 1;
        node->mMeshes = new unsigned[1]{scene.mNumMeshes};
        scene.mRootNode->mChildren[scene.mRootNode->mNumChildren++] = node;
        // `mNumMeshes` served above as the part's number and as its mesh index, so it goes up
        // last: the first mesh is Part0 with index 0.
        scene.mMeshes[scene.mNumMeshes++] = toAssimp(mesh);
    }
}

class FbxWriter : public osgDB::ReaderWriter {
public:
    FbxWriter() { supportsExtension("fbx", "FBX model"); }

    const char* className() const override { return "FBX writer"; }

    using ReaderWriter::writeNode;

    WriteResult writeNode(const osg::Node& node, const std::string& path, const Options*) const override {
        if (!acceptsExtension(osgDB::getLowerCaseFileExtension(path)))
            return WriteResult::FILE_NOT_HANDLED;
        aiScene scene;
        fill(scene, collectMeshes(const_cast<osg::Node&>(node))); // Visitors have no const form.
        Assimp::Exporter exporter;
        const aiExportDataBlob* blob = exporter.ExportToBlob(&scene, "fbx");
        if (!blob)
            return WriteResult(exporter.GetErrorString());
        // The blob belongs to `exporter`, while the repaired contents are a string of their own.
        // They are complete in memory before the target is replaced, so a failed export returns
        // without having touched it.
        const std::string contents = withListsEnded({static_cast<const char*>(blob->data), blob->size});
        if (const auto error = os::replaceFile(path, contents))
            return WriteResult(error.message());
        return WriteResult::FILE_SAVED;
    }
};

// Constructing this object adds the writer to osgDB's registry, where a lookup by the extension
// finds it.
osgDB::RegisterReaderWriterProxy<FbxWriter> registration;

} // namespace
} // namespace korvex::modelexport
