#pragma once

#include <korvex/MTLock.h>

#include <cstdarg>
#include <functional>
#include <map>
#include <string>

namespace korvex {

/// Writes printf-style lines: errors and warnings to the standard error stream, the rest to the standard output.
/// Any thread may use it.
class Logger {
public:
    /// The bits of the output mask.
    enum Level : unsigned { Error = 1, Warning = 2, Notice = 4, Debug = 8 };
    static constexpr unsigned userMask = Error | Warning | Notice;

    [[gnu::format(printf, 2, 3)]] void errorLog(const char* format, ...);
    [[gnu::format(printf, 2, 3)]] void warningLog(const char* format, ...);
    [[gnu::format(printf, 2, 3)]] void noticeLog(const char* format, ...);
    [[gnu::format(printf, 2, 3)]] void debugLog(const char* format, ...);

    /// A notice that the listeners do not hear: one that is not worth the attention of a user at the window.
    void quietNoticeLog(const std::string& line);

    void setAllowedOutput(unsigned allowed);
    /// Writes a line whatever the mask: for the outcome of something that the user has asked for.
    void print(Level level, const std::string& line);

    /// Hears each line that is written, on the thread that logs it and under the logger's lock.
    using Listener = std::function<void(Level, const std::string&)>;
    /// `owner` only names the listener, and must remove it before it goes.
    void addListener(const void* owner, Listener listener);
    void removeListener(const void* owner);

private:
    void write(Level level, const char* format, std::va_list arguments);

    MTLock lock;
    unsigned mask = userMask;
    std::map<const void*, Listener> listeners;
};

extern Logger logger;

} // namespace korvex
