/*
 * Turns the byte stream from the glove's box into the names of contacts that began or ended.
 * PinchFramer gathers the data bytes between a header and the trailer, and PinchContacts turns the
 * finished packet into a set of contacts and compares it with the set held before. Both keep state
 * from call to call, so bytes and packets must be given in the order in which they came.
 */
#include "pinch/PinchDecoder.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace korvexDP_base {
namespace {

using Kind = PinchPacket::Kind;

// Data bytes leave the top bit clear, so a header or the trailer cannot be mistaken for data.
constexpr std::uint8_t largestDataByte = 0x7F;
constexpr std::uint8_t trailer = 0x8F;
constexpr std::size_t timeStampLength = 2;

// Five finger bits reach 0x1F at most, so this value never equals a real set of fingers.
constexpr std::uint8_t noFingers = 0xFF;
constexpr std::uint8_t allFingers = 0x1F;
constexpr std::pair<std::uint8_t, char> fingers[] = {{0x10, 'T'}, {0x08, 'I'}, {0x04, 'M'}, {0x02, 'R'}, {0x01, 'P'}};

bool isHeader(std::uint8_t byte) {
    return Kind{byte} >= Kind::Contacts && Kind{byte} <= Kind::Reply;
}

std::string fingerNames(char hand, std::uint8_t bits) {
    std::string names;
    // The order of the table is the order in the name: hand 'L' with bits 0x18 gives "LT.LI.". The
    // marker for no fingers has every bit set and must be ruled out first.
    for (const auto& [bit, finger] : fingers)
        if (bits != noFingers && (bits & bit))
            names += {hand, finger, '.'};
    return names;
}

} // namespace

std::optional<PinchPacket> PinchFramer::take(std::uint8_t byte) {
    if (byte == trailer)
        return std::exchange(unfinished, std::nullopt);
    // A header inside a packet drops what was gathered and starts anew.
    if (isHeader(byte))
        unfinished = PinchPacket{Kind{byte}, {}};
    else if (unfinished && byte <= largestDataByte && unfinished->data.size() < longestPacket)
        unfinished->data += static_cast<char>(byte);
    else
        unfinished.reset();
    return std::nullopt;
}

std::optional<std::set<PinchContacts::Contact>> PinchContacts::contactsOf(const PinchPacket& packet) {
    if (packet.kind == Kind::Reply)
        return std::set<Contact>();
    const std::size_t stamp = packet.kind == Kind::StampedContacts ? timeStampLength : 0;
    // After a lost byte the hands would be paired wrongly.
    if (packet.data.size() < stamp || packet.data.size() % 2 != 0)
        return std::nullopt;
    std::set<Contact> contacts;
    // The time stamp comes last: six bytes of a stamped packet are two pairs and the stamp.
    for (std::size_t at = 0; at + stamp < packet.data.size(); at += 2) {
        // The bits above the fingers say nothing of which fingers touch.
        const auto left = static_cast<std::uint8_t>(packet.data[at] & allFingers);
        const auto right = static_cast<std::uint8_t>(packet.data[at + 1] & allFingers);
        // A contact needs a finger; a pair with none is what is left of a damaged packet.
        if (!left && !right)
            return std::nullopt;
        contacts.insert({left ? left : noFingers, right ? right : noFingers});
    }
    return contacts;
}

std::vector<std::string> PinchContacts::take(const PinchPacket& packet) {
    auto current = contactsOf(packet);
    if (!current)
        return {};
    std::vector<Contact> changed;
    // Both sets are sorted alike, as this algorithm requires. Contacts in both sets drop out.
    std::ranges::set_symmetric_difference(held, *current, std::back_inserter(changed));
    // The new set must be in place before the names are made, since a changed contact missing from
    // it has ended.
    held = std::move(*current);

    std::vector<std::string> names;
    for (const Contact& contact : changed)
        names.push_back(fingerNames('L', contact.left) + fingerNames('R', contact.right) +
                        (held.contains(contact) ? "" : "rel"));
    return names;
}

} // namespace korvexDP_base
