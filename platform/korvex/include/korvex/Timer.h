#pragma once

#include <cstdint>

namespace korvex {

/// A moment on the host's clock. The clock never reads 0, so 0 is free to mean "no moment".
using Tick = std::int64_t;

/// The one clock of the frame loop. It follows real time unless it is stepped by hand, and never runs backwards.
class Timer {
public:
    static Timer* instance();

    Tick tick() const;
    static double delta_s(Tick from, Tick to);
    static double delta_m(Tick from, Tick to) { return 1000.0 * delta_s(from, to); }

    /// Stops following real time, and moves on by `seconds`.
    void step(double seconds);
    /// Follows real time again, from the present reading on.
    void run();

private:
    Timer();

    Tick reading;   ///< The reading when the clock was last stepped or set running.
    Tick realStart; ///< The real time at which it was set running.
    bool running = true;
};

} // namespace korvex
