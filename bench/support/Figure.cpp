/*
 * Collects figures and failed checks in two tables while the benchmarks run, and prints both from
 * `main` after they have finished. A missed target is only printed, but a wrong result makes the
 * exit status 1.
 */
#include "Figure.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace bench {
namespace {

struct Figure {
    double value;
    double target;
    std::string unit;
};

std::map<std::string, Figure> figures;
std::set<std::string> wrongResults;

} // namespace

void report(const std::string& name, double figure, double target, const std::string& unit) {
    figures[name] = {figure, target, unit};
}

void require(bool correct, const std::string& what) {
    if (!correct)
        wrongResults.insert(what);
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    // With an even count this is the upper of the two middle values: of 600 times, index 300. An
    // empty list makes `at` throw.
    return values.at(values.size() / 2);
}

} // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const auto& [name, figure] : bench::figures)
        std::printf("figure: %-7s %-68s %9.3g %-3s (at most %g)\n", figure.value <= figure.target ? "met" : "MISSED",
                    name.c_str(), figure.value, figure.unit.c_str(), figure.target);
    for (const std::string& what : bench::wrongResults)
        std::printf("figure: WRONG   %s\n", what.c_str());
    return bench::wrongResults.empty() ? 0 : 1;
}
