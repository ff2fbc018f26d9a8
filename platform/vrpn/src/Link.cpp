/*
 * Opens a stream to a server, greets it, feeds what arrives to a decoder and reopens the stream
 * after any trouble. `receive` is called again and again and takes whatever step is due: start an
 * attempt, wait for it, read, or drop it. Stream and decoder live together in the attempt, so a
 * new stream starts with an empty buffer and empty tables.
 */
#include "Link.h"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace vrpn {
namespace {

constexpr std::uint16_t defaultPort = 3883;
constexpr std::string_view scheme = "tcp://";

constexpr std::size_t readSize = 16 * 1024;
/// A server that floods us must not hold up the frame. What is left waits in the socket for the next one.
constexpr int maxReadsAtOnce = 32;

/// 0 when the text is no port number.
std::uint16_t parsePort(std::string_view text) {
    // Stays 0 when there are no digits or the number exceeds 65535, since from_chars then leaves
    // it alone. Text after the digits fails the comparison with the end.
    std::uint16_t port = 0;
    const char* const end = text.data() + text.size();
    return std::from_chars(text.data(), end, port).ptr == end ? port : 0;
}

} // namespace

ServerAddress ServerAddress::parse(const std::string& address) {
    std::string_view rest = address;
    if (const auto at = rest.find('@'); at != rest.npos)
        rest.remove_prefix(at + 1);
    if (rest.starts_with(scheme))
        rest.remove_prefix(scheme.size());
    const auto colon = rest.find(':');
    const ServerAddress server{std::string(rest.substr(0, colon)),
                               colon == rest.npos ? defaultPort : parsePort(rest.substr(colon + 1))};
    if (server.host.empty() || server.port == 0)
        throw std::invalid_argument("\"" + address + "\" is not the address of a VRPN server (host or host:port)");
    return server;
}

void Link::receive(const Receiver& receiver) {
    if (!attempt) {
        if (Clock::now() < nextAttempt)
            return;
        attempt.emplace(server);
    }
    switch (attempt->stream.poll()) {
    case os::TcpStream::State::Opening:
        return;
    case os::TcpStream::State::Closed:
        return drop(attempt->stream.failure());
    case os::TcpStream::State::Open:
        // The cookie goes out once per attempt, on the first call that finds the stream open.
        if (!std::exchange(attempt->greeted, true))
            attempt->stream.write(clientCookie());
        try {
            readMessages(receiver);
        } catch (const ProtocolError& error) {
            drop(error.what());
        }
    }
}

void Link::readMessages(const Receiver& receiver) {
    std::array<std::uint8_t, readSize> bytes;
    for (int read = 0; read < maxReadsAtOnce; ++read) {
        const std::size_t count = attempt->stream.read(bytes);
        if (count == 0)
            return;
        // Emptied by the loop below before the next read, which is what keeps the decoder's buffer
        // bounded.
        attempt->decoder.append(Bytes(bytes).first(count));
        while (const auto message = attempt->decoder.next()) {
            receiver(*message);
            // Reset once the receiver has accepted a message, not when the stream opens, so a
            // server that connects but sends nothing usable is still retried ever more slowly.
            pause = shortestPause;
        }
    }
}

void Link::drop(const std::string& reason) {
    if (reason != reportedTrouble)
        std::cerr << "VRPN server " << server.text() << ": " << reason << ". Trying again.\n";
    reportedTrouble = reason;
    attempt.reset();
    nextAttempt = Clock::now() + pause;
    // Successive failures wait 20, 40, 80, 160, 320, 640 and then 1000 ms.
    pause = std::min(pause * 2, longestPause);
}

} // namespace vrpn
