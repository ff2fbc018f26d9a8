#pragma once

#include <vrpn/Remotes.h>

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace vrpn {

using Bytes = std::span<const std::uint8_t>;

/// The stream has no marks to find the next message by, so the only cure is a new connection.
struct ProtocolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class MessageType : std::uint8_t { Other, Pose, Channels, ButtonChange, ButtonStates };

/// A message of a device. Its views last until the decoder is next used.
struct Message {
    std::string_view sender;
    MessageType type;
    Bytes payload;
};

/// What a client sends first, and all that it ever has to send.
Bytes clientCookie();

/// Cuts all that a server sends on one connection, from its cookie on, into messages.
class Decoder {
public:
    /// Memory stays bounded as long as `next` is called until it has nothing before more is appended.
    void append(Bytes bytes);

    /// The next whole message of a known type from a described sender. Throws ProtocolError.
    std::optional<Message> next();

private:
    Bytes unread() const { return Bytes(buffer).subspan(consumed); }
    bool passCookie();
    std::optional<Message> interpret(Bytes whole);

    std::vector<std::uint8_t> buffer;
    std::size_t consumed = 0;
    bool cookieSeen = false;
    std::vector<std::string> senders; ///< By id; empty where none is described.
    std::vector<MessageType> types;   ///< By id.
};

/// False when the message holds no report of that kind. Throw ProtocolError.
bool decode(const Message& message, TrackerReport& report);
bool decode(const Message& message, AnalogReport& report);
bool decode(const Message& message, ButtonReport& report);

} // namespace vrpn
