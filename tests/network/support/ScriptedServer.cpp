/*
 * Plays the server's side of a VRPN connection on a loopback socket, and builds the bytes for it.
 * Poses, analog values and buttons go through VrpnScript::message, which puts a description in
 * front of the data for a name it has not yet met. The waiting is done by runUntil, which steps
 * the client on the same thread between checks; a plain blocking accept would leave the client no
 * chance to connect. accept or greet has to come before send, as they fill the client descriptor.
 */
#include "ScriptedServer.h"

#include "Process.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <bit>

namespace test {
namespace {

constexpr std::size_t cookieSize = 24;
constexpr std::size_t headerSize = 24;
constexpr std::size_t alignment = 8;
constexpr std::int32_t senderDescription = -1;
constexpr std::int32_t typeDescription = -2;

std::string bigEndian(std::uint64_t value, int size) {
    std::string bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

/// Adds the name's description to `bytes` when the name is new.
std::int32_t idOf(const std::string& name, std::vector<std::string>& known, std::int32_t kind, std::string& bytes) {
    // The id is the name's index. For a new name the search stops at the end of the list, so the
    // id equals the size, which is the index that push_back then gives it.
    const auto id = static_cast<std::int32_t>(std::ranges::find(known, name) - known.begin());
    if (id == std::ssize(known)) {
        known.push_back(name);
        // The announced length counts the closing zero byte: "ab" is sent as 3, then three bytes.
        bytes += VrpnScript::frame(id, kind, wireInt(static_cast<std::int32_t>(name.size()) + 1) + name + '\0');
    }
    return id;
}

void switchOn(const os::FileDescriptor& socket, int level, int option) {
    const int on = 1;
    ::setsockopt(socket.get(), level, option, &on, sizeof on);
}

} // namespace

void runUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    if (!eventually([&] { return step(), done(); }))
        throw std::runtime_error("What the test waited for did not happen");
}

std::string wireInt(std::int32_t value) {
    return bigEndian(static_cast<std::uint32_t>(value), sizeof value);
}

std::string wireDoubles(const std::vector<double>& values) {
    std::string bytes;
    for (const double value : values)
        bytes += bigEndian(std::bit_cast<std::uint64_t>(value), sizeof value);
    return bytes;
}

std::string VrpnScript::cookie(std::string_view version) {
    // With "07.38" the text has 19 characters, and resize adds zero bytes up to 24. A version of
    // more than 10 characters would lose its end.
    std::string text = "vrpn: ver. " + std::string(version) + "  0";
    text.resize(cookieSize);
    return text;
}

std::string VrpnScript::header(std::int32_t length, std::int32_t sender, std::int32_t type) {
    return wireInt(length) + wireInt(0) + wireInt(0) + wireInt(sender) + wireInt(type) + wireInt(0);
}

std::string VrpnScript::frame(std::int32_t sender, std::int32_t type, const std::string& payload) {
    // The length in the header leaves the padding out: a payload of 6 bytes is announced as 30 and
    // sent as 32. The outer remainder makes the padding 0 instead of 8 when the payload already
    // fits.
    const std::string padding((alignment - payload.size() % alignment) % alignment, '\xff');
    return header(static_cast<std::int32_t>(headerSize + payload.size()), sender, type) + payload + padding;
}

std::string VrpnScript::message(const std::string& device, const std::string& type, const std::string& payload) {
    std::string bytes;
    const std::int32_t senderId = idOf(device, senders, senderDescription, bytes);
    const std::int32_t typeId = idOf(type, types, typeDescription, bytes);
    return bytes + frame(senderId, typeId, payload);
}

std::string VrpnScript::pose(const std::string& device, std::array<double, 3> position,
                             std::array<double, 4> quaternion) {
    return message(device, "vrpn_Tracker Pos_Quat",
                   wireInt(0) + wireInt(0) + wireDoubles({position.begin(), position.end()}) +
                       wireDoubles({quaternion.begin(), quaternion.end()}));
}

std::string VrpnScript::analog(const std::string& device, const std::vector<double>& channels) {
    return message(device, "vrpn_Analog Channel",
                   wireDoubles({static_cast<double>(channels.size())}) + wireDoubles(channels));
}

std::string VrpnScript::button(const std::string& device, int number, bool down) {
    return message(device, "vrpn_Button Change", wireInt(number) + wireInt(down));
}

ScriptedServer::ScriptedServer(std::uint16_t port) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* const name = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    runUntil(
        [&] {
            // Each try starts with a new socket, because one that was bound before listen failed
            // cannot be bound again.
            listener = os::FileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
            switchOn(listener, SOL_SOCKET, SO_REUSEADDR);
        },
        [&] { return ::bind(listener.get(), name, size) == 0 && ::listen(listener.get(), SOMAXCONN) == 0; });
    ::getsockname(listener.get(), name, &size);
    // For port 0 the system picks a free port, which getsockname has just written into local.
    number = ntohs(local.sin_port);
}

std::string ScriptedServer::accept(const std::function<void()>& stepClient) {
    runUntil(stepClient, [&] { return listener.waitUntilReadable({}); });
    client = os::FileDescriptor(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
    switchOn(client, IPPROTO_TCP, TCP_NODELAY);
    runUntil(stepClient, [&] { return client.waitUntilReadable({}); });
    std::string cookie(2 * cookieSize, '\0');
    // A failed recv returns -1, which becomes an empty string here instead of a huge size.
    cookie.resize(std::max<ssize_t>(::recv(client.get(), cookie.data(), cookie.size(), 0), 0));
    return cookie;
}

void ScriptedServer::greet(const std::function<void()>& stepClient) {
    accept(stepClient);
    // Ids and descriptions belong to one connection, so a new client must be told each name again.
    script = {};
    send(VrpnScript::cookie());
}

void ScriptedServer::send(std::string_view bytes) {
    // MSG_NOSIGNAL turns the signal for a closed connection, which would end the test program,
    // into an error return.
    if (::send(client.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        throw std::system_error(os::lastError(), "The scripted server could not send");
}

} // namespace test
