// What a frame pays for a device that says nothing, and for one that keeps talking.

#include "Figure.h"
#include "Hardware.h"
#include "TestHost.h"

#include <thread>

using namespace simulators;

namespace {

constexpr double targetMs = 0.1;
// Serves both as the number of iterations in perUpdate() and as the divisor of the mean in
// measure(), so the two have to stay the same. At 1/60 s a step it makes 50 seconds of device
// time.
constexpr int updates = 3000;

/// A host with one device, and the count of the messages on one of its pins.
struct Rig {
    Rig(const std::string& type, const std::string& port, const std::string& pin) {
        host.loadSceneText("<Scene><Device Type='" + type + "' Port='" + port + "'/></Scene>");
        // Without this, a device that failed to open would leave an empty update to be timed, and
        // a splendid figure.
        bench::require(host.world.getDeviceManagerPtr()->getDevicePtrByType(type), type + " opens");
        // The callback holds `this`, so a Rig must stay where it was built.
        host.world.getEventDispatcherPtr()->watch("De|0#" + pin, [this](const auto&) { ++messages; });
    }

    /// The mean time of an update, on a clock that goes on as in a window. `before` is not timed.
    double measure(
        benchmark::State& state, const std::function<void()>& before = [] {}) {
        double total = 0;
        test::captureOutput([&] {
            for (auto _ : state) {
                before();
                // The clock is stepped by hand, so timeouts that follow it come due without any
                // real waiting.
                korvex::Timer::instance()->step(1.0 / 60);
                const double ms = bench::millisecondsOf([&] { host.world.getDeviceManagerPtr()->update(); });
                // Google Benchmark expects seconds here. Only the update is handed over, not
                // `before` or the step of the clock.
                state.SetIterationTime(ms / 1000);
                total += ms;
            }
        });
        return total / updates;
    }

    test::TestHost host;
    int messages = 0;
};

// Nothing sends to the port. The expected count differs by device: NestOfBirds must stay quiet,
// while Ultratrak must send a message at each of the 3,000 updates.
void silentUdpTracker(benchmark::State& state, const std::string& type, int expectedMessages) {
    Rig rig(type, std::to_string(freeUdpPort()), "Position_sensor_3");
    bench::report(type + " update, silent server", rig.measure(state), targetMs, "ms");
    bench::require(rig.messages == expectedMessages, type + " sends what it should");
}

void busyUdpTracker(benchmark::State& state, const std::string& type, const std::string& datagram) {
    const std::uint16_t port = freeUdpPort();
    Rig rig(type, std::to_string(port), "Position_sensor_3");
    // A reference to a list that fills while measure() runs, so it has to be set up before.
    const auto& positions = rig.host.recordValues<osg::Vec3f>("De|0#Position_sensor_3");
    bench::report(type + " update, a datagram a frame", rig.measure(state, [&] { sendDatagram(port, datagram); }),
                  targetMs, "ms");
    // One datagram goes out before each update and must lead to exactly one message. The position
    // must also differ from the zero vector, so that messages without data do not pass.
    bench::require(rig.messages == updates && positions.back() != osg::Vec3f(), type + " follows its server");
}

void silentGlove(benchmark::State& state) {
    // Declared before the rig and so destroyed after it: the device is gone before the box that it
    // talks to. The same order holds in silentArm().
    PinchBox box;
    Rig rig("fsPinchGlove", box.path(), "Contact");
    // Sent once, ahead of the first update. The later updates find nothing new and must not repeat
    // the contact.
    box.send(bytes({0x80, 0x10, 0x10, 0x8F}));
    bench::report("fsPinchGlove update, silent box", rig.measure(state), targetMs, "ms");
    bench::require(rig.messages == 1, "the glove keeps its one contact");
}

void silentArm(benchmark::State& state) {
    DigitizingArm arm;
    // From now on a request for a report is answered with nothing.
    arm.answer(arm.report, "");
    Rig rig("MicroScribe3D", arm.path(), "Position");
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // So that the first request is overdue.
    bench::report("MicroScribe3D update, silent arm", rig.measure(state), targetMs, "ms");
    // A second request shows that the device did not wait for ever for the first answer.
    bench::require(arm.await(arm.report, 2) && rig.messages < updates, "the arm times out and is asked again");
}

void perUpdate(benchmark::internal::Benchmark* run) {
    // Manual time makes the benchmark use what measure() sets; otherwise sending the datagrams
    // would count too.
    run->Iterations(updates)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

const std::string bird = "28.125 5.25 -20.5 0.3600 0.4800 -0.8000 -0.8000 0.6000 0.0000 0.4800 0.6400 0.6000";
const std::string record = " 7.512e+01 1.163e+02 -8.041e+00 1.025e+01 2.050e+01 3.075e+01";

BENCHMARK_CAPTURE(silentUdpTracker, NestOfBirds, "NestOfBirds", 0)->Apply(perUpdate);
BENCHMARK_CAPTURE(silentUdpTracker, Ultratrak, "Ultratrak", updates)->Apply(perUpdate);
BENCHMARK(silentGlove)->Apply(perUpdate);
BENCHMARK(silentArm)->Apply(perUpdate);
BENCHMARK_CAPTURE(busyUdpTracker, NestOfBirds, "NestOfBirds", birdsDatagram({bird, bird, bird, bird}))
    ->Apply(perUpdate);
BENCHMARK_CAPTURE(busyUdpTracker, Ultratrak, "Ultratrak",
                  ultratrakFrame({"a0 1" + record, "a0 2" + record, "a1 1" + record, "a1 2" + record}))
    ->Apply(perUpdate);

} // namespace
