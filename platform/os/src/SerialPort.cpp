#include <os/SerialPort.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace os {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = SerialPort::Milliseconds;

std::optional<speed_t> speedOf(int baud) {
    constexpr std::pair<int, speed_t> speeds[] = {{1200, B1200},   {2400, B2400},   {4800, B4800},   {9600, B9600},
                                                  {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};
    for (const auto& [rate, speed] : speeds)
        if (rate == baud)
            return speed;
    return std::nullopt;
}

std::optional<SerialPort::Failure> configure(const FileDescriptor& line, int baud) {
    using Step = SerialPort::Failure::Step;
    termios settings{};
    if (::tcgetattr(line.get(), &settings) != 0)
        return {{Step::ReadSettings, lastError()}};
    const auto speed = speedOf(baud);
    if (!speed)
        return {{Step::WriteSettings, std::make_error_code(std::errc::invalid_argument)}};
    ::cfmakeraw(&settings);
    ::cfsetspeed(&settings, *speed);
    settings.c_cflag = (settings.c_cflag & ~tcflag_t{CSTOPB | CRTSCTS}) | CLOCAL | CREAD;
    settings.c_iflag &= ~tcflag_t{IXOFF};
    if (::tcsetattr(line.get(), TCSANOW, &settings) != 0)
        return {{Step::WriteSettings, lastError()}};
    return std::nullopt;
}

Clock::time_point deadlineOf(const SerialPort::Timeouts& timeouts, std::size_t bytes) {
    return Clock::now() + timeouts.constant + timeouts.perByte * static_cast<Milliseconds::rep>(bytes);
}

Milliseconds timeUntil(Clock::time_point deadline) {
    return std::chrono::ceil<Milliseconds>(deadline - Clock::now());
}

/// Whether a read or a write that moved nothing only came too early. Any other such result is a hang-up.
bool cameTooEarly(ssize_t result) {
    return result < 0 && (errno == EAGAIN || errno == EINTR);
}

} // namespace

std::optional<SerialPort::Failure> SerialPort::open(const std::string& newPath, int newBaud) {
    close();
    path = newPath;
    baud = newBaud;
    return attach();
}

void SerialPort::close() {
    // The mark outlives the descriptor when the other end of a pseudo-terminal stays open.
    if (line.isOpen())
        ::ioctl(line.get(), TIOCNXCL);
    line.close();
    unplugged = false;
}

std::optional<SerialPort::Failure> SerialPort::attach() {
    FileDescriptor opened(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!opened.isOpen())
        return {{Failure::Step::Open, lastError()}};
    // The lock keeps out polite programs, even root's; the mark below keeps out the others.
    if (::flock(opened.get(), LOCK_EX | LOCK_NB) != 0)
        return {{Failure::Step::Open, std::make_error_code(std::errc::device_or_resource_busy)}};
    if (const auto failure = configure(opened, baud))
        return failure;
    ::ioctl(opened.get(), TIOCEXCL);
    line = std::move(opened);
    unplugged = false;
    discardInput();
    return std::nullopt;
}

bool SerialPort::isAttached() {
    // The dead descriptor is kept until then, so that the system cannot give the port's name to another device.
    return unplugged ? !attach() : line.isOpen();
}

std::size_t SerialPort::read(std::span<std::uint8_t> buffer, const Timeouts& timeouts) {
    if (!isAttached())
        return 0;
    const auto deadline = deadlineOf(timeouts, buffer.size());
    std::size_t filled = 0;
    while (filled < buffer.size() && !unplugged) {
        const ssize_t count = ::read(line.get(), buffer.data() + filled, buffer.size() - filled);
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (cameTooEarly(count)) {
            const auto wait = std::min(timeUntil(deadline), filled ? timeouts.betweenBytes : Milliseconds::max());
            if (wait.count() <= 0 || !line.waitUntilReadable(wait))
                break;
        } else {
            unplugged = true;
        }
    }
    return filled;
}

std::optional<std::uint8_t> SerialPort::readByte(Milliseconds timeout) {
    std::uint8_t byte = 0;
    if (read({&byte, 1}, {.constant = timeout}) == 0)
        return std::nullopt;
    return byte;
}

std::size_t SerialPort::bytesWaiting() const {
    int count = 0;
    return line.isOpen() && ::ioctl(line.get(), FIONREAD, &count) == 0 ? static_cast<std::size_t>(count) : 0;
}

bool SerialPort::write(std::string_view bytes, const Timeouts& timeouts) {
    if (!isAttached())
        return false;
    const auto deadline = deadlineOf(timeouts, bytes.size());
    while (!bytes.empty() && !unplugged) {
        const ssize_t count = ::write(line.get(), bytes.data(), bytes.size());
        if (count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (cameTooEarly(count)) {
            const auto wait = timeUntil(deadline);
            if (wait.count() <= 0 || !line.waitUntilWritable(wait))
                break;
        } else {
            unplugged = true;
        }
    }
    return bytes.empty();
}

void SerialPort::discardInput() {
    if (line.isOpen())
        ::tcflush(line.get(), TCIFLUSH);
}

} // namespace os
