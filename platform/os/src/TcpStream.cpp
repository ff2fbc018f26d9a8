/*
 * Opens an IPv4 TCP connection and passes bytes over it without making the caller wait for the
 * network. Construction only finds addresses or starts a lookup; later calls to poll() then move
 * the connection on, through the addresses in turn, until the state is Open or Closed. read() and
 * write() do nothing outside Open, and either one closes the stream when it fails, leaving the
 * cause in reason.
 */
#include <os/TcpStream.h>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <thread>

namespace os {
namespace {

using namespace std::chrono_literals;

// The first wait is 1 s and doubles with each resend: 1 + 2 + 4 = 7 s.
constexpr int connectRetransmissions = 2; // Gives up after 7 s, where the system would take two minutes.
// A peer that vanishes from an idle connection is noticed after about 5 + 4 × 2 = 13 s.
constexpr int silentSecondsBeforeProbe = 5;
constexpr int secondsBetweenProbes = 2;
constexpr int unansweredProbes = 4;

std::vector<std::uint32_t> resolve(const std::string& host, int flags) {
    addrinfo hints{};
    hints.ai_flags = flags;
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0)
        return {};
    std::vector<std::uint32_t> addresses;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next)
        addresses.push_back(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr);
    ::freeaddrinfo(list);
    return addresses;
}

/// A lookup cannot be cancelled, so its thread owns all it uses and nobody ever waits for it.
std::future<std::vector<std::uint32_t>> resolveInBackground(const std::string& host) {
    std::packaged_task task([host] { return resolve(host, 0); });
    // The future must be taken before the task moves into the thread.
    auto result = task.get_future();
    std::thread(std::move(task)).detach();
    return result;
}

void limitPatience(const FileDescriptor& socket) {
    const auto set = [&](int level, int option, int value) {
        ::setsockopt(socket.get(), level, option, &value, sizeof value);
    };
    set(IPPROTO_TCP, TCP_SYNCNT, connectRetransmissions);
    set(SOL_SOCKET, SO_KEEPALIVE, 1);
    set(IPPROTO_TCP, TCP_KEEPIDLE, silentSecondsBeforeProbe);
    set(IPPROTO_TCP, TCP_KEEPINTVL, secondsBetweenProbes);
    set(IPPROTO_TCP, TCP_KEEPCNT, unansweredProbes);
}

} // namespace

TcpStream::TcpStream(const std::string& host, std::uint16_t port)
    : port(port), untried(resolve(host == "localhost" ? "127.0.0.1" : host, AI_NUMERICHOST)) {
    // The numeric attempt above does not ask the network; whatever it cannot parse goes to a
    // thread.
    if (untried.empty())
        lookup = resolveInBackground(host);
}

TcpStream::State TcpStream::poll() {
    if (lookup.valid()) {
        if (lookup.wait_for(0s) != std::future_status::ready)
            return state;
        untried = lookup.get();
    }
    // A failed attempt closes the socket but leaves the state Opening, so the next poll tries the
    // next address.
    if (state == State::Opening && !socket.isOpen())
        connectToNextAddress();
    if (state == State::Opening && socket.waitUntilWritable(0ms))
        finishConnecting();
    return state;
}

void TcpStream::connectToNextAddress() {
    if (untried.empty()) {
        state = State::Closed;
        return;
    }
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = untried.front();
    untried.erase(untried.begin());

    socket = FileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.isOpen())
        return close(lastError().message());
    limitPatience(socket);
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 && errno != EINPROGRESS) {
        reason = lastError().message();
        socket.close();
    }
}

void TcpStream::finishConnecting() {
    // The socket turns writable when the attempt ends either way; SO_ERROR tells success from
    // failure.
    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size);
    if (error == 0) {
        state = State::Open;
    } else {
        reason = std::generic_category().message(error);
        socket.close();
    }
}

std::size_t TcpStream::read(std::span<std::uint8_t> buffer) {
    // recv also gives 0 for an empty buffer, which would look like the other side closing.
    if (state != State::Open || buffer.empty())
        return 0;
    const ssize_t count = ::recv(socket.get(), buffer.data(), buffer.size(), 0);
    if (count > 0)
        return static_cast<std::size_t>(count);
    if (count == 0)
        close("Closed by the other side");
    else if (errno != EAGAIN && errno != EINTR)
        close(lastError().message());
    return 0;
}

void TcpStream::write(std::span<const std::uint8_t> bytes) {
    if (state != State::Open)
        return;
    const ssize_t count = ::send(socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Nothing is kept for a later send: if only 60 of 100 bytes fit the system's buffer, the
    // stream closes, since the peer would miss the rest.
    if (count != std::ssize(bytes))
        close(count < 0 ? lastError().message() : "The other side does not read");
}

void TcpStream::close(std::string why) {
    reason = std::move(why);
    state = State::Closed;
    socket.close();
}

} // namespace os
