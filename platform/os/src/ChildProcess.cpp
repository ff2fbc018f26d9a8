#include <os/ChildProcess.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>

namespace os {
namespace {

using namespace std::chrono_literals;

constexpr auto gracePeriod = 1s;

/// Reaps the child if it has ended.
bool isRunning(pid_t child) {
    return ::waitpid(child, nullptr, WNOHANG) == 0;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
    std::vector<char*> list;
    for (std::string& argument : arguments)
        list.push_back(argument.data());
    list.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = ::posix_spawn(&id, list.front(), &actions, nullptr, list.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), arguments.front());
}

ChildProcess::~ChildProcess() {
    if (!isRunning(id))
        return;
    ::kill(id, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + gracePeriod;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!isRunning(id))
            return;
        std::this_thread::sleep_for(2ms);
    }
    ::kill(id, SIGKILL);
    while (::waitpid(id, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace os
