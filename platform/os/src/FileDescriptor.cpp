#include <os/FileDescriptor.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace os {
namespace {

bool waitFor(int descriptor, short event, std::chrono::milliseconds timeout) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + timeout;
    pollfd watched{descriptor, event, 0};
    for (;;) {
        const auto left = std::max(ceil<milliseconds>(deadline - steady_clock::now()), 0ms);
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

} // namespace

void FileDescriptor::close() {
    if (isOpen())
        ::close(std::exchange(descriptor, none));
}

bool FileDescriptor::waitUntilReadable(std::chrono::milliseconds timeout) const {
    return isOpen() && waitFor(descriptor, POLLIN, timeout);
}

bool FileDescriptor::waitUntilWritable(std::chrono::milliseconds timeout) const {
    return isOpen() && waitFor(descriptor, POLLOUT, timeout);
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

} // namespace os
