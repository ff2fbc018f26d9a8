#pragma once

#include <korvex/Message.h>
#include <korvex/StringMap.h>
#include <korvex/Xml.h>

namespace korvex {

class InputPinBase;

/// What abilities, devices and scene objects share: parameters, a turn in the frame, attributes and pins.
/// A destroyed object leaves the scheduler and the dispatcher by itself.
class BaseClass {
public:
    virtual ~BaseClass();
    BaseClass(const BaseClass&) = delete;
    BaseClass& operator=(const BaseClass&) = delete;

    /// Runs preInitialize, loadXMLParameters and postInitialize, and gives the result of the second.
    /// `parameters` may be null, and lives only as long as the call.
    virtual bool initialize(DOMNode* parameters);
    virtual void preInitialize() {}
    virtual bool loadXMLParameters(DOMNode* /*parameters*/) { return true; }
    virtual void postInitialize() {}
    /// An element of `document` that holds the object's parameters, or null.
    virtual DOMNode* saveXMLParameters(DOMDocument* /*document*/) { return nullptr; }

    /// Called once a frame: on a device always, on anything else while it is in the scheduler.
    virtual void update() {}

    /// The object's unique address. Empty until the world has taken the object in.
    const std::string& getSenderString() const { return senderString; }
    /// The address of one of its pins.
    std::string getPinAddress(std::string_view pinName) const;
    /// The input or request input pin of that name, or null.
    InputPinBase* findInputPin(std::string_view pinName) const;

    /// An attribute never set reads as 0, but "SELECTABLE" as 1.
    int getAttribute(std::string_view attribute) const;
    void setAttribute(std::string_view attribute, int value);

protected:
    BaseClass() = default;

    /// Fails, and changes nothing, when another object has that address.
    bool setSenderString(std::string address);

private:
    friend class InputPinBase;

    std::string senderString;
    StringMap<InputPinBase*> inputPins;
    StringMap<int> attributes;
};

} // namespace korvex
