/*
 * Gives tools a marker that follows the hand on the face plane of a polyhedra sculpture. Turning
 * on takes the sculpture and schedules update, which follows the active layer, projects the hand
 * on the plane, places the marker there and passes the spot to handAt. The markers hang below the
 * face plane of the current layer, and switchLayer moves them from one to the next.
 */
#include "tools/FacePlaneTool.h"

#include "core/Diagnostics.h"
#include "core/QVEnvironment.h"
#include "core/Utils.h"
#include "polyhedra/Ctrl_PolyhedraSculptures.h"

#include <korvex/Logger.h>

namespace APQUENVARA {
namespace {

constexpr double startingHeight = 0.25;
constexpr double riseAboveComponent = 0.1;
const osg::Vec4f translucentGrey(0.5f, 0.5f, 0.5f, 0.5f);

} // namespace

FacePlaneTool::FacePlaneTool(const ToolKind& kind, MenuTexts menuTexts, std::string unanswered, double markerRadius)
    : MenuTool(kind, std::move(menuTexts)),
      planeMarker(new SimpleCylinder({}, markerRadius, startingHeight, true, translucentGrey)),
      unanswered(std::move(unanswered)) {
    markers->setNodeMask(korvex::NodeMask::guide);
    markers->addChild(planeMarker);
}

void FacePlaneTool::turnOn() {
    MenuTool::turnOn();
    takeSculpture();
    setScheduled(true);
}

void FacePlaneTool::turnOff() {
    // Updates stop first, so none can attach the markers again. The layer is left while the
    // sculpture is still held.
    setScheduled(false);
    switchLayer(nullptr);
    sculpture = nullptr;
    MenuTool::turnOff();
}

void FacePlaneTool::update() {
    const auto hand = requestHand(unanswered);
    if (!hand || !sculpture)
        return;
    // The active layer can change between two updates, so it is asked for each time; the same
    // layer costs only a comparison.
    switchLayer(sculpture->getActiveLayer());
    if (const auto spot = spotBehind(hand->position)) {
        // Reached only with a visible face plane. Without one the marker stays where it was and
        // handAt is not called.
        fitMarker();
        planeMarker->setPosition(*spot);
        handAt(*spot);
    }
}

void FacePlaneTool::takeSculpture() {
    // The cast gives null for a null pointer as well as for a controller of another class, so each
    // of these cases ends with no sculpture and no layer.
    const auto* controller = dynamic_cast<Ctrl_PolyhedraSculptures*>(
        environment ? environment->getControllerByType(ControllerType::PolyhedraSculptures) : nullptr);
    sculpture = controller ? controller->getSculpture() : nullptr;
    switchLayer(sculpture ? sculpture->getActiveLayer() : nullptr);
}

bool FacePlaneTool::requireSculpture() const {
    if (!sculpture)
        korvex::logger.print(korvex::Logger::Notice, "There is no sculpture to edit");
    return sculpture.valid();
}

std::optional<osg::Vec3f> FacePlaneTool::spotBehind(const osg::Vec3f& hand) const {
    const PS_FacePlane* face = getFacePlane();
    if (!face || !face->isVisible())
        return std::nullopt;
    return Utils::projectOnPlane(hand, face->getPlane(), layer);
}

void FacePlaneTool::switchLayer(PS_Layer* newLayer) {
    if (newLayer == layer)
        return;
    // The face plane is asked for before and after the layer changes: first to take the markers
    // off the old one, then to hang them on the new.
    if (PS_FacePlane* face = getFacePlane())
        face->removeChild(markers);
    layer = newLayer;
    if (PS_FacePlane* face = getFacePlane())
        face->addChild(markers);
    else if (layer)
        printError(getAbilityName() + "::switchLayer", "There is no face plane ?!");
}

void FacePlaneTool::fitMarker() {
    // A component 0.4 high gets a marker of 0.5, which therefore stands out above it. The sum
    // becomes a float before the comparison, since the unrounded double could differ from the
    // stored height at every update and set it anew each time.
    const auto height = static_cast<float>(getComponent()->getHeight() + riseAboveComponent);
    if (height != planeMarker->getCylinder().getHeight())
        planeMarker->setHeight(height);
}

} // namespace APQUENVARA
