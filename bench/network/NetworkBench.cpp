// What the optical tracker costs a frame.

#include "ServedHost.h"
#include <Figure.h>

#include <numeric>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int trackers = 12;
constexpr int framesASecond = 60;
constexpr int reportsASecond = 240;
// Three seconds' worth: 180 frames.
constexpr int frames = 3 * framesASecond;
const std::string twelveSensors = "<SensorCount>" + std::to_string(trackers) + "</SensorCount>";

/// The times of the updates of a few seconds at the real pace, each after `prepare`.
std::vector<double> timeUpdates(korvex::Device& device, const std::function<void()>& prepare) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        prepare();
        // The division is in whole milliseconds, so the pause is 16 ms. Coming after `prepare`, it
        // also gives what was sent time to arrive before the update.
        std::this_thread::sleep_for(1000ms / framesASecond);
        // Only the update is timed, neither the pause nor the sending.
        times.push_back(bench::millisecondsOf([&] { device.update(); }));
    }
    return times;
}

/// The mean, so that the frames with an attempt to connect count.
void withoutServer(benchmark::State& state) {
    test::ServedHost served;
    // The temporary server is gone by the end of this statement; what remains is an address at
    // which it no longer listens.
    const std::string deserted = test::ScriptedServer().address();
    korvex::Device& device =
        served.addDevice("OptiTrack", "<ServerAddress>" + deserted + "</ServerAddress>" + twelveSensors);
    for (auto _ : state) {
        const std::vector<double> times = timeUpdates(device, [] {});
        bench::report("Optical tracker: update with no server", std::reduce(times.begin(), times.end()) / frames, 0.1,
                      "ms");
    }
}
BENCHMARK(withoutServer)->Iterations(1);

void twelveTrackers(benchmark::State& state) {
    test::ServedHost served;
    // Recording begins before anything is sent, so the list can be compared with `sent` from the
    // first report on.
    const auto& poses = served.host.record<korvex::MessageSensorTransformation>("De|0#Sensor_Transformation");
    korvex::Device& device = served.addTracker(twelveSensors);
    served.server.greet(served.frame);

    std::size_t sent = 0;
    const auto sendOneFrame = [&] {
        // 12 trackers at 240 reports a second and 60 frames a second make 48 reports a frame, four
        // from each tracker.
        for (int report = 0; report < trackers * reportsASecond / framesASecond; ++report) {
            // Names are single characters counted up from '0'; after '9' come ':' and ';' for the
            // last two trackers.
            const std::string name(1, static_cast<char>('0' + report % trackers));
            // The x coordinate is the report's running number, from 1. The 8,640 numbers of a run
            // are all exact as floats, so the check below can compare for equality.
            served.server.send(served.server.script.pose(name, {static_cast<double>(++sent), 0, 0}));
        }
    };
    for (auto _ : state)
        bench::report("Optical tracker: update with 12 trackers at 240 Hz",
                      bench::median(timeUpdates(device, sendOneFrame)), 0.2, "ms");

    // Counted right after the last update, with no time allowed for stragglers, so a late report
    // weighs as much as a lost one.
    bench::report("Optical tracker: reports lost or late", static_cast<double>(sent - poses.size()), 0, "reports");
    // 48 is a multiple of 12, so the turn of the sensors runs on unbroken from frame to frame:
    // report 48 comes from sensor 0 again.
    for (std::size_t i = 0; i < poses.size(); ++i)
        bench::require(poses[i].sensor == static_cast<int>(i % trackers) &&
                           poses[i].position.x() == static_cast<float>(i + 1),
                       "the poses come in order, each from its own sensor");
}
BENCHMARK(twelveTrackers)->Iterations(1);

} // namespace
