/*
 * Ties together the parts of the one world that may exist at a time. A frame updates the devices,
 * then the scheduled entities, then the scene graph, the last under the time stamp taken at the
 * start. Abilities are listed in the order they were added and destroyed in reverse.
 */
#include "TakeOver.h"

#include <korvex/Logger.h>
#include <korvex/World.h>

#include <osgUtil/UpdateVisitor>

#include <algorithm>

namespace korvex {

namespace {

World* current = nullptr;

} // namespace

World::World() {
    if (current)
        throw std::logic_error("only one world can exist at a time");
    current = this;
    logger.setAllowedOutput(Logger::userMask);
}

World::~World() {
    devices.closeAll();
    destroyAbilities([](const Ability&) { return true; });
    scene.getRoot()->removeChildren(0, scene.getRoot()->getNumChildren());
    // Cleared last, so that destructors run by the steps above can still call instance().
    current = nullptr;
}

World* World::instance() {
    return current;
}

Ability* World::createAbility(const std::string& plugin, const std::string& name, EnvironmentObject* owner) {
    std::unique_ptr<Ability> ability;
    try {
        ability = plugins.getAbilityInstance(plugin, name);
    } catch (const std::runtime_error& error) {
        logger.errorLog("No ability %s: %s", name.c_str(), error.what());
    }
    return addAbility(std::move(ability), owner);
}

// Passes null through, which is how createAbility reports a failure it has logged. The owner is
// attached before the ability can be found in the list.
Ability* World::addAbility(std::unique_ptr<Ability> ability, EnvironmentObject* owner) {
    if (!ability)
        return nullptr;
    ability->attachTo(owner);
    return abilities.emplace_back(takeOver(std::move(ability))).get();
}

void World::frame() {
    const double seconds = Timer::delta_s(startTick, Timer::instance()->tick());
    frameStamp->setFrameNumber(frameStamp->getFrameNumber() + 1);
    frameStamp->setReferenceTime(seconds);
    frameStamp->setSimulationTime(seconds);

    devices.update();
    scheduler.runPass();

    osgUtil::UpdateVisitor visitor;
    visitor.setFrameStamp(frameStamp.get());
    visitor.setTraversalNumber(frameStamp->getFrameNumber());
    scene.getRoot()->accept(visitor);
}

void World::stop(int status) {
    // The first status wins: stop(3) followed by stop(0) leaves 3.
    exitStatus = exitStatus.value_or(status);
}

Ability* World::findAbility(std::string_view qualifiedName) const {
    // The first "::" splits, so a::b::c means the ability b::c of the plug-in a.
    const std::size_t mark = qualifiedName.find("::");
    if (mark == qualifiedName.npos)
        return nullptr;
    for (const auto& ability : abilities)
        if (ability->getPluginName() == qualifiedName.substr(0, mark) &&
            ability->getAbilityName() == qualifiedName.substr(mark + 2))
            return ability.get();
    return nullptr;
}

void World::destroyAbilities(const std::function<bool(const Ability&)>& doomed) {
    // A destructor may look abilities up or destroy more of them, so each leaves the list first and the search
    // restarts.
    for (;;) {
        const auto last = std::find_if(abilities.rbegin(), abilities.rend(), [&](auto& each) { return doomed(*each); });
        if (last == abilities.rend())
            return;
        const std::shared_ptr<Ability> ability = std::move(*last);
        // A reverse iterator's base lies one past its element, hence the step: for the last of
        // three abilities, next(last).base() points at the third. The ability itself dies at the
        // end of this round, when the local pointer goes.
        abilities.erase(std::next(last).base());
    }
}

} // namespace korvex
