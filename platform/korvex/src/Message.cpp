/*
 * Translates messages to and from text such as "int 5". One table, in the order of the variant's
 * alternatives, holds the name and the parser of each type; typeName indexes it and parseMessage
 * searches it by name.
 */
#include <korvex/Message.h>
#include <korvex/ValueText.h>

#include <array>

namespace korvex {

namespace {

template <class Value>
std::optional<KorvexMessage> parseValue(std::string_view text) {
    const std::optional<Value> value = fromText<Value>(text);
    return value ? std::optional<KorvexMessage>(ValueMessage<Value>{*value}) : std::nullopt;
}

std::optional<KorvexMessage> parseString(std::string_view text) {
    return MessageString{std::string(text)};
}

struct MessageType {
    std::string_view name;
    std::optional<KorvexMessage> (*parse)(std::string_view); ///< Null for a type that is never written by hand.
};

/// In the order of KorvexMessage's alternatives.
constexpr std::array<MessageType, std::variant_size_v<KorvexMessage>> messageTypes{{
    {"bool", parseValue<bool>},
    {"int", parseValue<int>},
    {"string", parseString},
    {"vec2", parseValue<osg::Vec2f>},
    {"vec3", parseValue<osg::Vec3f>},
    {"vec4", parseValue<osg::Vec4f>},
    {"quat", parseValue<osg::Quat>},
    {"id", parseValue<ObjectID>},
    {"sensor", nullptr},
}};

template <class Value>
std::string textOf(const ValueMessage<Value>& message) {
    return toText(message.value);
}

std::string textOf(const MessageSensorTransformation& message) {
    return toText(message.sensor) + ' ' + toText(message.position) + ' ' + toText(message.orientation);
}

} // namespace

std::string_view typeName(const KorvexMessage& message) {
    // A table row that is missing or out of place would give the wrong name here without a compile
    // error.
    return messageTypes[message.index()].name;
}

// Leaves the type name out; EventDispatcher compares this text with a connection's `when`.
std::string valueText(const KorvexMessage& message) {
    return std::visit([](const auto& typed) { return textOf(typed); }, message);
}

std::optional<KorvexMessage> parseMessage(std::string_view text) {
    // Takes the name off the front, so that "vec3 1 2 3" leaves the three numbers to the parser.
    const std::string_view name = takeWord(text);
    for (const MessageType& type : messageTypes)
        if (type.name == name && type.parse)
            return type.parse(text);
    return std::nullopt;
}

} // namespace korvex
