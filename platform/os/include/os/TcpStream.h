#pragma once

#include <os/FileDescriptor.h>

#include <cstdint>
#include <future>
#include <span>
#include <string>
#include <vector>

namespace os {

/// The client's end of one TCP connection over IPv4. No call ever waits, neither for the name lookup nor for the peer.
/// A peer that vanishes without a word, as when its cable is pulled, is noticed within a quarter of a minute.
class TcpStream {
public:
    enum class State { Opening, Open, Closed };

    TcpStream(const std::string& host, std::uint16_t port);

    /// Takes the opening as far as it goes without waiting. A closed stream stays closed.
    State poll();

    /// Fills the front of `buffer` with what has arrived, and says how much that is: 0 when nothing has, or when the
    /// stream is not open.
    std::size_t read(std::span<std::uint8_t> buffer);

    /// Sends a short message in one piece. A stream that cannot take all of it closes.
    void write(std::span<const std::uint8_t> bytes);

    /// Why the stream is closed.
    const std::string& failure() const { return reason; }

private:
    using Addresses = std::vector<std::uint32_t>;

    void connectToNextAddress();
    void finishConnecting();
    void close(std::string why);

    std::uint16_t port;
    State state = State::Opening;
    std::string reason = "Unknown host";
    std::future<Addresses> lookup;
    Addresses untried;
    FileDescriptor socket;
};

} // namespace os
