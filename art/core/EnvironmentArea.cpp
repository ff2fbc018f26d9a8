#include "core/Diagnostics.h"
#include "core/QVEnvironment.h"

#include <gui/Items.h>
#include <korvex/World.h>

#include <osg/PolygonMode>
#include <osg/PolygonOffset>
#include <osgFX/Scribe>

namespace APQUENVARA {

namespace {

/// A step this large can only come from a long pause, and is left out.
constexpr double largestRotationStep = 10.0;

const osg::Vec4f wireColour(0.08F, 0.09F, 0.12F, 1.0F);

/// The overlay only draws the art area a second time: nothing is pointed at or updated through it.
osg::ref_ptr<osg::Group> makeOverlay(osg::Node* artArea) {
    struct StopTraversal : osg::NodeCallback {
        void operator()(osg::Node*, osg::NodeVisitor*) override {}
    };
    const osg::ref_ptr<osgFX::Scribe> overlay = new osgFX::Scribe;
    overlay->setWireframeColor(wireColour);
    overlay->setNodeMask(korvex::NodeMask::drawn);
    overlay->setUpdateCallback(new StopTraversal);
    overlay->addChild(artArea);
    return overlay;
}

} // namespace

void QVEnvironment::resetQVArea() {
    setAutoRotation(false);
    area = {};
    area.applyTo(*artArea);
    grabStart = sensor1;
    for (Selection& selection : selections)
        dropSelection(selection);
}

void QVEnvironment::setAutoRotation(bool on) {
    autoRotation = on;
    if (iconObjectId == 0)
        return;
    const korvex::EnvironmentObject* object = korvex::world().getScenePtr()->getEnvironmentObject(iconObjectId);
    if (!object)
        printError("QVEnvironment::resetQVArea", "Icon EO not found!");
    else if (auto* icon = dynamic_cast<APGUI::Icon*>(object->getAbility("GUI", "Icon")))
        icon->setState(on ? APGUI::Icon::running : APGUI::Icon::atRest);
    else
        printError("QVEnvironment::resetQVArea", "Icon ability not found!");
}

void QVEnvironment::setGrabbing(bool on) {
    if (on == grabbing)
        return;
    grabbing = on;
    if (on) {
        grabStart = sensor1;
    } else {
        area.position = artArea->getPosition();
        area.rotation = artArea->getOrientation();
    }
}

void QVEnvironment::followSensor1() {
    if (!grabbing)
        return;
    const Pose pose = carried({area.position, area.rotation}, grabStart, sensor1);
    artArea->setPosition(pose.position);
    artArea->setRotation(pose.orientation);
}

void QVEnvironment::setScaleDirection(int direction) {
    scaleDirection = direction;
    if (direction != 0)
        return;
    area.scale = artArea->getScale();
    area.position = artArea->getPosition();
    // A grab under way goes on from here; from its own start it would move the area a second time.
    if (grabbing) {
        area.rotation = artArea->getOrientation();
        grabStart = sensor1;
    }
}

void QVEnvironment::scaleArea() {
    const auto scale = static_cast<float>(artArea->getScale().x() * (1 + scaleDirection * scaleStep));
    // Nothing could be drawn, pointed at or loaded again at a scale that has run out of a float's range.
    if (!std::isnormal(scale))
        return;
    artArea->setScale(scale, scale, scale);
    // The point under the hand stays where it is, whichever way the area grows and wherever it stands.
    const float growth = scale / area.scale.x() - 1;
    artArea->setPosition(area.position - (sensor1.position - area.position) * growth);
}

void QVEnvironment::rotateArea(double seconds) {
    const double angle = seconds * autoRotationSpeed;
    if (angle >= largestRotationStep)
        return;
    area.rotation *= osg::Quat(angle, osg::Y_AXIS);
    artArea->setPosition(area.position);
    artArea->setRotation(area.rotation);
}

void QVEnvironment::switchRenderingMethod() {
    osg::StateSet& state = *artArea->getOrCreateStateSet();
    osg::Group& root = *korvex::world().getScenePtr()->getRoot();
    const auto drawPolygonsAs = [&](osg::PolygonMode::Mode mode) {
        state.setAttributeAndModes(new osg::PolygonMode(osg::PolygonMode::FRONT_AND_BACK, mode));
    };
    switch (renderingMethod) {
    case RenderingMethod::Filled:
        renderingMethod = RenderingMethod::WireFrame;
        drawPolygonsAs(osg::PolygonMode::LINE);
        break;
    case RenderingMethod::WireFrame:
        renderingMethod = RenderingMethod::FilledWithOverlay;
        drawPolygonsAs(osg::PolygonMode::FILL);
        // The faces step back, or they would fight with the lines that lie in them.
        state.setAttribute(new osg::PolygonOffset(1, 1));
        state.setMode(GL_POLYGON_OFFSET_FILL, osg::StateAttribute::ON);
        wireframeOverlay = makeOverlay(artArea);
        root.addChild(wireframeOverlay);
        break;
    case RenderingMethod::FilledWithOverlay:
        renderingMethod = RenderingMethod::Filled;
        state.removeAttribute(osg::StateAttribute::POLYGONOFFSET);
        state.removeMode(GL_POLYGON_OFFSET_FILL);
        root.removeChild(wireframeOverlay);
        wireframeOverlay = nullptr;
        break;
    }
}

} // namespace APQUENVARA
