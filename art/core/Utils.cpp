/*
 * Answers small questions of geometry and finds the GUI controller for the tools. The GUI
 * functions all go through findGUIController, and differ in what happens without a GUI:
 * switchGUILayout stays silent, while toggleGUILayout goes through requireGUIController and so
 * prints error lines.
 */
#include "core/Utils.h"

#include "core/Diagnostics.h"

#include <gui/Controller.h>
#include <korvex/Finite.h>
#include <korvex/World.h>

namespace APQUENVARA::Utils {

namespace {

/// How far behind the hand a plane may lie and still be found.
constexpr double reachBeyondPoint = 100.0;

} // namespace

bool isBetween(double x, double a, double b) {
    // With a = 0.9 and b = 0.1 the interval runs over the seam: 0.95 and 0.05 are inside, 0.5 is
    // not.
    if (a > b)
        return x >= a || x <= b;
    return a <= x && x <= b;
}

osg::Vec3f projectOnPlane(const osg::Vec3f& point, const osg::Plane& plane, const osg::Node* node) {
    if (!node || node->getNumParents() == 0) {
        printError("Utils::projectOnPlane", "No transform node parents...");
        return {};
    }
    const osg::NodePath path = node->getParentalNodePaths().front();
    const osg::Matrixd toLocal = osg::computeWorldToLocal(path);
    osg::Plane worldPlane = plane;
    // Takes the plane from the node's coordinates to the world's. The call wants the inverse of
    // that matrix, which is toLocal.
    worldPlane.transformProvidingInverse(toLocal);

    const osg::Vec3d eye = korvex::world().getActualAvatarView().getPosition();
    osg::Vec3d sight = osg::Vec3d(point) - eye;
    // normalize gives the old length, so a hand 2 units from the eye gives a reach of 102. It must
    // run before the next line, where a unit vector makes the distance a true length.
    const double reach = sight.normalize() + reachBeyondPoint;
    const double distance = -worldPlane.distance(eye) / worldPlane.dotProductNormal(sight);
    // The test is negated so that NaN, which comes from a sight line lying within the plane, is
    // refused too.
    if (!(distance >= 0 && distance <= reach))
        return {};
    const osg::Vec3f hit = (eye + sight * distance) * toLocal;
    return korvex::isFinite(hit) ? osg::Vec3f(hit.x(), hit.y(), 0) : osg::Vec3f();
}

APGUI::GUI_Controller* findGUIController() {
    const korvex::World* world = korvex::World::instance();
    return world ? world->getAbility<APGUI::GUI_Controller>("GUI::Controller") : nullptr;
}

APGUI::GUI_Controller* requireGUIController(const std::string& method) {
    APGUI::GUI_Controller* gui = findGUIController();
    if (!gui) {
        const std::string head = method.empty() ? "" : errorText(method, "");
        printErrorLine(head + "GUI Controller ability doesn't exist.");
        printErrorLine((method.empty() ? "  " : head) + "Wrong XML scene definition?");
    }
    return gui;
}

void switchGUILayout(const std::string& name) {
    if (APGUI::GUI_Controller* gui = findGUIController())
        gui->switchLayout(name);
}

void toggleGUILayout(const std::string& name, const std::string& method) {
    if (APGUI::GUI_Controller* gui = requireGUIController(method))
        gui->switchLayout(gui->getLayoutString() == "Empty" ? name : "Empty");
}

} // namespace APQUENVARA::Utils
