/*
 * Cuts a component along a straight line in the plane of the face. The base class feeds handAt
 * with the hand's spot; the press takes the latest one as the start, the following frames stretch
 * the red line, and the release finds the crossings and edits the control points. The contour
 * gives the positions of the new corners, and the chain of control points gives the indices at
 * which they go in.
 */
#include "tools/ToolKnife.h"

#include "core/Diagnostics.h"

#include <korvexUtils/Math.h>

#include <utility>

namespace APQUENVARA {
namespace {

constexpr double markerRadius = 0.05;
constexpr float lineWidth = 0.05f;
const osg::Vec4f red(1, 0, 0, 1);

MenuTexts menuTexts() {
    const std::string method = "ToolKnife::createMenuAbilities";
    MenuTexts texts = MenuTexts::plain("ToolKnife");
    texts.initializationFailed = errorText(method, "Initialization of Menu ability failed.");
    texts.noController = {errorText(method, "GUI Controller ability doesn't exist."),
                          errorText(method, "Wrong XML scene definition?")};
    return texts;
}

struct Crossing {
    osg::Vec3f point;
    std::size_t index; ///< Of the first point behind the crossing.
};

/// Where the segment crosses the open chain of points, in the chain's order.
std::vector<Crossing> findCrossings(const std::vector<osg::Vec3f>& chain, const osg::Vec3f& start,
                                    const osg::Vec3f& end) {
    std::vector<Crossing> crossings;
    osg::Vec3f point;
    // Each step tests the piece from the point before to the point at the index, so n points give
    // n - 1 pieces, and fewer than two points give no crossings.
    for (std::size_t index = 1; index < chain.size(); ++index)
        if (korvexUtils::Math::getAbscissaeIntersection2D(start, end, chain[index - 1], chain[index], point))
            crossings.push_back({point, index});
    return crossings;
}

/// The first two crossings: their points on the contour, and their indices among the control points. The two must agree
/// on how often they are crossed.
std::optional<std::pair<Crossing, Crossing>> findCut(const PS_Component& component, const osg::Vec3f& start,
                                                     const osg::Vec3f& end) {
    // A press and release on the same spot make no line to cut with, and a component may have no
    // contour yet.
    if (start == end || !component.getContour())
        return std::nullopt;
    std::vector<osg::Vec3f> corners;
    for (const auto& point : component.getControlPoints())
        corners.push_back(point->getPosition());
    const auto onContour = findCrossings(component.getContour()->asVector(), start, end);
    const auto onCorners = findCrossings(corners, start, end);

    const auto report = [](const std::string& text) { printError("ToolKnife::findCut", text); };
    // Crossings are paired by rank, the first on the contour with the first on the control points,
    // which needs equal counts. With two on the contour and none on the control points there would
    // be no index to read below.
    if (onContour.size() != onCorners.size()) {
        report("Different number of points and indexes...");
        report("Intersection points  founded: " + std::to_string(onContour.size()));
        report("Intersection indexes founded: " + std::to_string(onCorners.size()));
        return std::nullopt;
    }
    if (onContour.size() < 2) {
        report("Not enough intersection points founded");
        return std::nullopt;
    }
    if (onContour.size() > 2)
        report("Multiple cuts not supported at the moment. First to points will be used");
    return {{{onContour[0].point, onCorners[0].index}, {onContour[1].point, onCorners[1].index}}};
}

} // namespace

ToolKnife::ToolKnife()
    : FacePlaneTool({"ToolKnife",
                     ToolType::Knife,
                     "Knife.3ds",
                     {errorText("ToolKnife::ToolKnife", "Not valid pointer to QV Environment!"),
                      "    This should not happen, ever!"}},
                    menuTexts(), "ToolKnife::update - request not answered correctly!", markerRadius),
      cutLine(new SimpleBox({}, {lineWidth, lineWidth, lineWidth}, true, red)) {
    cutLine->hide();
    // As a child of the markers the line lives in the face's coordinates, the same ones in which
    // handAt receives its spot.
    markers->addChild(cutLine);
}

void ToolKnife::activate() {
    if (!requireSculpture())
        return;
    active = true;
    // The start is the spot from the latest handAt, not a new request, so the line begins with no
    // length.
    cutStart = handPoint;
    cutLine->setSegment(cutStart, handPoint);
    cutLine->show();
}

void ToolKnife::handAt(const osg::Vec3f& spot) {
    handPoint = spot;
    if (active)
        cutLine->setSegment(cutStart, handPoint);
}

void ToolKnife::deactivate() {
    cutLine->hide();
    PS_Component* component = getComponent();
    // The flag is cleared even when the component is gone, and a release without a successful
    // press stops here with nothing cut.
    if (!std::exchange(active, false) || !component)
        return;
    if (const auto cut = findCut(*component, cutStart, handPoint)) {
        const auto& [first, second] = *cut;
        // With control points 0 to 5 and crossings at indices 2 and 4, points 2 and 3 lie between
        // the crossings and give way. The corners then take places 2 and 3, in front of the former
        // point 4; the second goes in at one more than the first because the first has just taken
        // its place.
        component->removeControlPoints(first.index, second.index);
        component->insertControlPoint(first.index, first.point, INTERPOLATION_HARD);
        component->insertControlPoint(first.index + 1, second.point, INTERPOLATION_HARD);
        component->update();
    }
}

void ToolKnife::fillMenu(korvexUtils::Menu& menu) {
    menu.addItem("not", "This tool doesn't have any context menu", MenuColour::spacer);
}

void ToolKnife::guiItemClicked(const std::string&) {
    printError("ToolKnife::guiItemClicked", "not implemented, yet");
}

} // namespace APQUENVARA
