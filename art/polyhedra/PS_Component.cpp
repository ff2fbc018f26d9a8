/*
 * Turns drawn strokes into the closed contour of a slab. Points gather in `midlePoints` until
 * update() thins them, widens them into a ribbon of control points on both sides of the stroke,
 * and fits that ribbon into the existing loop. The control points are then interpolated to a
 * contour, which goes to `shape`. Symmetry takes one of two forms: turned copies that share the
 * shape or, with a central part, one contour that runs through all the repeats. Inserting or
 * removing control points does not refresh the contour; that takes a call of update().
 */
#include "polyhedra/PS_Component.h"

#include "core/Diagnostics.h"
#include "core/Menus.h"
#include "polyhedra/PS_Symmetry.h"

#include <loftmesh/Interpolators.h>

#include <algorithm>

namespace APQUENVARA {
namespace {

/// Thins a stroke out, so that no two neighbours are nearer than the spacing.
std::vector<osg::Vec3f> filterMidlePoints(const std::vector<osg::Vec3f>& drawn) {
    constexpr float spacing = 1;
    std::vector<osg::Vec3f> kept;
    // Measured from the last point kept, not the last one drawn: of points at 0, 0.6, 1.2 and 2
    // along a line, 0 and 1.2 stay. The first point is always kept.
    for (const osg::Vec3f& point : drawn)
        if (kept.empty() || (point - kept.back()).length2() > spacing * spacing)
            kept.push_back(point);
    return kept;
}

/// From the middle of a ribbon that runs along `direction` to its left edge.
osg::Vec3f toLeftEdge(const osg::Vec3f& direction) {
    constexpr float halfWidth = 0.3f;
    // A quarter turn counter-clockwise about z: (1, 0) becomes (0, 1). A direction of zero length
    // gives a zero offset, because normalize() leaves a zero vector as it is.
    osg::Vec3f left(-direction.y(), direction.x(), 0);
    left.normalize();
    return left * halfWidth;
}

} // namespace

PS_Component::PS_Component(double height) : height(height), shape(new PS_FlatShape(height, true, false)) {
    addChild(shape);
    addChild(symmetryCopies);
}

void PS_Component::attachPointGroups() {
    // The boxes become siblings of this component, so it must be in the scene before this call;
    // without a parent nothing is attached.
    if (getNumParents() == 0)
        return;
    getParent(0)->addChild(midlePointBoxes);
    getParent(0)->addChild(controlPointBoxes);
}

void PS_Component::addMidlePoint(const osg::Vec3f& position) {
    constexpr float size = 0.125f;
    const osg::Vec4f red(1, 0, 0, 1);
    midlePoints.push_back(position);
    midlePointBoxes->addChild(new SimpleBox(position, {size, size, size}, false, red));
}

void PS_Component::insertControlPoint(std::size_t index, const osg::Vec3f& position, InterpolationType type) {
    adoptControlPoint(index, new PS_ControlPoint(position, type));
}

void PS_Component::adoptControlPoint(std::size_t index, osg::ref_ptr<PS_ControlPoint> point) {
    const osg::Vec4f lightGrey(0.75f, 0.75f, 0.75f, 1);
    // Must come before the insertion, which moves the point out of `point`. An index equal to the
    // number of points appends.
    point->createVisual(height, controlPointBoxes, lightGrey, controlPointsVisible);
    controlPoints.insert(controlPoints.begin() + index, std::move(point));
    ++listRevision;
}

void PS_Component::removeControlPoints(std::size_t first, std::size_t last) {
    // `last` itself stays. The visuals have to go while the list still holds the points they
    // belong to.
    for (std::size_t index = first; index < last; ++index)
        controlPoints[index]->removeVisual();
    controlPoints.erase(controlPoints.begin() + first, controlPoints.begin() + last);
    ++listRevision;
}

void PS_Component::update() {
    midlePointBoxes->removeChildren(0, midlePointBoxes->getNumChildren());
    processMidlePoints();
    // Fewer than three points enclose no area; the shape then keeps its former contour.
    if (controlPoints.size() < 3)
        return;
    contour = interpolateContour();
    shape->setPoints(contour);
}

void PS_Component::processMidlePoints() {
    if (midlePoints.size() < 2)
        return;
    // The place is sought before anything is inserted, and from the start of the stroke, which
    // thinning never drops.
    createControlPointsfromMidlePoints(filterMidlePoints(midlePoints), findInsertIndex(midlePoints.front()));
    midlePoints.clear();
}

std::size_t PS_Component::findInsertIndex(const osg::Vec3f& start) const {
    // With no point or a single one there is no edge to choose, so the stroke goes to the front.
    if (controlPoints.size() < 2)
        return 0;
    const auto distance = [&](const auto& point) { return (point->getPosition() - start).length2(); };
    const std::size_t nearest = std::ranges::min_element(controlPoints, {}, distance) - controlPoints.begin();
    const osg::Vec3f& here = controlPoints[nearest]->getPosition();
    const osg::Vec3f& next = controlPoints[(nearest + 1) % controlPoints.size()]->getPosition();
    // The sign of the dot product tells whether the stroke starts on the side of the next point.
    // With the nearest point at (0, 0), the next at (4, 0) and a start at (1, 1) it is 4, so the
    // stroke goes in after the nearest. The last point has the first as its next, and the result
    // may then equal the size of the list, which appends.
    return (next - here) * (start - here) > 0 ? nearest + 1 : nearest;
}

void PS_Component::createControlPointsfromMidlePoints(const std::vector<osg::Vec3f>& stroke, std::size_t index) {
    // A short stroke can thin down to one point, which has no direction to lay a ribbon across.
    if (stroke.size() < 2) {
        printError("PS_Component::createControlPointsfromMidlePoints",
                   "Special case - only " + std::to_string(stroke.size()) + " midle points. Not implemented, yet.");
        return;
    }
    if (index + 1 < controlPoints.size())
        controlPoints[index]->interpolationType = controlPoints[index + 1]->interpolationType = INTERPOLATION_SOFT;

    // Each pair goes into the middle of the one before, so the outline runs out on the left and back on the right.
    const std::size_t last = stroke.size() - 1;
    for (std::size_t k = 0; k <= last; ++k) {
        // The direction runs from the point before to the point after; at either end the point
        // itself stands in for the missing neighbour.
        const osg::Vec3f left = toLeftEdge(stroke[std::min(k + 1, last)] - stroke[k > 0 ? k - 1 : 0]);
        // The far end of the ribbon gets corners, while its beginning stays soft.
        const InterpolationType type = k == last ? INTERPOLATION_HARD : INTERPOLATION_SOFT;
        // For a stroke of three points at index 0 the list grows from L0 R0 to L0 L1 R1 R0 and
        // then to L0 L1 L2 R2 R1 R0.
        insertControlPoint(index + k, stroke[k] + left, type);
        insertControlPoint(index + k + 1, stroke[k] - left, type);
    }
}

osg::ref_ptr<osg::Vec3Array> PS_Component::interpolateContour() const {
    const osg::ref_ptr points = new osg::Vec3Array;
    std::vector<unsigned> corners;
    // Ribbons run clockwise, so their repeats must follow clockwise for the contour not to cross itself.
    for (int k = 0; k < (centralPart ? symmetryOrder : 1); ++k) {
        const osg::Quat turn = partOfTurn(k, symmetryOrder, -osg::Z_AXIS);
        for (const auto& point : controlPoints) {
            // Noted before the point is added, when the count is still the index it will get. Each
            // repeat notes its own corners: with six control points, the first point of the second
            // repeat has index 6.
            if (point->interpolationType == INTERPOLATION_HARD)
                corners.push_back(points->getNumElements());
            points->push_back(turn * point->getPosition());
        }
    }
    // Without a central part the two ends of the list are corners too, whatever their own type.
    if (!centralPart)
        corners.insert(corners.end(), {0, points->getNumElements() - 1});

    const osg::ref_ptr interpolator = new loftmesh::CatmullRomInterpolator;
    interpolator->setHardInterpolatedIndexes(std::move(corners));
    return interpolator->interpolate(points, interpolationSteps, true);
}

void PS_Component::setHeight(double value) {
    height = value;
    shape->setThickness(height);
    for (const auto& point : controlPoints)
        point->setSlabHeight(height);
}

void PS_Component::setSymmetryOrder(int order) {
    if (order < 1)
        printError("PS_Component::setSymmetryOrder", "There have to be at least one part of component");
    // Raised to 1 beforehand, so that an order below 1 is reported by the message above and not a
    // second time by the clamp.
    symmetryOrder =
        clampReporting(std::max(order, 1), 1, maxSymmetryOrder, "PS_Component::setSymmetryOrder", "Symmetry order");

    symmetryCopies->removeChildren(0, symmetryCopies->getNumChildren());
    // Starts at 1 because `shape` itself is the first part: an order of 4 makes three copies. They
    // hold the same node, so a new contour or colour shows in all of them.
    for (int k = 1; !centralPart && k < symmetryOrder; ++k) {
        const osg::ref_ptr copy = new osg::MatrixTransform(osg::Matrix(partOfTurn(k, symmetryOrder, osg::Z_AXIS)));
        copy->addChild(shape);
        symmetryCopies->addChild(copy);
    }
    // With a central part the repeats lie in the contour itself, so a new order needs a new
    // contour.
    update();
}

void PS_Component::setCentralPart(bool value) {
    if (value == centralPart)
        return;
    centralPart = value;
    // The same order again, but it builds or drops the copies for the new mode and renews the
    // contour.
    setSymmetryOrder(symmetryOrder);
}

void PS_Component::setInterpolationSteps(int steps) {
    constexpr int mostSteps = 100;
    interpolationSteps =
        clampReporting(steps, 1, mostSteps, "PS_Component::setInterpolationSteps", "The number of steps");
    update();
}

void PS_Component::setColoringType(ColoringType type) {
    coloringType = type;
    shape->setColoringType(type);
}

void PS_Component::setControlPointsVisible(bool visible) {
    // Kept for points that are added later, which adoptControlPoint() creates with it.
    controlPointsVisible = visible;
    for (const auto& point : controlPoints)
        point->setVisible(visible);
}

osg::ref_ptr<korvexUtils::Menu> PS_Component::createMenu() const {
    const osg::ref_ptr menu = new korvexUtils::Menu("Component-submenu", "Component ...");
    menu->addSlider("Component-Height", "Height", 0.1, 1, height, false, MenuColour::ordinary);
    menu->addSlider("Component-Symmetry", "Symmetry", 1, 9, symmetryOrder, true, MenuColour::ordinary);
    menu->addItem("Component-withCentralPart", "Central Part ON/OFF", MenuColour::ordinary);

    korvexUtils::Menu& coloring = menu->addMenu("Component-Coloring-submenu", "Colors ...");
    coloring.addItem("ComponentColors-Single", "Single color", MenuColour::ordinary);
    coloring.addItem("ComponentColors-FromMidle", "Gradient", MenuColour::ordinary);
    addSpacer(coloring);
    // A colour that the user has not given is shown as the default one, so the list may be shorter
    // than the entries need.
    const auto addColorItem = [&, colors = getColors()](const char* caption, std::size_t index) {
        coloring.addItem("ComponentColors-first", caption,
                         index < colors->size() ? (*colors)[index] : defaultShapeColor);
    };
    if (coloringType == ColoringType::Single) {
        addColorItem("Color", 0);
    } else {
        addColorItem("Inner Color", 0);
        addColorItem("Outer Color", 1);
    }
    return menu;
}

} // namespace APQUENVARA
