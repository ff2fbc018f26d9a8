/*
 * Gives objects an address in the event dispatcher, named pins and attributes. The dispatcher's
 * map holds plain pointers, so an object enters itself through setSenderString and has to leave
 * before it is gone. Without a World the address is merely stored, neither checked nor entered.
 */
#include <korvex/World.h>

namespace korvex {

BaseClass::~BaseClass() {
    if (World* current = World::instance())
        current->getSchedulerPtr()->removeEntity(this);
    setSenderString({});
}

bool BaseClass::initialize(DOMNode* parameters) {
    preInitialize();
    const bool loaded = loadXMLParameters(parameters);
    // Runs even when loading fails.
    postInitialize();
    return loaded;
}

std::string BaseClass::getPinAddress(std::string_view pinName) const {
    std::string address;
    address.reserve(senderString.size() + 1 + pinName.size());
    address.append(senderString).append(1, '#').append(pinName);
    return address;
}

InputPinBase* BaseClass::findInputPin(std::string_view pinName) const {
    const auto found = inputPins.find(pinName);
    return found == inputPins.end() ? nullptr : found->second;
}

int BaseClass::getAttribute(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    if (found != attributes.end())
        return found->second;
    return attribute == "SELECTABLE" ? 1 : 0;
}

void BaseClass::setAttribute(std::string_view attribute, int value) {
    attributes[std::string(attribute)] = value;
}

bool BaseClass::setSenderString(std::string address) {
    if (World* current = World::instance()) {
        EventDispatcher& dispatcher = *current->getEventDispatcherPtr();
        // If another object holds the address, nothing changes and this one keeps its old address.
        if (const BaseClass* holder = dispatcher.findObject(address); holder && holder != this)
            return false;
        // The entry may belong to another object if this address was set while there was no World.
        if (dispatcher.findObject(senderString) == this)
            dispatcher.objects.erase(senderString);
        if (!address.empty())
            dispatcher.objects.emplace(address, this);
    }
    senderString = std::move(address);
    return true;
}

} // namespace korvex
