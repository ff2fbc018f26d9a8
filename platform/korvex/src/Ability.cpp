/*
 * Registers an ability under an address built from its owner's, appending .2, .3 and so on until
 * one is free.
 */
#include <korvex/EnvironmentObject.h>

namespace korvex {

void Ability::attachTo(EnvironmentObject* object) {
    owner = object;
    const std::string wanted = (owner ? owner->getSenderString() : "Wr") + "#Ab|" + pluginName + "::" + id;
    std::string address = wanted;
    for (int number = 2; !setSenderString(address); ++number)
        address = wanted + '.' + std::to_string(number);
}

} // namespace korvex
