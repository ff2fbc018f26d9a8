#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// What was written to the standard output and error streams.
struct Output {
    std::string out;
    std::string err;
};

/// A nameless temporary file that stands in for a stream.
class Spool {
public:
    int descriptor() const { return fileno(file.get()); }
    std::string contents() const;

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::tmpfile(), std::fclose};
};

/// Runs `work` and gives all that this process printed meanwhile, by whatever means.
Output captureOutput(const std::function<void()>& work);

/// Another program, found on the search path, with its output kept. It ends with this object or this process.
class Process {
public:
    explicit Process(std::vector<std::string> arguments);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool isRunning();
    void signal(int number);
    /// Waits for its end, and gives its exit status, or 128 plus the signal that ended it.
    int finish();
    /// What it has printed so far.
    Output output() const { return {out.contents(), err.contents()}; }

private:
    void reap(int options);

    Spool out;
    Spool err;
    int id = 0; ///< 0 once it has ended.
    int status = 0;
};

/// Asks again and again, in real time; false if the condition is not met within a time that only a fault exceeds.
bool eventually(const std::function<bool()>& condition);

} // namespace test
