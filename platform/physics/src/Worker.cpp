/*
 * Passes jobs one at a time to a thread, with job, guarded by the mutex, serving as both mailbox
 * and busy flag.
 */
#include "Worker.h"

namespace physics {

void Worker::start(std::function<void()> work) {
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !job; });
        job = std::move(work);
    }
    changed.notify_all();
}

void Worker::wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !job; });
}

void Worker::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return bool(job); })) {
        lock.unlock();
        job();
        lock.lock();
        // Cleared only after the run, since waiters take an empty job for a finished one.
        job = nullptr;
        changed.notify_all();
    }
}

} // namespace physics
