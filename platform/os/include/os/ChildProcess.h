#pragma once

#include <string>
#include <vector>

namespace os {

/// A program that runs for as long as this object lives. It shares our folder, environment and output streams, but
/// none of our other open files.
class ChildProcess {
public:
    /// The first argument is the program's path. No shell reads the arguments and no search path is tried.
    /// Throws std::system_error when the program cannot be started.
    explicit ChildProcess(std::vector<std::string> arguments);
    /// Asks the program to end, kills it if it has not after a second, and reaps it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

private:
    int id = 0;
};

} // namespace os
