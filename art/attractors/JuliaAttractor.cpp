/*
 * Draws the set on one square by ray tracing in shaders, so no geometry depends on the parameters.
 * The constructor builds the square, the blending state, the program and the uniforms that stay
 * fixed. After that, the parameters and the colour reach the picture through recompute, which
 * writes them into uniforms of the same state set. Loading and the sliders change only the values
 * held here, so a recompute has to follow before they show.
 */
#include "attractors/JuliaAttractor.h"

#include <korvex/ReaderWriter.h>

#include <osg/BlendFunc>
#include <osg/Geometry>
#include <osg/Program>

#include <algorithm>
#include <numbers>

namespace APQUENVARA {

namespace {

// These are positions in `defaults` and in `parameters`, so the two orders have to stay the same.
enum ParameterIndex { Cx, Cy, Dx, Dy, Epsilon, MaxIteration };

const Parameters defaults{{-1, 1, 0, "Cx"},
                          {-1, 1, 0, "Cy"},
                          {-1, 1, 0, "Dx"},
                          {-1, 1, 0, "Dy"},
                          {0.2, 80, 3, "Epsilon", false},
                          {1, 12, 8, "Max iteration", false}};
const osg::Vec3f defaultColor(1, 0, 0);
// The Epsilon slider counts in thousandths: its default of 3 reaches the shader as 0.003, and its
// range of 0.2 to 80 as 0.0002 to 0.08.
constexpr float epsilonUnit = 0.001f;

constexpr float halfEdge = 7;
constexpr double halfFieldOfView = std::numbers::pi / 6;
const osg::Vec3f eye(0, 0, 7); ///< It looks at the origin, with y up.
// It needs `eye` to be defined above it, as objects in one file are initialised in the order of
// their definitions. The result is (0, 0.5, 7).
const osg::Vec3f light = eye + osg::Vec3f(0, 0.5f, 0);

/// The colour of each corner is its viewing ray.
osg::ref_ptr<osg::Geometry> createSquare() {
    const auto tanHalfFov = static_cast<float>(std::tan(halfFieldOfView));
    osg::ref_ptr corners = new osg::Vec3Array;
    osg::ref_ptr rays = new osg::Vec4Array(osg::Array::BIND_PER_VERTEX);
    for (const osg::Vec2f corner : {osg::Vec2f(-1, 1), {1, 1}, {1, -1}, {-1, -1}}) {
        corners->push_back({corner * halfEdge, 0});
        // With a half angle of 30 degrees the tangent is about 0.577, so corner (1, 1) carries
        // (-0.577, 0.577, -1, 0). The rays are not of unit length; z is -1 at each corner, so
        // interpolation across the square leaves it at -1.
        rays->push_back({-corner.y() * tanHalfFov, corner.x() * tanHalfFov, -1, 0});
    }
    osg::ref_ptr square = new osg::Geometry;
    square->setUseDisplayList(false);
    square->setUseVertexBufferObjects(true);
    square->setVertexArray(corners);
    square->setColorArray(rays);
    square->addPrimitiveSet(new osg::DrawArrays(GL_QUADS, 0, corners->size()));
    return square;
}

/// OpenSceneGraph reports a file that is missing, and one that does not compile.
osg::ref_ptr<osg::Program> createShaders() {
    osg::ref_ptr program = new osg::Program;
    for (const auto& [stage, path] : {std::pair(osg::Shader::FRAGMENT, "./data/Quenvara/Shaders/juliaFrag.txt"),
                                      std::pair(osg::Shader::VERTEX, "./data/Quenvara/Shaders/juliaVert.txt")}) {
        osg::ref_ptr shader = new osg::Shader(stage);
        shader->loadShaderSourceFromFile(path);
        program->addShader(shader);
    }
    return program;
}

} // namespace

JuliaAttractor::JuliaAttractor() : Attractor(defaults) {
    color = defaultColor;
    addChild(createSquare());
    osg::StateSet& state = *getOrCreateStateSet();
    state.setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
    state.setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
    state.setAttributeAndModes(createShaders());
    state.addUniform(new osg::Uniform("eye", eye));
    state.addUniform(new osg::Uniform("light", light));
    state.addUniform(new osg::Uniform("renderShadows", false));
}

// The state set exists since the constructor. The first call creates these four uniforms and later
// calls find them by name, so each name and type must match its declaration in the shaders.
void JuliaAttractor::recompute() {
    const auto value = [this](ParameterIndex index) { return static_cast<float>(parameters[index].value); };
    osg::StateSet& state = *getStateSet();
    state.getOrCreateUniform("mu", osg::Uniform::FLOAT_VEC4)
        ->set(osg::Vec4f(value(Cx), value(Cy), value(Dx), value(Dy)));
    state.getOrCreateUniform("epsilon", osg::Uniform::FLOAT)->set(value(Epsilon) * epsilonUnit);
    state.getOrCreateUniform("diff_color", osg::Uniform::FLOAT_VEC3)->set(color);
    state.getOrCreateUniform("maxIterations", osg::Uniform::INT)->set(maxIterations());
}

/// Within the slider's range whatever a file says, or the shader might never finish.
int JuliaAttractor::maxIterations() const {
    const Parameter& count = parameters[MaxIteration];
    // Clamping comes before the cast: with a range of 1 to 12, a loaded 500 becomes 12, and 7.9
    // becomes 7.
    return static_cast<int>(std::clamp(count.value, count.min, count.max));
}

void JuliaAttractor::createMenuStructure(korvexUtils::Menu& parent) {
    korvexUtils::Menu& menu = parent.addMenu("", "");
    createParametersMenu(menu);
    addColorSliders(menu.addMenu("julia_color", "Color"),
                    {{{0.8f, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 0.3f, 1}, {0.3f, 0.3f, 0.8f, 1}}});
    addDeleteItem(menu);
}

bool JuliaAttractor::setFromSlider(const std::string& name, float value) {
    // OrdinaryAttractor negates this result. Here it is passed on as it is, because the colour is
    // a uniform that recompute sets.
    return setColorFromSlider(name, value);
}

int JuliaAttractor::load(const korvex::DOMNode* element) {
    if (!loadSystem(element, "JuliaAttractor::load"))
        return 1;
    // Other colours in an art work have an alpha, so one copied from there is taken too.
    const osg::Vec4f rgba = korvex::ReaderWriter::getVec4Value(element, "Color", {defaultColor, 1});
    // The four-part reading serves as the default of the three-part one, and red as the default of
    // both.
    color = korvex::ReaderWriter::getVec3Value(element, "Color", {rgba.r(), rgba.g(), rgba.b()});
    return 0;
}

void JuliaAttractor::save(korvex::DOMNode* element) {
    // Writes the limited count, the one that the shader gets, rather than the raw parameter.
    saveSystem(element, maxIterations(), systemName);
    korvex::ReaderWriter::appendElementAndVec3Value(element, "Color", color);
}

} // namespace APQUENVARA
