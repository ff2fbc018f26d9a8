#pragma once

#include <chrono>
#include <system_error>
#include <utility>

namespace os {

/// Owns one open file, port or socket, and closes it.
class FileDescriptor {
public:
    FileDescriptor() = default;
    /// Takes over the result of a system call; a negative one gives a closed descriptor.
    explicit FileDescriptor(int descriptor) : descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, none)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    ~FileDescriptor() { close(); }

    bool isOpen() const { return descriptor >= 0; }
    int get() const { return descriptor; }
    void close();

    /// Sleep until a read or a write would not block, which includes that it would fail. False when the time ran out
    /// first or the descriptor is closed.
    bool waitUntilReadable(std::chrono::milliseconds timeout) const;
    bool waitUntilWritable(std::chrono::milliseconds timeout) const;

private:
    static constexpr int none = -1;
    int descriptor = none;
};

/// Why the last system call of this thread failed.
std::error_code lastError();

} // namespace os
