/*
 * Turns the byte stream of a VRPN server into messages, and messages into reports. `append`
 * buffers bytes and `next` cuts them up: first the cookie, then messages of a header and a
 * payload. Descriptions fill two tables that map ids to device names and message types, and later
 * messages are looked up there; those with an undescribed sender or an unknown type are skipped.
 * The `decode` overloads then read the payload. Sizes and counts are checked before use, and a bad
 * one throws ProtocolError.
 */
#include "Decoder.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace vrpn {
namespace {

constexpr std::array<std::uint8_t, 24> cookie{"vrpn: ver. 07.38  0"};
// Covers the text up to and including "07.", so servers of any minor version are accepted.
constexpr std::size_t cookieUpToMinorVersion = 14;

constexpr std::size_t headerSize = 24;
constexpr std::size_t timeStampSize = 8;
constexpr std::size_t alignment = 8;
constexpr std::size_t maxMessageSize = 64000;
constexpr std::int32_t maxId = 1999;
constexpr std::size_t maxChannels = 128;
constexpr std::size_t maxButtons = 256;

constexpr std::int32_t senderDescription = -1;
constexpr std::int32_t typeDescription = -2;
constexpr std::size_t maxNameLength = 95;

constexpr std::pair<std::string_view, MessageType> typeNames[] = {
    {"vrpn_Tracker Pos_Quat", MessageType::Pose},
    {"vrpn_Analog Channel", MessageType::Channels},
    {"vrpn_Button Change", MessageType::ButtonChange},
    {"vrpn_Button States", MessageType::ButtonStates},
};

/// Takes big-endian values from the front of some bytes, and never from beyond their end.
class Reader {
public:
    explicit Reader(Bytes bytes) : rest(bytes) {}

    Bytes take(std::size_t count) {
        if (count > rest.size())
            throw ProtocolError("A message is shorter than its contents");
        // Hands out the front of the old span while `rest` moves on past it; nothing is copied.
        return std::exchange(rest, rest.subspan(count)).first(count);
    }
    std::uint32_t u32() { return static_cast<std::uint32_t>(number(sizeof(std::uint32_t))); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    double f64() { return std::bit_cast<double>(number(sizeof(double))); }

    void fill(std::span<double> values) {
        for (double& value : values)
            value = f64();
    }

private:
    std::uint64_t number(std::size_t size) {
        std::uint64_t value = 0;
        // The first byte ends up highest: 01 02 gives 1 * 256 + 2 = 258.
        for (const std::uint8_t byte : take(size))
            value = value << 8 | byte;
        return value;
    }

    Bytes rest;
};

/// A double, since that is how the number of analog channels travels.
std::size_t checkedCount(double count, std::size_t limit) {
    // Negated so that NaN is refused as well; casting it to an integer would be undefined.
    if (!(count >= 0 && count <= static_cast<double>(limit)))
        throw ProtocolError("A count is out of range");
    return static_cast<std::size_t>(count);
}

std::string readName(Bytes payload) {
    Reader reader(payload);
    // The sent length may include a closing zero, hence the one extra. The name ends at the first
    // zero, or at the end of the bytes if there is none.
    const Bytes name = reader.take(checkedCount(reader.u32(), maxNameLength + 1));
    return {name.begin(), std::ranges::find(name, 0)};
}

MessageType typeNamed(std::string_view name) {
    for (const auto& [known, type] : typeNames)
        if (known == name)
            return type;
    // `Other` is also the value of an empty slot in the table, so messages of an unknown type are
    // skipped just like those of an undescribed one.
    return MessageType::Other;
}

template <class Entry>
void describe(std::vector<Entry>& table, std::int32_t id, Entry entry) {
    // Checked before the table grows, which keeps it to at most 2000 entries whatever id is sent.
    // Describing an id again replaces its entry.
    if (id < 0 || id > maxId)
        throw ProtocolError("An id is out of range");
    if (id >= std::ssize(table))
        table.resize(id + 1);
    table[id] = std::move(entry);
}

template <class Entry>
bool isDescribed(const std::vector<Entry>& table, std::int32_t id) {
    return id >= 0 && id < std::ssize(table) && table[id] != Entry{};
}

} // namespace

Bytes clientCookie() {
    return cookie;
}

void Decoder::append(Bytes bytes) {
    // Consumed bytes are dropped here and not in `next`, because the payload of the message
    // returned last still points at them.
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(std::exchange(consumed, 0)));
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

std::optional<Message> Decoder::next() {
    if (!cookieSeen && !passCookie())
        return std::nullopt;
    while (unread().size() >= headerSize) {
        const std::size_t length = Reader(unread()).u32();
        if (length < headerSize || length > maxMessageSize)
            throw ProtocolError("A message's length is out of range");
        // The length leaves out the padding that follows the message: one of 61 bytes takes up 64.
        // The message is not touched until its padding has arrived too.
        const std::size_t padded = (length + alignment - 1) / alignment * alignment;
        if (unread().size() < padded)
            break;
        const Bytes whole = unread().first(length);
        // Moved on before the message is interpreted, so that descriptions and skipped messages
        // are consumed as well.
        consumed += padded;
        if (const auto message = interpret(whole))
            return message;
    }
    return std::nullopt;
}

// Waits for the whole cookie but compares just its front. Nothing has been consumed before it, so
// `consumed` can simply be set.
bool Decoder::passCookie() {
    if (buffer.size() < cookie.size())
        return false;
    if (!std::equal(cookie.begin(), cookie.begin() + cookieUpToMinorVersion, buffer.begin()))
        throw ProtocolError("Not a VRPN server of version 7");
    consumed = cookie.size();
    cookieSeen = true;
    return true;
}

std::optional<Message> Decoder::interpret(Bytes whole) {
    // Skips the length, which `next` has used, and the time stamp, which is not passed on.
    Reader header(whole.subspan(sizeof(std::uint32_t) + timeStampSize));
    const std::int32_t sender = header.i32();
    const std::int32_t type = header.i32();
    const Bytes payload = whole.subspan(headerSize);

    if (type == senderDescription)
        describe(senders, sender, readName(payload));
    else if (type == typeDescription) // The id being named stands in the sender's field here too.
        describe(types, sender, typeNamed(readName(payload)));
    else if (isDescribed(senders, sender) && isDescribed(types, type))
        return Message{senders[sender], types[type], payload};
    return std::nullopt;
}

bool decode(const Message& message, TrackerReport& report) {
    if (message.type != MessageType::Pose)
        return false;
    constexpr std::size_t fillerSize = 4;
    Reader reader(message.payload);
    report.sensor = reader.i32();
    // The sensor and the filler take 8 bytes and the seven doubles 56, so a payload of less than
    // 64 bytes throws. The report may then be partly filled.
    reader.take(fillerSize);
    reader.fill(report.position);
    reader.fill(report.quaternion);
    return true;
}

bool decode(const Message& message, AnalogReport& report) {
    if (message.type != MessageType::Channels)
        return false;
    Reader reader(message.payload);
    // The count is limited before the resize, so a bad one cannot ask for a huge allocation. Two
    // channels need 8 + 16 = 24 bytes of payload.
    report.channels.resize(checkedCount(reader.f64(), maxChannels));
    reader.fill(report.channels);
    return true;
}

bool decode(const Message& message, ButtonReport& report) {
    Reader reader(message.payload);
    // A snapshot repeats what is known whenever any client connects, so it is checked but is no change.
    if (message.type == MessageType::ButtonStates)
        reader.take(checkedCount(reader.i32(), maxButtons) * sizeof(std::int32_t));
    if (message.type != MessageType::ButtonChange)
        return false;
    report.button = reader.i32();
    report.state = reader.i32();
    return true;
}

} // namespace vrpn
