/*
 * Ties pins to their owner and to the event dispatcher. An output pin reports its message under
 * its address; the dispatcher finds the input pin by name in its owner's map, and that pin calls
 * its handler if the type fits.
 */
#include <korvex/Logger.h>
#include <korvex/Pins.h>
#include <korvex/World.h>

#include <utility>

namespace korvex {

void PinBase::reportWrongType(const KorvexMessage& received, const KorvexMessage& expected) {
    // The flag keeps a stream of wrong messages from flooding the log.
    if (!std::exchange(wrongTypeReported, true))
        logger.errorLog("The pin %s takes the type %s; messages of the type %s are dropped.", getAddress().c_str(),
                        typeName(expected).data(), typeName(received).data());
}

InputPinBase::InputPinBase(BaseClass& pinOwner, std::string pinName, KorvexMessage sample, Receiver handler)
    : PinBase(pinOwner, std::move(pinName)), expected(std::move(sample)), receiver(std::move(handler)) {
    owner.inputPins[getName()] = this;
}

InputPinBase::~InputPinBase() {
    // If a later pin took over the name, the entry is that pin's and has to stay.
    if (owner.findInputPin(getName()) == this)
        owner.inputPins.erase(getName());
}

std::optional<KorvexMessage> InputPinBase::receive(const KorvexMessage& message) {
    if (accepts(message))
        return receiver(message);
    reportWrongType(message, expected);
    return std::nullopt;
}

std::optional<KorvexMessage> OutputPinBase::dispatch(const KorvexMessage& message) const {
    World* current = World::instance();
    if (!current || owner.getSenderString().empty())
        return std::nullopt;
    return current->getEventDispatcherPtr()->reportEvent(getAddress(), message);
}

} // namespace korvex
