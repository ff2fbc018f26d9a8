#pragma once

#include <os/FileDescriptor.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace os {

/// A serial line with 8 data bits, no parity, one stop bit and no flow control, held exclusively.
///
/// While the port is closed or unplugged, reads give nothing and writes fail, both at once. An unplugged port goes on
/// by itself when its path leads to a port again, as the names in /dev/serial/by-id do.
class SerialPort {
public:
    using Milliseconds = std::chrono::milliseconds;

    /// A transfer ends after `constant` plus `perByte` for each byte asked for. A read also ends when `betweenBytes`
    /// pass after a byte.
    struct Timeouts {
        Milliseconds constant{0};
        Milliseconds perByte{0};
        Milliseconds betweenBytes = Milliseconds::max();
    };

    struct Failure {
        enum class Step { Open, ReadSettings, WriteSettings };
        Step step;
        std::error_code reason;
    };

    SerialPort() = default;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;
    ~SerialPort() { close(); }

    /// Closes what was open before. What had arrived earlier is discarded. After a failure the port is closed.
    [[nodiscard]] std::optional<Failure> open(const std::string& path, int baud);
    void close();

    /// Fills the front of `buffer`, asleep while it waits, and says how much that is.
    std::size_t read(std::span<std::uint8_t> buffer, const Timeouts& timeouts);
    /// Takes what has arrived and never waits.
    std::size_t readAvailable(std::span<std::uint8_t> buffer) { return read(buffer, Timeouts{}); }
    std::optional<std::uint8_t> readByte(Milliseconds timeout);
    /// How many bytes have arrived and were not read yet.
    std::size_t bytesWaiting() const;

    /// True when the system took all of it in time.
    bool write(std::string_view bytes, const Timeouts& timeouts);

    /// Forgets what has arrived and was not read.
    void discardInput();

private:
    std::optional<Failure> attach();
    bool isAttached();

    FileDescriptor line;
    std::string path;
    int baud = 0;
    bool unplugged = false;
};

} // namespace os
