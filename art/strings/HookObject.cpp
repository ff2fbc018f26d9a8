/*
 * Hangs the shared hook model on a transform that follows one point of a hoop. The constructor
 * sizes and places it, and from then on an update callback calls follow.
 */
#include "strings/HookObject.h"

#include "core/Diagnostics.h"
#include "strings/HookList.h"
#include "strings/PhysXManager.h"

namespace APQUENVARA {
namespace {

constexpr double sizePerDiameter = 5;

class HoopTrackerCallback : public osg::NodeCallback {
public:
    void operator()(osg::Node* node, osg::NodeVisitor* visitor) override {
        static_cast<HookObject*>(node)->follow();
        // Goes on to the nested callback, here the one for highlighting, and to the children;
        // without it both would be left out.
        traverse(node, visitor);
    }
};

} // namespace

HookObject::HookObject(Hoop& hoop, const osg::Vec3f& offset) : trackedObject(&hoop), offset(offset) {
    if (osg::Node* model = HookList::getInstance().getHookModel())
        addChild(model);
    else
        printError("HookObject::HookObject", "Could not find model for hook object!");

    // The size is set once and does not follow later changes of the diameter. A diameter of 0.2
    // gives a scale of 1.
    const auto size = static_cast<float>(sizePerDiameter * hoop.getDiameter());
    setScale(size, size, size);
    follow();
    addUpdateCallback(new HoopTrackerCallback);
    addUpdateCallback(highlightCallback);
}

void HookObject::follow() {
    // Once the hoop is gone, the hook stays where it last was.
    if (const Hoop* hoop = getTrackedObject()) {
        setPosition(offset * hoop->getMatrix());
        // The inverse cancels the art area's own rotation.
        setRotation(getQVAreaPose().rotation.inverse());
    }
}

void HookObject::createMenuStructure(korvexUtils::Menu& parent) {
    parent.addMenu("", "").addItem("delete", "Delete", MenuColour::ordinary);
}

void HookObject::GUIItemClicked(const std::string& id) {
    // Only marks the hook; the controller's update then removes it or, during a simulation, takes
    // the mark back.
    if (id == "delete")
        setState(MarkedForRemoval);
}

} // namespace APQUENVARA
