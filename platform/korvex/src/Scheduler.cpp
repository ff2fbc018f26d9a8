/*
 * Updates its entities once per pass in the order they were added. Removal only blanks a slot,
 * which keeps the indices of a running pass valid; the next pass drops the blanks. Entities are
 * not owned, so one must be removed before it is destroyed.
 */
#include <korvex/BaseClass.h>
#include <korvex/Scheduler.h>

#include <algorithm>

namespace korvex {

void Scheduler::addEntity(BaseClass* entity) {
    if (!contains(entity))
        entities.push_back(entity);
}

void Scheduler::removeEntity(const BaseClass* entity) {
    if (const auto found = std::ranges::find(entities, entity); found != entities.end())
        *found = nullptr;
}

bool Scheduler::contains(const BaseClass* entity) const {
    return std::ranges::find(entities, entity) != entities.end();
}

std::size_t Scheduler::size() const {
    return entities.size() - static_cast<std::size_t>(std::ranges::count(entities, nullptr));
}

void Scheduler::runPass() {
    std::erase(entities, nullptr);
    // By index, because an update may add entries.
    const std::size_t count = entities.size();
    // An entity added during the pass waits for the next one.
    for (std::size_t index = 0; index < count; ++index)
        if (BaseClass* entity = entities[index])
            entity->update();
}

} // namespace korvex
