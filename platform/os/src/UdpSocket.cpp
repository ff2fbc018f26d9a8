/*
 * Receives datagrams on a non-blocking IPv4 socket bound to a port on all local interfaces. open()
 * replaces what was open before, and receive() takes one datagram per call, so a caller drains the
 * socket by calling until it gets nothing.
 */
#include <os/UdpSocket.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>

namespace os {

std::optional<UdpSocket::Failure> UdpSocket::open(std::uint16_t port) {
    close();
    FileDescriptor opened(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_UDP));
    if (!opened.isOpen())
        return {{Failure::Step::Create, lastError()}};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(opened.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return {{Failure::Step::Bind, lastError()}};
    socket = std::move(opened);
    return std::nullopt;
}

// Tells the port the system picked when open() was given 0.
std::uint16_t UdpSocket::port() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (!socket.isOpen() || ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

std::optional<std::size_t> UdpSocket::receive(std::span<char> buffer, std::error_code& error) {
    if (!socket.isOpen())
        return std::nullopt;
    const ssize_t length = ::recv(socket.get(), buffer.data(), buffer.size(), 0);
    // An empty datagram is a valid 0, unlike nullopt.
    if (length >= 0)
        return static_cast<std::size_t>(length);
    // Having nothing to read is not an error, so error keeps its value.
    if (errno != EAGAIN && errno != EINTR)
        error = lastError();
    return std::nullopt;
}

} // namespace os
