#pragma once

#include <vector>

namespace korvex {

class BaseClass;

/// Calls `update` on its entries once a frame, in the order of their registration. It owns none of them.
///
/// Adding twice and removing an absent entry do nothing. Both may happen during a pass: a removed entry is not called
/// any more, an added one first in the next pass.
class Scheduler {
public:
    void addEntity(BaseClass* entity);
    void removeEntity(const BaseClass* entity);
    bool contains(const BaseClass* entity) const;
    std::size_t size() const;

    void runPass();

private:
    std::vector<BaseClass*> entities; ///< Null where one was removed since the last pass.
};

} // namespace korvex
