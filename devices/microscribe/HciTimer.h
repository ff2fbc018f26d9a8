#pragma once

#include <korvex/Timer.h>

#include <chrono>

namespace korvexDP_base {

/// A time-out that is looked at from frame to frame. It runs out when the host's clock and real time both say so: the
/// arm answers no sooner because a script steps the frames faster. One that was never started has run out.
class HciTimer {
public:
    void start(std::chrono::milliseconds newTimeout) {
        timeout = newTimeout;
        hostStart = korvex::Timer::instance()->tick();
        realStart = std::chrono::steady_clock::now();
    }

    bool expired() const {
        return korvex::Timer::delta_m(hostStart, korvex::Timer::instance()->tick()) >= timeout.count() &&
               std::chrono::steady_clock::now() - realStart >= timeout;
    }

private:
    std::chrono::milliseconds timeout{0};
    korvex::Tick hostStart = 0;
    std::chrono::steady_clock::time_point realStart;
};

} // namespace korvexDP_base
