/*
 * Walks the scene graph and turns each drawn geometry into a mesh of points, lines and triangles
 * with a colour for each vertex. For every geometry on the way, the visitor works out the
 * placement and the inherited state from its node path, then passes each primitive set through an
 * OpenSceneGraph functor into a builder. The builder drops primitives that are invalid or fully
 * transparent and copies the vertices that the others use. Positions stay in the geometry's own
 * coordinates until a caller bakes the placement into them.
 */
#include "Mesh.h"

#include <osg/Geometry>
#include <osg/Material>
#include <osg/NodeVisitor>
#include <osg/TemplatePrimitiveIndexFunctor>
#include <osg/Transform>
#include <osg/TriangleIndexFunctor>
#include <osgFX/Effect>

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvex::modelexport {
namespace {

constexpr osg::Node::NodeMask drawnMask = 1;
constexpr unsigned unused = ~0u;

/// The state in force at the end of a path, by the scene graph's rules of inheritance.
osg::ref_ptr<osg::StateSet> stateAt(const osg::NodePath& path) {
    const osg::ref_ptr state = new osg::StateSet;
    // The path runs from the exported root down to the geometry itself, and merging in that order
    // lets a lower node win unless a higher one overrides it.
    for (const osg::Node* node : path)
        if (node->getStateSet())
            state->merge(*node->getStateSet());
    return state;
}

/// The element of an attribute array that applies to a vertex of a primitive set, if there is one.
template <class Array>
std::optional<typename Array::ElementDataType> boundValue(const Array* array, unsigned set, unsigned vertex) {
    if (!array || array->getBinding() == osg::Array::BIND_OFF)
        return std::nullopt;
    const unsigned index = array->getBinding() == osg::Array::BIND_OVERALL             ? 0
                           : array->getBinding() == osg::Array::BIND_PER_PRIMITIVE_SET ? set
                                                                                       : vertex;
    // An array too short for the index yields no value instead of a read past its end, and the
    // callers have a fallback for that.
    return index < array->size() ? std::optional((*array)[index]) : std::nullopt;
}

bool isFinite(const osg::Vec3f& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

/// What glows has that colour too, however dark it is in the light.
osg::Vec4f materialColour(const osg::Material& material) {
    // Alpha comes from the diffuse colour alone. Diffuse (0.2, 0, 0) with emission (0, 0.9, 0)
    // gives (0.2, 0.9, 0).
    osg::Vec4f colour = material.getDiffuse(osg::Material::FRONT);
    for (const int channel : {0, 1, 2})
        colour[channel] = std::max(colour[channel], material.getEmission(osg::Material::FRONT)[channel]);
    return colour;
}

/// Takes a geometry's primitives one by one and copies the vertices that the visible ones use.
class MeshBuilder {
public:
    MeshBuilder(const osg::Geometry& geometry, const osg::Vec3Array& vertices, const osg::StateSet& state,
                const osg::Matrixd& placement)
        : positions(vertices), normals(dynamic_cast<const osg::Vec3Array*>(geometry.getNormalArray())),
          blends(state.getMode(GL_BLEND) & osg::StateAttribute::ON), copies(vertices.size(), unused) {
        mesh.placement = placement;
        // Vertex colours count when there is no material or when its colour mode lets them replace
        // one of its colours. Otherwise `colours` stays null and `plainColour` applies to all
        // vertices.
        const auto* material = dynamic_cast<const osg::Material*>(state.getAttribute(osg::StateAttribute::MATERIAL));
        if (material)
            plainColour = materialColour(*material);
        if (!material || material->getColorMode() != osg::Material::OFF)
            colours = dynamic_cast<const osg::Vec4Array*>(geometry.getColorArray());
    }

    // Must be called before the primitives of a set are added. When colours or normals vary by
    // set, a vertex used in two sets needs two copies, so the earlier ones are forgotten.
    void beginSet(unsigned index) {
        set = index;
        const auto variesBySet = [](const osg::Array* array) {
            return array && array->getBinding() == osg::Array::BIND_PER_PRIMITIVE_SET;
        };
        if (variesBySet(colours) || variesBySet(normals))
            std::ranges::fill(copies, unused);
    }

    // One missing or non-finite corner drops the whole primitive. Positions are tested after
    // placement, since a finite one can overflow when it is moved. A single corner with alpha
    // above 0 is enough to keep a primitive: alphas 0, 0 and 0.3 pass.
    void add(std::initializer_list<unsigned> corners) {
        const auto exists = [&](unsigned vertex) {
            return vertex < positions.size() && isFinite(positions[vertex] * mesh.placement);
        };
        const auto shows = [&](unsigned vertex) { return colourOf(vertex).a() > 0; };
        if (std::ranges::all_of(corners, exists) && std::ranges::any_of(corners, shows))
            for (const unsigned vertex : corners)
                mesh.primitives[corners.size() - 1].push_back(copy(vertex));
    }

    Mesh finish() {
        // A vertex without a normal leaves the two arrays out of step, and then no normal can be
        // matched to its position, so all are dropped.
        if (mesh.normals.size() != mesh.positions.size())
            mesh.normals.clear();
        return std::move(mesh);
    }

private:
    osg::Vec4f colourOf(unsigned vertex) const {
        osg::Vec4f colour = boundValue(colours, set, vertex).value_or(plainColour);
        // Without blending even this is drawn solid, and it is the colour of whatever a file gives none.
        if (!blends && colour.a() <= 0)
            colour.a() = 1;
        return colour;
    }

    unsigned copy(unsigned vertex) {
        if (copies[vertex] == unused) {
            // The index is the size before the push, so this line has to come first.
            copies[vertex] = mesh.positions.size();
            mesh.positions.push_back(positions[vertex]);
            mesh.colours.push_back(colourOf(vertex));
            // A non-finite normal is replaced, not skipped, to keep the count equal to that of the
            // positions.
            if (const auto normal = boundValue(normals, set, vertex))
                mesh.normals.push_back(isFinite(*normal) ? *normal : osg::Z_AXIS);
        }
        return copies[vertex];
    }

    // The builder borrows the geometry's arrays, so it must not outlive the geometry. Of the state
    // it keeps only copied values, which is why a temporary state will do for the constructor.
    const osg::Vec3Array& positions;
    const osg::Vec3Array* normals;
    bool blends;
    const osg::Vec4Array* colours = nullptr;
    osg::Vec4f plainColour{1, 1, 1, 1};
    unsigned set = 0;
    std::vector<unsigned> copies; ///< For each vertex of the geometry, its index in the mesh.
    Mesh mesh;
};

// The functor templates derive from this and call it with the corners of one primitive, so their
// number picks the list in the mesh.
struct PrimitiveSink {
    MeshBuilder* builder = nullptr;

    void operator()(auto... corners) const { builder->add({static_cast<unsigned>(corners)...}); }
};

// The functor is default-constructed, so the builder must be set before the set is visited.
template <class Functor>
void decompose(const osg::PrimitiveSet& set, MeshBuilder& builder) {
    Functor functor;
    functor.builder = &builder;
    set.accept(functor);
}

/// The general functor does not tell the corner order of a quad from that of a quad strip, so surfaces take the other.
struct PointAndLineSink : PrimitiveSink {
    void operator()(auto... corners) const {
        // The functor template also needs the calls with more corners to compile; here they do
        // nothing.
        if constexpr (sizeof...(corners) <= 2)
            PrimitiveSink::operator()(corners...);
    }
};

class Collector : public osg::NodeVisitor {
public:
    Collector() : NodeVisitor(TRAVERSE_ACTIVE_CHILDREN) { setTraversalMask(drawnMask); }

    void apply(osg::Group& group) override {
        // An effect's own traversal visits the children once for each of its rendering passes.
        if (dynamic_cast<osgFX::Effect*>(&group))
            group.osg::Group::traverse(*this);
        else
            traverse(group);
    }

    void apply(osg::Geometry& geometry) override {
        const auto* vertices = dynamic_cast<const osg::Vec3Array*>(geometry.getVertexArray());
        const osg::Matrixd placement = osg::computeLocalToWorld(getNodePath());
        if (!vertices || !placement.valid())
            return;
        MeshBuilder builder(geometry, *vertices, *stateAt(getNodePath()), placement);
        for (unsigned i = 0; i < geometry.getNumPrimitiveSets(); ++i) {
            const osg::PrimitiveSet& set = *geometry.getPrimitiveSet(i);
            builder.beginSet(i);
            // Points, lines, line loops and line strips have the modes 0 to 3, below
            // `GL_TRIANGLES`, which is 4.
            if (set.getMode() < GL_TRIANGLES)
                decompose<osg::TemplatePrimitiveIndexFunctor<PointAndLineSink>>(set, builder);
            else
                decompose<osg::TriangleIndexFunctor<PrimitiveSink>>(set, builder);
        }
        // A geometry whose primitives were all dropped has copied no vertex and leaves no mesh.
        if (Mesh mesh = builder.finish(); !mesh.positions.empty())
            meshes.push_back(std::move(mesh));
    }

    std::vector<Mesh> meshes;
};

// The sign of the determinant of the upper 3x3 part tells whether handedness flips. Scaling by
// (-1, 1, 1) gives (0, 0, -1) for the cross product and -1 in the end.
bool mirrors(const osg::Matrixd& m) {
    const auto row = [&](int i) { return osg::Vec3d(m(i, 0), m(i, 1), m(i, 2)); };
    return (row(0) ^ row(1)) * row(2) < 0;
}

} // namespace

void Mesh::bakePlacement() {
    for (osg::Vec3f& position : positions)
        position = position * placement;
    // Multiplying the inverse from this side applies its transpose, which keeps normals
    // perpendicular under uneven scaling: with a scale of (2, 1, 1), the direction (1, 1, 0)
    // becomes (0.5, 1, 0) before normalizing. If the matrix has no inverse, normals stay as they
    // are.
    if (osg::Matrixd inverse; inverse.invert(placement) && inverse.valid()) {
        for (osg::Vec3f& normal : normals) {
            normal = osg::Matrixd::transform3x3(inverse, normal);
            normal.normalize();
        }
    }
    // Mirroring reverses the winding, so corners (0, 1, 2) become (0, 2, 1) and the front stays
    // the front.
    if (mirrors(placement)) {
        std::vector<unsigned>& triangles = primitives.back();
        for (std::size_t first = 0; first < triangles.size(); first += 3)
            std::swap(triangles[first + 1], triangles[first + 2]);
    }
    // This comes last because the steps above read the placement; a second call then changes no
    // position.
    placement.makeIdentity();
}

std::vector<Mesh> collectMeshes(osg::Node& root) {
    Collector collector;
    // Accepting the visitor at the root, not just below it, makes the root's own mask, transform
    // and state count.
    root.accept(collector);
    return std::move(collector.meshes);
}

} // namespace korvex::modelexport
