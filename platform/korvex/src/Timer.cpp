#include <korvex/Timer.h>

#include <chrono>
#include <cmath>

namespace korvex {

namespace {

// A third of a nanosecond, so that a frame of 1/60 s is a whole number of ticks and stepped time does not drift.
constexpr Tick ticksPerSecond = 3'000'000'000;

Tick realTime() {
    using Ticks = std::chrono::duration<Tick, std::ratio<1, ticksPerSecond>>;
    return Ticks(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

Timer::Timer() : reading(ticksPerSecond), realStart(realTime()) {}

Timer* Timer::instance() {
    static Timer timer;
    return &timer;
}

Tick Timer::tick() const {
    return running ? reading + (realTime() - realStart) : reading;
}

double Timer::delta_s(Tick from, Tick to) {
    return static_cast<double>(to - from) / ticksPerSecond;
}

void Timer::step(double seconds) {
    reading = tick() + std::llround(seconds * ticksPerSecond);
    running = false;
}

void Timer::run() {
    reading = tick();
    realStart = realTime();
    running = true;
}

} // namespace korvex
