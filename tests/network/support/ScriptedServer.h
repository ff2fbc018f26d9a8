#pragma once

#include <os/FileDescriptor.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// Runs `step` until `done`. Throws std::runtime_error when that takes far longer than even a busy machine needs.
void runUntil(const std::function<void()>& step, const std::function<bool()>& done);

/// Numbers in network byte order.
std::string wireInt(std::int32_t value);
std::string wireDoubles(const std::vector<double>& values);

/// Writes what a VRPN server sends on one connection. Each call gives the bytes of one message, after those that
/// describe the names that are new in it.
class VrpnScript {
public:
    static std::string cookie(std::string_view version = "07.38");
    static std::string header(std::int32_t length, std::int32_t sender, std::int32_t type);
    static std::string frame(std::int32_t sender, std::int32_t type, const std::string& payload);

    std::string message(const std::string& device, const std::string& type, const std::string& payload);
    std::string pose(const std::string& device, std::array<double, 3> position,
                     std::array<double, 4> quaternion = {0, 0, 0, 1});
    std::string analog(const std::string& device, const std::vector<double>& channels);
    std::string button(const std::string& device, int number, bool down);

private:
    std::vector<std::string> senders, types;
};

/// A server on loopback for one client at a time. It runs on the caller's thread, and does only what it is told.
class ScriptedServer {
public:
    static constexpr std::uint16_t anyPort = 0;
    static constexpr std::uint16_t standardPort = 3883;

    /// Waits for its turn while another test has the port.
    explicit ScriptedServer(std::uint16_t port = anyPort);

    std::uint16_t port() const { return number; }
    std::string address() const { return "localhost:" + std::to_string(number); }

    /// Runs `stepClient` until it has made a new connection and sent its cookie, which is returned.
    std::string accept(const std::function<void()>& stepClient);
    /// Accepts, answers with a cookie and begins a new script.
    void greet(const std::function<void()>& stepClient);
    void send(std::string_view bytes);
    void hangUp() { client.close(); }
    bool hasClientLeft() const { return client.waitUntilReadable({}); }

    VrpnScript script;

private:
    os::FileDescriptor listener, client;
    std::uint16_t number = 0;
};

} // namespace test
