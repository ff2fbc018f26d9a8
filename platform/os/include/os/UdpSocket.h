#pragma once

#include <os/FileDescriptor.h>

#include <cstdint>
#include <optional>
#include <span>

namespace os {

/// Receives the IPv4 datagrams sent to one port, on every local address. No call ever waits.
class UdpSocket {
public:
    struct Failure {
        enum class Step { Create, Bind };
        Step step;
        std::error_code reason;
    };

    /// Closes what was open before. With port 0 the system picks a free one. After a failure the socket is closed.
    [[nodiscard]] std::optional<Failure> open(std::uint16_t port);
    void close() { socket.close(); }

    /// The port that is listened on; 0 when closed.
    std::uint16_t port() const;

    /// Takes the oldest datagram, cut to the size of `buffer`, and gives its length. Gives nothing when none is
    /// waiting, when the socket is closed, or on a failure, which alone sets `error`.
    std::optional<std::size_t> receive(std::span<char> buffer, std::error_code& error);

private:
    FileDescriptor socket;
};

} // namespace os
