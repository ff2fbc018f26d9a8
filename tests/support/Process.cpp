/*
 * Runs other programs and captures output, using temporary files where pipes might be expected, so
 * a writer never stalls on a full pipe and its text can be read while it still runs. A Process
 * forks at once and holds a nonzero id until reap has collected the child; its other methods rely
 * on that.
 */
#include "Process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <iostream>
#include <thread>

namespace test {

namespace {

using namespace std::chrono_literals;

constexpr auto patience = 120s;
constexpr int notStarted = 127;
constexpr int signalBase = 128;

/// Leads a standard stream into a spool for as long as it lives.
class Redirection {
public:
    Redirection(int stream, const Spool& spool) : target(stream), saved(dup(stream)) { pointAt(spool.descriptor()); }
    ~Redirection() {
        pointAt(saved);
        close(saved);
    }

private:
    void pointAt(int descriptor) const {
        // Buffered text must leave before the switch, in both directions, or it would land in the
        // wrong place.
        std::cout.flush();
        std::fflush(nullptr);
        dup2(descriptor, target);
    }

    int target;
    int saved;
};

} // namespace

std::string Spool::contents() const {
    std::string text;
    std::array<char, 4096> block;
    // pread leaves the file offset alone. The writer shares that offset, so moving it would make
    // later output overwrite earlier text.
    for (ssize_t count; (count = pread(descriptor(), block.data(), block.size(), std::ssize(text))) > 0;)
        text.append(block.data(), static_cast<std::size_t>(count));
    return text;
}

Output captureOutput(const std::function<void()>& work) {
    const Spool out;
    const Spool err;
    {
        const Redirection outRedirection(STDOUT_FILENO, out);
        const Redirection errRedirection(STDERR_FILENO, err);
        work();
    }
    // Read after the redirections have ended, since their destructors flush the last text.
    return {out.contents(), err.contents()};
}

Process::Process(std::vector<std::string> arguments) {
    std::vector<char*> list;
    for (std::string& argument : arguments)
        list.push_back(argument.data());
    list.push_back(nullptr);

    id = fork();
    if (id < 0)
        throw std::runtime_error("cannot start " + arguments.front());
    if (id == 0) {
        // The kernel sends this signal when the parent's forking thread ends; the setting outlasts
        // execvp.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(out.descriptor(), STDOUT_FILENO);
        dup2(err.descriptor(), STDERR_FILENO);
        execvp(list.front(), list.data());
        // Reached only if execvp fails. _exit skips the exit handlers and buffers copied from the
        // parent.
        _exit(notStarted);
    }
}

Process::~Process() {
    signal(SIGTERM);
    finish();
}

bool Process::isRunning() {
    reap(WNOHANG);
    return id != 0;
}

void Process::signal(int number) {
    // An id of 0 would signal the whole process group, this process included.
    if (id != 0)
        kill(id, number);
}

int Process::finish() {
    if (!eventually([&] { return !isRunning(); })) {
        signal(SIGKILL);
        reap(0);
    }
    return status;
}

void Process::reap(int options) {
    int raw = 0;
    // With WNOHANG, waitpid gives 0 while the child runs, and the id stays.
    if (id == 0 || waitpid(id, &raw, options) != id)
        return;
    id = 0;
    // An exit with 3 gives 3; an end by SIGKILL, which is 9, gives 137.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : signalBase + WTERMSIG(raw);
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace test
