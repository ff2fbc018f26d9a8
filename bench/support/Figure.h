#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

/// What the benchmarks share: their `main`, and the table of figures and targets that it prints at the end.
namespace bench {

/// Enters a figure that should be at most `target`. A later entry of the same name replaces the earlier.
void report(const std::string& name, double figure, double target, const std::string& unit);

/// Fails the program when a result is wrong, so that a fast wrong answer does not count.
void require(bool correct, const std::string& what);

double median(std::vector<double> values);

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

template <class Work>
double medianMilliseconds(int runs, Work&& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(millisecondsOf(work));
    return median(std::move(times));
}

} // namespace bench
