#pragma once

#include "Decoder.h"

#include <os/TcpStream.h>

#include <chrono>
#include <functional>

namespace vrpn {

struct ServerAddress {
    std::string host;
    std::uint16_t port;

    /// Throws std::invalid_argument.
    static ServerAddress parse(const std::string& address);
    std::string text() const { return host + ':' + std::to_string(port); }
};

/// Keeps a stream to one server open, and turns what comes from it into messages.
class Link {
public:
    using Receiver = std::function<void(const Message&)>;

    explicit Link(ServerAddress server) : server(std::move(server)) {}

    /// Passes on the messages that have arrived. A ProtocolError from the receiver drops the stream.
    void receive(const Receiver& receiver);

private:
    // The pauses give a server real time to come up, so they do not follow a scene's clock.
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds shortestPause{20};
    static constexpr std::chrono::milliseconds longestPause{1000};

    struct Attempt {
        explicit Attempt(const ServerAddress& server) : stream(server.host, server.port) {}
        os::TcpStream stream;
        Decoder decoder;
        bool greeted = false;
    };

    void readMessages(const Receiver& receiver);
    void drop(const std::string& reason);

    ServerAddress server;
    std::optional<Attempt> attempt;
    Clock::time_point nextAttempt;
    std::chrono::milliseconds pause = shortestPause;
    std::string reportedTrouble;
};

} // namespace vrpn
