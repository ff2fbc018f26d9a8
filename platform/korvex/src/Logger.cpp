/*
 * Writes log lines to the console and hands them to listeners. The four log methods format their
 * arguments through `write`, which applies the mask; `print` skips the mask, so a line given to it
 * directly comes out in any case. One lock guards the mask, the listeners and the output, and
 * since `write` still holds it while `print` takes it again, it has to be recursive.
 */
#include <korvex/Logger.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace korvex {

Logger logger;

namespace {

[[gnu::format(printf, 1, 0)]] std::string formatted(const char* format, std::va_list arguments) {
    std::va_list copy;
    // The measuring call uses up its argument list, and the second call needs one that is still
    // fresh.
    va_copy(copy, arguments);
    // A format error gives a negative length, which becomes an empty text.
    std::string text(static_cast<std::size_t>(std::max(0, std::vsnprintf(nullptr, 0, format, copy))), '\0');
    va_end(copy);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

} // namespace

// A function with a variable argument list cannot hand it on without these three lines.
#define KORVEX_DEFINE_LOG(function, level)                                                                             \
    void Logger::function(const char* format, ...) {                                                                   \
        std::va_list arguments;                                                                                        \
        va_start(arguments, format);                                                                                   \
        write(level, format, arguments);                                                                               \
        va_end(arguments);                                                                                             \
    }
KORVEX_DEFINE_LOG(errorLog, Error)
KORVEX_DEFINE_LOG(warningLog, Warning)
KORVEX_DEFINE_LOG(noticeLog, Notice)
KORVEX_DEFINE_LOG(debugLog, Debug)
#undef KORVEX_DEFINE_LOG

void Logger::setAllowedOutput(unsigned allowed) {
    const std::scoped_lock guard(lock);
    mask = allowed;
}

void Logger::addListener(const void* owner, Listener listener) {
    const std::scoped_lock guard(lock);
    // A second listener of the same owner replaces the first.
    listeners[owner] = std::move(listener);
}

void Logger::removeListener(const void* owner) {
    const std::scoped_lock guard(lock);
    listeners.erase(owner);
}

void Logger::print(Level level, const std::string& line) {
    const std::scoped_lock guard(lock);
    (level <= Warning ? std::cerr : std::cout) << line + '\n' << std::flush;
    // A listener must not remove itself from here, since the loop still stands on its entry.
    for (const auto& [owner, listener] : listeners)
        listener(level, line);
}

void Logger::quietNoticeLog(const std::string& line) {
    const std::scoped_lock guard(lock);
    // Listeners are not told.
    if (mask & Notice)
        std::cout << line + '\n' << std::flush;
}

void Logger::write(Level level, const char* format, std::va_list arguments) {
    const std::scoped_lock guard(lock);
    if (mask & level)
        print(level, formatted(format, arguments));
}

} // namespace korvex
