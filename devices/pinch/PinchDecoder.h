#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace korvexDP_base {

/// What the pinch glove's box sent between a header and the trailer.
struct PinchPacket {
    enum class Kind : std::uint8_t { Contacts = 0x80, StampedContacts = 0x81, Reply = 0x82 };
    Kind kind;
    std::string data;
};

/// Finds the packets in the bytes from the box. Noise and broken packets are dropped.
class PinchFramer {
public:
    /// Far more than the longest reply.
    static constexpr std::size_t longestPacket = 256;

    /// Gives the packet that this byte completes.
    std::optional<PinchPacket> take(std::uint8_t byte);

private:
    std::optional<PinchPacket> unfinished;
};

/// Which fingertips touch one another.
class PinchContacts {
public:
    /// Takes the contacts of a packet as the current ones, and gives the names of those that began ("LT.RI.") and
    /// ended ("LT.RI.rel"). A reply has none and so ends them all; a damaged packet changes nothing.
    std::vector<std::string> take(const PinchPacket& packet);

private:
    /// The fingers of each hand that take part, one bit each. A hand with none has all bits set and so sorts last.
    struct Contact {
        std::uint8_t left, right;
        auto operator<=>(const Contact&) const = default;
    };

    static std::optional<std::set<Contact>> contactsOf(const PinchPacket& packet);

    std::set<Contact> held;
};

} // namespace korvexDP_base
