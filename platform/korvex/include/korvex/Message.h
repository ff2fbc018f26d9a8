#pragma once

#include <korvex/Timer.h>

#include <osg/Quat>
#include <osg/Vec2f>
#include <osg/Vec3f>
#include <osg/Vec4f>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace korvex {

/// Names an EnvironmentObject; 0 names none.
using ObjectID = unsigned long;

/// A message that carries one value. Messages are plain values themselves: `pin.send({true})`.
template <class Value>
struct ValueMessage {
    Value value{};

    const Value& getValue() const { return value; }
    bool operator==(const ValueMessage&) const = default;
};

using MessageBool = ValueMessage<bool>;
using MessageInt = ValueMessage<int>;
using MessageString = ValueMessage<std::string>;
using MessageVec2 = ValueMessage<osg::Vec2f>;
using MessageVec3 = ValueMessage<osg::Vec3f>;
using MessageVec4 = ValueMessage<osg::Vec4f>;
using MessageQuat = ValueMessage<osg::Quat>;
using MessageObjectID = ValueMessage<ObjectID>;

/// The pose of a numbered sensor, in world coordinates.
struct MessageSensorTransformation {
    int sensor = 0;
    osg::Vec3f position;
    osg::Quat orientation;
    Tick tick = 0; ///< When the pose was sampled; 0 if the sender does not know.

    bool operator==(const MessageSensorTransformation&) const = default;
};

using KorvexMessage = std::variant<MessageBool, MessageInt, MessageString, MessageVec2, MessageVec3, MessageVec4,
                                   MessageQuat, MessageObjectID, MessageSensorTransformation>;

/// The word for the message's type: "bool", "int", "string", "vec2", "vec3", "vec4", "quat", "id" or "sensor".
std::string_view typeName(const KorvexMessage& message);

/// The message's value as text; a sensor transformation reads sensor, position, orientation.
std::string valueText(const KorvexMessage& message);

/// Reads a type's word and a value, as in "vec3 1 2.5 -3". A string is all that follows the blank.
std::optional<KorvexMessage> parseMessage(std::string_view text);

} // namespace korvex
