#pragma once

#include <osg/Node>
#include <osg/Plane>

namespace APGUI {
class GUI_Controller;
}

namespace APQUENVARA::Utils {

/// Whether x lies from a to b, ends included. When a > b the interval wraps around, as on a closed loop.
bool isBetween(double x, double a, double b);

/// Where the viewer's line of sight through `point` (world coordinates) meets `plane`. The plane and the result are in
/// the coordinates of `node`, and the result's z is 0. The origin when the line does not reach the plane.
osg::Vec3f projectOnPlane(const osg::Vec3f& point, const osg::Plane& plane, const osg::Node* node);

/// Null when the scene has no GUI.
APGUI::GUI_Controller* findGUIController();
/// The same, but says so when there is none: in two bare lines, or in two lines headed by `method` ("Class::method").
APGUI::GUI_Controller* requireGUIController(const std::string& method = {});

/// Does nothing when the scene has no GUI.
void switchGUILayout(const std::string& name);
/// Shows the layout `name` if the layout "Empty" is shown, else "Empty". `method` is as for requireGUIController.
void toggleGUILayout(const std::string& name, const std::string& method = {});

} // namespace APQUENVARA::Utils
