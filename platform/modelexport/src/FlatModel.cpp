/*
 * Rebuilds a list of meshes as a plain graph of geodes under one group, with primitives sorted by
 * colour, by number of corners and by whether they have normals. Each mesh is first moved to its
 * final place, then its primitives go one by one to the open batch for their key. A batch shares
 * its arrays with a geometry that already hangs in the graph, so filling the batch fills the
 * graph. A full batch is replaced by a new one under the same key.
 */
#include "FlatModel.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Material>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <unordered_map>
#include <utility>

namespace korvex::modelexport {
namespace {

/// A 3ds file counts a mesh's vertices and faces in 16 bits; this many corners stay within both.
constexpr std::size_t maxCorners = 60'000;
/// Colours that agree to one part in this many share a material, which keeps a gradient to a few dozen of them.
constexpr float colourSteps = 31;
constexpr std::array<GLenum, 3> modes{GL_POINTS, GL_LINES, GL_TRIANGLES};

// Packs the channels into 8 bits each, red highest, after rounding to steps from 0 to 31. The
// colour (1, 0.5, 0, 1) gives 31, 16, 0, 31, that is 0x1F10001F. Values above 1 are clamped;
// negative ones and NaN fail the comparison and become 0.
unsigned colourKey(const osg::Vec4f& colour) {
    unsigned key = 0;
    for (int channel = 0; channel < osg::Vec4f::num_components; ++channel)
        key = key << 8 | (colour[channel] > 0 ? std::lround(std::min(colour[channel], 1.f) * colourSteps) : 0);
    return key;
}

osg::Vec4f meanColour(const Mesh& mesh, std::span<const unsigned> corners) {
    osg::Vec4f sum;
    for (const unsigned vertex : corners)
        sum += mesh.colours[vertex];
    return sum / corners.size();
}

/// A geometry being filled with primitives of one kind and colour.
struct Batch {
    osg::ref_ptr<osg::Vec3Array> positions, normals;
    osg::ref_ptr<osg::DrawElementsUShort> indices;
    const Mesh* source = nullptr;
    std::unordered_map<unsigned, unsigned short> copies; ///< The vertices of `source` that are here already.

    // A batch fresh from the map has no indices yet and so counts as full, which makes the caller
    // start it. As 60,000 is divisible by 1, 2 and 3, a batch ends at exactly that size, and its
    // vertex numbers fit in 16 bits.
    bool hasRoom() const { return indices && indices->size() < maxCorners; }

    void add(const Mesh& mesh, std::span<const unsigned> corners) {
        // The keys of `copies` are vertex numbers of one mesh and mean nothing for the next.
        // Meshes are told apart by address, so they must stay where they are while batches are
        // filled.
        if (std::exchange(source, &mesh) != &mesh)
            copies.clear();
        for (const unsigned vertex : corners) {
            const auto [copy, isNew] = copies.try_emplace(vertex, positions->size());
            if (isNew) {
                positions->push_back(mesh.positions[vertex]);
                if (normals)
                    normals->push_back(mesh.normals[vertex]);
            }
            indices->push_back(copy->second);
        }
    }
};

class Flattener {
public:
    explicit Flattener(FlatFormat format) : format(format) {}

    void add(const Mesh& mesh, std::span<const unsigned> corners) {
        const osg::Vec4f colour = format.materials ? meanColour(mesh, corners) : osg::Vec4f(1, 1, 1, 1);
        // Normals are part of the key because a geometry binds them per vertex: mixing primitives
        // with and without them would put the arrays out of step.
        const bool hasNormals = corners.size() == 3 && !mesh.normals.empty();
        Batch& batch = batches[{colourKey(colour), corners.size(), hasNormals}];
        // The full batch is dropped from the map here, but its geometry lives on under `root`.
        if (!batch.hasRoom())
            batch = startBatch(modes[corners.size() - 1], hasNormals, colour);
        batch.add(mesh, corners);
    }

    osg::ref_ptr<osg::Group> root = new osg::Group;

private:
    Batch startBatch(GLenum mode, bool hasNormals, const osg::Vec4f& colour) {
        Batch batch;
        batch.positions = new osg::Vec3Array;
        batch.normals = hasNormals ? new osg::Vec3Array : nullptr;
        batch.indices = new osg::DrawElementsUShort(mode);

        osg::ref_ptr geometry = new osg::Geometry;
        geometry->setVertexArray(batch.positions);
        geometry->setNormalArray(batch.normals, osg::Array::BIND_PER_VERTEX);
        geometry->addPrimitiveSet(batch.indices);
        geometry->setStateSet(stateFor(colour));
        osg::ref_ptr geode = new osg::Geode;
        geode->setName("P" + std::to_string(root->getNumChildren()));
        geode->addDrawable(geometry);
        root->addChild(geode);
        return batch;
    }

    osg::StateSet* stateFor(const osg::Vec4f& colour) {
        // Batches whose colours round to the same key share one state, and the first colour to
        // arrive sets the material's values. The lookup has already inserted the entry when
        // `states.size()` is read, so names start at C1.
        osg::ref_ptr<osg::StateSet>& state = states[colourKey(colour)];
        if (!state) {
            osg::ref_ptr material = new osg::Material;
            material->setName("C" + std::to_string(states.size()));
            material->setDiffuse(osg::Material::FRONT_AND_BACK, colour);
            material->setAmbient(osg::Material::FRONT_AND_BACK, colour);
            state = new osg::StateSet;
            state->setAttribute(material);
        }
        return state;
    }

    FlatFormat format;
    std::map<std::tuple<unsigned, std::size_t, bool>, Batch> batches;
    std::map<unsigned, osg::ref_ptr<osg::StateSet>> states;
};

} // namespace

osg::ref_ptr<osg::Node> flatModel(std::vector<Mesh> meshes, FlatFormat format) {
    Flattener flattener(format);
    for (Mesh& mesh : meshes) {
        mesh.bakePlacement();
        // Starting at 3 skips the points and lines for formats that cannot hold them.
        for (std::size_t corners = format.pointsAndLines ? 1 : 3; corners <= 3; ++corners) {
            const std::span<const unsigned> indices = mesh.primitives[corners - 1];
            for (std::size_t first = 0; first < indices.size(); first += corners)
                flattener.add(mesh, indices.subspan(first, corners));
        }
    }
    return flattener.root;
}

} // namespace korvex::modelexport
