#pragma once

#include <korvex/BaseClass.h>

#include <functional>

/// Pins are members of the object that they belong to, and need no registration:
///
///     korvex::OutputPin<korvex::MessageString> key{*this, "Key"};
///     korvex::InputPin<korvex::MessageBool> trigger{*this, "Trigger", &Game::onMessageTrigger};
///
/// A handler is a member function of the owner or any callable, and takes the message by constant reference.
namespace korvex {

class PinBase {
public:
    PinBase(const PinBase&) = delete;
    PinBase& operator=(const PinBase&) = delete;

    const std::string& getName() const { return name; }
    std::string getAddress() const { return owner.getPinAddress(name); }

protected:
    PinBase(BaseClass& pinOwner, std::string pinName) : owner(pinOwner), name(std::move(pinName)) {}
    ~PinBase() = default;

    /// Says, the first time only, that a message of the wrong type was dropped.
    void reportWrongType(const KorvexMessage& received, const KorvexMessage& expected);

    BaseClass& owner;

private:
    std::string name;
    bool wrongTypeReported = false;
};

class InputPinBase : public PinBase {
public:
    /// Whether the message is of the pin's type.
    bool accepts(const KorvexMessage& message) const { return message.index() == expected.index(); }
    /// Hands the message to the handler, and gives the reply of a request pin.
    std::optional<KorvexMessage> receive(const KorvexMessage& message);

protected:
    using Receiver = std::function<std::optional<KorvexMessage>(const KorvexMessage&)>;

    InputPinBase(BaseClass& pinOwner, std::string pinName, KorvexMessage sample, Receiver handler);
    ~InputPinBase();

    template <class Owner, class Handler, class Message>
    static decltype(auto) call(Owner& object, const Handler& handler, const Message& message) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return (object.*handler)(message);
        else
            return handler(message);
    }

private:
    KorvexMessage expected;
    Receiver receiver;
};

template <class Message>
class InputPin : public InputPinBase {
public:
    template <class Owner, class Handler>
    InputPin(Owner& object, std::string pinName, Handler handler)
        : InputPinBase(object, std::move(pinName), Message{}, [&object, handler](const KorvexMessage& message) {
              call(object, handler, std::get<Message>(message));
              return std::nullopt;
          }) {}
};

/// Its handler returns the reply; or a std::optional of it, where nothing leaves the request to the next receiver.
template <class Request, class Reply>
class RequestInputPin : public InputPinBase {
public:
    template <class Owner, class Handler>
    RequestInputPin(Owner& object, std::string pinName, Handler handler)
        : InputPinBase(object, std::move(pinName), Request{}, [&object, handler](const KorvexMessage& message) {
              const std::optional<Reply> reply = call(object, handler, std::get<Request>(message));
              return std::optional<KorvexMessage>(reply);
          }) {}
};

class OutputPinBase : public PinBase {
protected:
    using PinBase::PinBase;

    /// Delivers at once, through the world's dispatcher. Without a world or an address the message goes nowhere.
    std::optional<KorvexMessage> dispatch(const KorvexMessage& message) const;
};

template <class Message>
class OutputPin : public OutputPinBase {
public:
    OutputPin(BaseClass& pinOwner, std::string pinName) : OutputPinBase(pinOwner, std::move(pinName)) {}

    void send(Message message) const { dispatch(std::move(message)); }
};

template <class Request, class Reply>
class RequestOutputPin : public OutputPinBase {
public:
    RequestOutputPin(BaseClass& pinOwner, std::string pinName) : OutputPinBase(pinOwner, std::move(pinName)) {}

    /// Nothing when nobody answered.
    std::optional<Reply> request(Request message) {
        const std::optional<KorvexMessage> reply = dispatch(std::move(message));
        if (!reply)
            return std::nullopt;
        if (const Reply* typed = std::get_if<Reply>(&*reply))
            return *typed;
        reportWrongType(*reply, Reply{});
        return std::nullopt;
    }
};

} // namespace korvex
