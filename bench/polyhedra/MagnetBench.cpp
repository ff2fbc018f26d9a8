// What a frame costs, drawing apart, while the magnet reshapes a component that all thirty faces show.

#include "Figure.h"
#include "Studio.h"
#include "polyhedra/Ctrl_PolyhedraSculptures.h"

using namespace APQUENVARA;

namespace {

constexpr double targetMs = 5;
constexpr int frames = 600;
constexpr std::size_t controlPoints = 30;
constexpr int order = 5;
constexpr std::size_t interpolationSteps = 5;

/// A spiral of fifteen points, each far enough from the one before for the brush to keep it.
std::vector<osg::Vec3f> spiral(float z) {
    std::vector<osg::Vec3f> path;
    for (std::size_t i = 0; i < controlPoints / 2; ++i)
        path.push_back(osg::Quat(0.9 * std::sqrt(i), osg::Z_AXIS) * osg::Vec3f(1 + 0.8F * i, 0, z));
    return path;
}

void magnetDrag(benchmark::State& state) {
    test::Studio studio("Ctrl_PolyhedraSculptures");
    studio.click("NewSculpture:Rhombic Triacontahedron");
    auto& sculpture = studio.object<PolyhedraSculpture>();
    sculpture.GUIItemClicked("ComponentVisibility:Whole");
    sculpture.GUISliderChanged("Component-Symmetry", order);
    const PS_Layer& layer = *sculpture.getActiveLayer();
    const PS_Component& component = layer.getComponent();
    const std::vector<osg::Vec3f> stroke = spiral(layer.getActiveFacePlane()->getPosition().z());
    studio.click("Tool_Brush");
    studio.drag(stroke);
    bench::require(component.getControlPoints().size() == controlPoints, "the stroke gives thirty control points");

    studio.click("Tool_Magnet");
    studio.clickTool("size;10");
    const osg::Vec3f grip = stroke[stroke.size() / 2];
    studio.moveTo(grip);
    studio.press();

    // The circle is wide enough to pull the arm across its neighbours, which is the tessellator's hard case.
    std::vector<double> times;
    for (auto _ : state) {
        const osg::Vec3f hand = grip + osg::Quat(0.05 * times.size(), osg::Z_AXIS) * osg::Vec3f(3, 0, 0);
        const osg::ref_ptr before = component.getContour();
        times.push_back(bench::millisecondsOf([&] { studio.moveTo(hand); }));
        state.SetIterationTime(times.back() / 1000);
        bench::require(component.getContour()->size() == controlPoints * order * interpolationSteps + 1 &&
                           component.getContour()->asVector() != before->asVector(),
                       "each frame makes a new, whole contour");
    }
    bench::report("magnet drag, 30 control points at order 5 on 30 faces", bench::median(times), targetMs, "ms/frame");
}

} // namespace

BENCHMARK(magnetDrag)->Iterations(frames)->UseManualTime()->Unit(benchmark::kMillisecond);
