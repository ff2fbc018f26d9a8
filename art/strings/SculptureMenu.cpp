/*
 * Builds the menu of the string sculptures and carries out what is chosen in it. Entries are tied
 * to their effects by id alone: the menu functions hand out the ids, and guiItemClicked and
 * guiSliderChanged compare them again, so both sides must spell an id alike. The comparisons run
 * in a fixed order and the first match wins. The physics sliders are built and answered from one
 * shared table.
 */
#include "strings/ColourSliders.h"
#include "strings/Ctrl_StringSculptures.h"
#include "strings/PhysXManager.h"

#include <algorithm>

namespace APQUENVARA {
namespace {

// The keys are views of string literals, which live as long as the program, so the map needs no
// copies.
const std::map<std::string_view, int> toolItems{
    {"Tool_Tongs", ToolType::Tongs},       {"Tool_Eraser", ToolType::Eraser}, {"Tool_Selector", ToolType::Selector},
    {"Tool_Rotation", ToolType::Rotation}, {"Tool_Hook", ToolType::Hook},     {"Tool_Brush_Round_2", ToolType::Brush},
};

// Ties a slider to one member of the physics parameters. The member pointer serves twice: to read
// the present value when the menu is built, and to write the new one when the slider moves.
struct PhysicsSlider {
    const char* id;
    const char* caption;
    double minimum, maximum;
    bool wholeNumbers;
    double PhysXManager::Parameters::*parameter;
};

// A new row is enough for a working slider. Its id must differ from those of the line and colour
// sliders, because this table is searched before them.
constexpr PhysicsSlider physicsSliders[] = {
    {"detail", "Approximation detail", 0, 1, false, &PhysXManager::Parameters::approximation},
    {"density", "Hoop density", 1, 10000, true, &PhysXManager::Parameters::density},
    {"springiness", "Springiness", 0, 5000, false, &PhysXManager::Parameters::springiness},
    {"damper", "Springiness damper", 0, 500, false, &PhysXManager::Parameters::damper},
};

// Each name is both id and caption, so a click brings back the very name that guiItemClicked looks
// for among the shapes and patterns.
void addChoices(korvexUtils::Menu& menu, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        menu.addItem(name, name, MenuColour::ordinary);
}

void addSimulationEntries(korvexUtils::Menu& menu) {
    const PhysXManager& physx = PhysXManager::getInstance();
    // While a simulation runs, the parameter sliders are left out. Starting and stopping share one
    // id, so the click handler asks the manager which of the two is meant.
    if (physx.isSimulating())
        return menu.addItem("simulation", "Stop PhysX simulation", {1, 0, 0, 1});

    korvexUtils::Menu& sliders = menu.addMenu("physxParameters", "Simulation Parameters");
    for (const PhysicsSlider& each : physicsSliders)
        sliders.addSlider(each.id, each.caption, each.minimum, each.maximum, physx.parameters.*each.parameter,
                          each.wholeNumbers, MenuColour::ordinary);
    menu.addItem("simulation", "Start PhysX simulation", {0, 1, 0, 1});
}

} // namespace

void Ctrl_StringSculptures::createMenuStructure(korvexUtils::Menu& parent) {
    korvexUtils::Menu& menu = parent.addMenu("", "");
    addChoices(menu.addMenu("hoop", "Add Hoop..."), getHoopShapeNames());
    addChoices(menu.addMenu("defaultPattern", "Default Pattern"), getPatternNames());
    addParametersMenu(menu.addMenu("parameters", "Parameters"));
    addSimulationEntries(menu);
}

void Ctrl_StringSculptures::addParametersMenu(korvexUtils::Menu& menu) const {
    addColourSliders(menu.addMenu("patternColorMenu", "Pattern Color"), "", patternsGeode->getColor());
    menu.addSlider("lineCount", "Line Count", 2, 80, lineCount, true, MenuColour::ordinary);
    menu.addSlider("lineWidth", "Line Width", 1, 10, lineWidth, true, MenuColour::ordinary);
    // The caption shows the state at the time the menu is built.
    menu.addItem("patternClosed", patternClosed ? "Pattern Closing  [ON]" : "Pattern Closed  [OFF]",
                 MenuColour::ordinary);
}

void Ctrl_StringSculptures::guiItemClicked(const std::string& id) {
    if (id == "patternClosed") {
        patternClosed = !patternClosed;
        updateScene();
    } else if (id == "simulation" || id == "PlaybackPlayPauseIcon") {
        PhysXManager::getInstance().isSimulating() ? stopSimulation() : startSimulation();
    } else if (const auto tool = toolItems.find(id); tool != toolItems.end()) {
        switchTools(tool->second);
    } else if (std::ranges::count(getHoopShapeNames(), id) > 0) {
        addHoop(createHoopShape(id));
    } else if (isPatternName(id)) {
        // Only sectors added later take this pattern. Those in the list keep theirs, so the scene
        // needs no update.
        SectorManager::getInstance().setDefaultPattern(createPattern(id));
    }
}

void Ctrl_StringSculptures::guiSliderChanged(const std::string& id, float value) {
    // An unchanged value ends here, which spares a rebuild of all strings.
    if (!sliderFilter.hasValueChanged(id, value))
        return;
    const auto physical = std::ranges::find(physicsSliders, id, &PhysicsSlider::id);
    // The colour comes last and is moved on a copy, which goes back to the geode only if the id
    // belonged to one of its sliders.
    if (physical != std::end(physicsSliders))
        PhysXManager::getInstance().parameters.*physical->parameter = value;
    else if (id == "lineCount")
        setLineCount(value);
    else if (id == "lineWidth")
        setLineWidth(value);
    else if (osg::Vec4f colour = patternsGeode->getColor(); moveColourSlider(colour, "", id, value))
        patternsGeode->setColor(colour);
    updateScene();
}

} // namespace APQUENVARA
