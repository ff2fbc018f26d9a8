/*
 * Starts and stops the PhysX simulation of the sculpture and picks the GUI layout that goes with
 * it. Starting stores the pose of each hoop in poaStates, refreshes the scene, ties hoops to hooks
 * and strings, and only then lets the physics run. Stopping puts the stored poses back.
 */
#include "core/Diagnostics.h"
#include "core/QVEnvironment.h"
#include "core/Utils.h"
#include "strings/Ctrl_StringSculptures.h"
#include "strings/HookList.h"
#include "strings/PhysXManager.h"

#include <korvex/Logger.h>

namespace APQUENVARA {

void Ctrl_StringSculptures::startSimulation() {
    PhysXManager& physx = PhysXManager::getInstance();
    if (!physx.hasScene()) {
        korvex::logger.print(korvex::Logger::Error, errorText("Ctrl_StringSculptures::startSimulation",
                                                              "There is no physics scene. Simulation not started."));
        return;
    }
    environment->setAutoRotation(false);
    // Overwrites the poses of an earlier run, so that a stop returns to the state just before this
    // start.
    for (auto& [hoop, pose] : poaStates)
        pose = {hoop->getPosition(), hoop->getOrientation()};
    updatePoAs();
    // Must precede createJoints, which reads the webs and string ends that are rebuilt here.
    updateScene();
    createJoints();
    physx.start();
    activateMode();
}

void Ctrl_StringSculptures::createJoints() {
    PhysXManager& physx = PhysXManager::getInstance();
    // A hook that tracks no hoop gets no joint.
    for (const osg::ref_ptr<HookObject>& hook : HookList::getInstance().getHooks()) {
        hook->follow();
        if (const Hoop* hoop = hook->getTrackedObject())
            physx.createSphericalJoint(*hoop, hook->getPosition());
    }
    // A web names its strings by position in the common list, so list and webs must stem from the
    // same updateScene.
    for (const Web& web : webs)
        physx.setStringJoints(*web.from, *web.to, getStrings().subspan(web.firstEnd, web.endCount));
}

void Ctrl_StringSculptures::stopSimulation() {
    // Without this test, a stop with no simulation running would throw the hoops back to the poses
    // of the last start.
    if (!PhysXManager::getInstance().isSimulating())
        return;
    for (const auto& [hoop, pose] : poaStates) {
        hoop->releaseActor();
        hoop->setPosition(pose.position);
        hoop->setRotation(pose.orientation);
    }
    // Has to come before activateMode, because getLayoutName asks the manager whether a simulation
    // is running.
    PhysXManager::getInstance().reset();
    updateScene();
    activateMode();
}

void Ctrl_StringSculptures::updatePoAs() {
    for (const osg::ref_ptr<PoA>& hoop : poas)
        hoop->update();
}

std::string Ctrl_StringSculptures::getLayoutName() const {
    return PhysXManager::getInstance().isSimulating() ? "SS - Simulation" : "SS - Advanced";
}

void Ctrl_StringSculptures::activateMode() const {
    // The audience may set the sculpture swinging from its own panel, and keeps that panel.
    if (isTurnedOn() && !environment->isAudienceMode())
        Utils::switchGUILayout(getLayoutName());
}

void Ctrl_StringSculptures::switchGUIVisibility() {
    Utils::toggleGUILayout(getLayoutName(), "Ctrl_StringSculptures::switchGUIVisibility");
}

} // namespace APQUENVARA
