#pragma once

#include <os/FileDescriptor.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace simulators {

/// The given bytes as a string, zeros included.
std::string bytes(std::initializer_list<int> values);

/// A serial device on a pseudo-terminal. On a thread of its own it answers the commands that it has been taught.
class ScriptedPort {
public:
    ScriptedPort();
    ~ScriptedPort();

    /// A link to the terminal, with a long name as in /dev/serial/by-id.
    std::string path() const { return link; }
    /// The speed that the driver has set.
    int baud() const;

    /// From now on `command` gets this answer; an empty one is silence.
    void answer(const std::string& command, std::string reply);
    /// The next `command` gets this answer instead. Several are given in turn.
    void answerOnce(const std::string& command, std::string reply);
    /// Sends unasked, and returns when the bytes have arrived.
    void send(const std::string& data);

    /// Waits until `command` has been received and answered that many times in all. False when that does not happen.
    bool await(const std::string& command, int times = 1);
    /// All that the driver has sent.
    std::string received() const;

    void unplug();
    /// Comes back as another terminal under the same path.
    void plugIn();

private:
    struct Script {
        std::string usual;
        std::deque<std::string> next;
        int timesAsked = 0;
    };

    void serve(const std::stop_token& stop);
    void take(char byte);
    void write(const std::string& data);

    std::filesystem::path link;
    os::FileDescriptor deviceEnd;
    os::FileDescriptor driverEnd; ///< Held open so that the terminal outlives the driver's use of it.
    mutable std::mutex mutex;
    std::condition_variable answered;
    std::map<std::string, Script> scripts;
    std::string log;
    std::jthread server;
};

} // namespace simulators
