/*
 * Connects the menu and the files to a worker thread that iterates the map. Each run is started
 * with the current parameters, size and iteration count, either plainly through recompute or as a
 * random search from the menu. The cloud fetches the results from the worker in update, so nothing
 * here waits for a run to finish.
 */
#include "attractors/OrdinaryAttractor.h"

#include "core/Diagnostics.h"

#include <korvex/ReaderWriter.h>

#include <algorithm>

namespace APQUENVARA {

namespace {

constexpr int fewestIterationsOffered = 1000;
constexpr int mostIterations = 5000000;
constexpr double smallestScale = 0.1;
constexpr double largestScale = 5;
const osg::Vec4f sizeColour(0.3f, 0.3f, 0.7f, 1);
const osg::Vec4f randomColour(0.8f, 0.8f, 0.3f, 1);

struct View {
    std::string item;
    const char* caption;
    GLenum mode;
};

// The item names are both the menu entries and the keys that GUIItemClicked searches for, so a new
// view needs only a new row.
const View views[] = {{"View-as-points", "Points", GL_POINTS},
                      {"View-as-lines", "Lines", GL_LINE_STRIP},
                      {"View-as-triangles", "Triangles", GL_TRIANGLE_STRIP}};

void addViewMenu(korvexUtils::Menu& parent) {
    korvexUtils::Menu& menu = parent.addMenu("View-submenu", "View");
    menu.addItem("transparency", "Turn transparency on/off (LAB)", MenuColour::ordinary);
    korvexUtils::Menu& viewAs = menu.addMenu("View-sub-sub-menu", "View as");
    for (const View& view : views)
        viewAs.addItem(view.item, view.caption, MenuColour::ordinary);
}

} // namespace

// Keeps a reference to the map, which therefore has to outlive this object. The starting size
// comes from the map too.
OrdinaryAttractor::OrdinaryAttractor(const ComputeStrategy& map)
    : Attractor(map.defaults), strategy(map), scale(static_cast<float>(map.scale)) {
    addChild(cloud);
}

void OrdinaryAttractor::startRun(bool randomSearch) {
    thread.start({.strategy = &strategy,
                  .parameters = parameters,
                  .scale = scale,
                  .iterationCount = iterationCount,
                  .randomSearch = randomSearch});
}

void OrdinaryAttractor::createMenuStructure(korvexUtils::Menu& parent) {
    using MenuColour::ordinary;
    korvexUtils::Menu& menu = parent.addMenu("", "");
    // The slider begins at 1000, although setIterationCount accepts anything from 0, so a file can
    // hold a count below what the menu offers.
    menu.addSlider("iteration", "Iteration Steps", fewestIterationsOffered, mostIterations, iterationCount, true,
                   ordinary);
    addViewMenu(menu);
    createParametersMenu(menu);
    addColorSliders(menu.addMenu("color-submenu", "Color"), {ordinary, ordinary, ordinary});
    menu.addSlider("size", "Size", smallestScale, largestScale, scale, false, sizeColour);
    menu.addItem("random", "Create random", randomColour);
    addDeleteItem(menu);
}

void OrdinaryAttractor::GUIItemClicked(const std::string& name) {
    // The views are tried first; a name that is neither a view nor one of the two items below goes
    // to the base class.
    if (const View* view = std::ranges::find(views, name, &View::item); view != std::end(views)) {
        cloud->setViewMode(view->mode);
        restart();
    } else if (name == "transparency") {
        cloud->toggleTransparency();
    } else if (name == "random") {
        sliderFilter.reset();
        // Calls startRun directly, since recompute would start a run without the search.
        startRun(true);
    } else {
        Attractor::GUIItemClicked(name);
    }
}

bool OrdinaryAttractor::setFromSlider(const std::string& name, float value) {
    if (name == "size")
        scale = value;
    else if (name == "iteration")
        setIterationCount(value);
    // The cloud takes its colours from its speed, so a new colour changes nothing in it.
    return !setColorFromSlider(name, value);
}

// The slider and load both come through here, which keeps the count between 0 and 5000000. That is
// why save can write it without limiting it again.
void OrdinaryAttractor::setIterationCount(double count) {
    iterationCount =
        clampReporting(truncated(count), 0, mostIterations, "OrdinaryAttractor::setIterationCount", "IterationCount");
}

int OrdinaryAttractor::load(const korvex::DOMNode* element) {
    if (!loadSystem(element, "OrdinaryAttractor::load"))
        return 1;
    // A file without a count gives 0, not the initial 250000. A failed loadSystem returns earlier
    // and leaves the count alone.
    setIterationCount(korvex::ReaderWriter::getDoubleValue(element, "IterationCount", 0));
    return 0;
}

void OrdinaryAttractor::save(korvex::DOMNode* element) {
    // The name comes from the map, as this one class serves many systems.
    saveSystem(element, iterationCount, strategy.name);
}

} // namespace APQUENVARA
