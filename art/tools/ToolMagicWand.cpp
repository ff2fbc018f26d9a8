/*
 * Steers the first three parameters of a picked attractor with the hand. The press stores the
 * parameters and the hand's position, and every applied move is worked out from those stored
 * values, so errors do not add up from frame to frame. The release restarts the attractor, unless
 * it was removed, and lets go of it.
 */
#include "tools/ToolMagicWand.h"

#include "core/Diagnostics.h"
#include "core/QVEnvironment.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace APQUENVARA {

namespace {

constexpr int axisCount = 3;
constexpr int lowestPrecision = 1;
constexpr int highestPrecision = 10;
constexpr double gearPerPrecision = 3;
/// A tremor of the hand is not worth a new run.
constexpr double leastMoveSquared = 0.01;
const std::string unanswered = "request not answered correctly!";

/// The lowest of equals.
int dominantAxisOf(const osg::Vec3f& move) {
    // Sizes are compared without their sign: a move of (0.1, -0.4, 0.2) gives axis 1, and (0.2,
    // -0.2, 0.1) gives axis 0.
    const auto size = [](float coordinate) { return std::abs(coordinate); };
    return static_cast<int>(std::ranges::max_element(move._v, {}, size) - move._v);
}

} // namespace

ToolMagicWand::ToolMagicWand()
    : MenuTool({"ToolMagicWand", ToolType::MagicWand, "Magic_Wand.3ds"}, MenuTexts::plain("ToolMagicWand")) {}

bool ToolMagicWand::initialize(korvex::DOMNode* parameters) {
    // Without an environment the controller stays null, and activate then ignores each press.
    if (environment)
        attractorController = environment->getControllerByType(ControllerType::Attractor);
    return MenuTool::initialize(parameters);
}

PoA* ToolMagicWand::getSelectedPoA() {
    return dynamic_cast<PoA*>(
        findObject(requestSelectedId(),
                   errorText("ToolMagicWand::getSelectedPoA", "getSelectedPoA() - EO object with ID not found!")));
}

void ToolMagicWand::activate() {
    const auto hand = requestOwnHand(errorText("ToolMagicWand::activate", unanswered));
    if (!hand || !attractorController || attractorController->getPoAs().empty())
        return;
    auto* picked = dynamic_cast<Attractor*>(getSelectedPoA());
    // The steering reads parameters 0 to 2 without a check of its own, so an attractor with fewer
    // is refused here.
    if (!picked || picked->getParameters().size() < axisCount)
        return;
    attractor = picked;
    pressParameters = picked->getParameters();
    pressPosition = hand->position;
    beginHold();
}

void ToolMagicWand::update() {
    if (const auto hand = requestHand(errorText("ToolMagicWand::update", unanswered)))
        steer(hand->position);
}

void ToolMagicWand::steer(const osg::Vec3f& hand) {
    // The distance is taken from the last applied position, not from the last frame, so a slow
    // move still counts once it adds up to 0.1: at 0.03 a frame in one direction, the fourth frame
    // is applied.
    if ((hand - lastAppliedPosition).length2() < leastMoveSquared)
        return;
    lastAppliedPosition = hand;

    // The factor is 3 to the power of 1 - precision: 1 at precision 1 and 1/81 at the initial 5,
    // where a move of 0.81 changes a parameter by 0.01.
    const osg::Vec3f change = (hand - pressPosition) * std::pow(gearPerPrecision, lowestPrecision - precision);
    const int dominantAxis = dominantAxisOf(change);
    for (int axis = 0; axis < axisCount; ++axis) {
        const Parameter& pressed = pressParameters[axis];
        const auto value = static_cast<float>(pressed.value); // The precision of the hand, and of the sliders.
        const float moved = std::clamp<float>(value + change[axis], pressed.min, pressed.max);
        // All three are written each time, so an axis that is no longer dominant goes back to its
        // value at the press. With a pressed value of 2, a maximum of 2.4 and a dominant change of
        // 0.5, the parameter becomes 2.4.
        attractor->setParameter(axis, axis == dominantAxis ? moved : value);
    }
    if (std::exchange(lastDominantAxis, dominantAxis) != dominantAxis)
        printLine("Dominant axis: " + std::to_string(dominantAxis));
    attractor->recompute();
}

void ToolMagicWand::deactivate() {
    // One that was deleted meanwhile must not come back to life.
    if (attractor && attractor->getNumParents() > 0 && attractor->getState() != PoA::MarkedForRemoval)
        attractor->restart();
    attractor = nullptr;
    MenuTool::deactivate();
}

void ToolMagicWand::fillMenu(korvexUtils::Menu& menu) {
    menu.addSlider("precision", "Precision", lowestPrecision, highestPrecision, precision, true, MenuColour::ordinary);
}

void ToolMagicWand::menuSliderChanged(const std::string& id, float value) {
    if (id == "precision")
        precision = std::clamp(truncated(value), lowestPrecision, highestPrecision);
}

void ToolMagicWand::guiItemClicked(const std::string&) {
    printLine("APQUENVARA::ToolMagicWand::guiItemClicked");
}

void ToolMagicWand::onMessageHidingMenu(const korvex::MessageBool&) {
    printLine("APQUENVARA::ToolMagicWand::onMessageHidingMenu");
}

} // namespace APQUENVARA
