#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace physics {

/// A thread that runs one job at a time. Destroying it finishes the job in hand.
class Worker {
public:
    /// Waits for the previous job, then hands this one over.
    void start(std::function<void()> work);
    void wait();

private:
    void run(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::function<void()> job; ///< Set until the job is done.
    std::jthread thread{[this](const std::stop_token& stop) { run(stop); }};
};

} // namespace physics
