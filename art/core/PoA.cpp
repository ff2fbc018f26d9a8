/*
 * Ties a piece of art to its surroundings: its state decides whether the scheduler updates it, its
 * hand positions come from the environment, and its destructor takes it off the GUI.
 */
#include "core/PoA.h"

#include "core/QVEnvironment.h"
#include "core/Utils.h"

#include <gui/Controller.h>
#include <korvex/World.h>

namespace APQUENVARA {

PoA::PoA() : environment(QVEnvironment::instance) {}

PoA::~PoA() {
    if (APGUI::GUI_Controller* gui = Utils::findGUIController())
        gui->unregisterPointableGuiItem(getID());
}

void PoA::setState(int newState) {
    state = newState;
    korvex::World* world = korvex::World::instance();
    if (!world)
        return;
    // The state is already stored by now, so it holds even without a world; only the scheduling is
    // skipped.
    if (state == Idle || state == MarkedForRemoval)
        world->getSchedulerPtr()->removeEntity(this);
    else
        world->getSchedulerPtr()->addEntity(this);
}

osg::Vec3f PoA::getSensor1Position() const {
    // Without an environment the getters answer with the origin and with no rotation.
    return environment ? environment->getSensor1().position : osg::Vec3f();
}

osg::Quat PoA::getSensor1Orientation() const {
    return environment ? environment->getSensor1().orientation : osg::Quat();
}

osg::Vec3f PoA::getSensor0LocalPosition() const {
    return environment ? environment->getSensor0Local().position : osg::Vec3f();
}

osg::Quat PoA::getSensor0LocalOrientation() const {
    return environment ? environment->getSensor0Local().orientation : osg::Quat();
}

PoA* PoA::nearestAbove(osg::Node* node) {
    // Starts at the node itself and climbs through first parents only, so a node with several
    // parents is followed along one path.
    for (; node; node = node->getNumParents() > 0 ? node->getParent(0) : nullptr)
        if (auto* piece = dynamic_cast<PoA*>(node))
            return piece;
    return nullptr;
}

} // namespace APQUENVARA
