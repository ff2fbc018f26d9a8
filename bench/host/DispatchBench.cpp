// Delivering a message must not cost more because the world holds many pins.

#include "Figure.h"

#include <korvex/Pins.h>
#include <korvex/World.h>

using namespace korvex;

namespace {

// Enough to bring the cost of one message, a matter of nanoseconds, well above the resolution of a
// clock.
constexpr int messages = 200'000;
constexpr int runs = 9;

struct Link : Ability {
    explicit Link(int number) : Ability("Link" + std::to_string(number)) {}

    // Counts what arrives at this link's input, for the check that no message is lost or doubled.
    long received = 0;
    OutputPin<MessageVec3> out{*this, "Position"};
    InputPin<MessageVec3> in{*this, "Follow", [this](const MessageVec3&) { ++received; }};
};

/// In a ring of connected abilities with two pins each, five send in turn, as a few devices would.
double nanosecondsPerMessage(int pins) {
    World world;
    std::vector<Link*> links;
    // Each link brings two pins, so 10 pins make 5 links and 10,000 make 5,000. The world owns
    // them; the list only points to them.
    for (int number = 0; number < pins / 2; ++number)
        links.push_back(static_cast<Link*>(world.addAbility(std::make_unique<Link>(number), nullptr)));
    // The remainder joins the last link to the first, so each output has exactly one receiver.
    for (std::size_t at = 0; at < links.size(); ++at)
        world.getEventDispatcherPtr()->connect(
            {links[at]->out.getAddress(), links[(at + 1) % links.size()]->in.getAddress()});

    constexpr std::size_t senders = 5;
    const double milliseconds = bench::medianMilliseconds(runs, [&] {
        // Spreads the five senders evenly: among 5,000 links they are 0, 1000, 2000, 3000 and
        // 4000, among 5 links all of them. With fewer than five links the step would be 0 and the
        // first would send everything.
        for (std::size_t count = 0; count < messages; ++count)
            links[count % senders * (links.size() / senders)]->out.send({});
    });
    long received = 0;
    for (const Link* link : links)
        received += link->received;
    // This holds only if the loop above is run exactly `runs` times: 1,800,000 messages in all,
    // with no extra run to warm up.
    bench::require(received == long{messages} * runs, "every message arrives once");
    // For example, a median of 10 ms for 200,000 messages is 50 ns each.
    return milliseconds * 1e6 / messages;
}

void dispatch(benchmark::State& state) {
    for (auto _ : state) {
        const double few = state.counters["ns with 10 pins"] = nanosecondsPerMessage(10);
        const double many = state.counters["ns with 10,000 pins"] = nanosecondsPerMessage(10'000);
        bench::report("host: a message among 10,000 pins / among 10", many / few, 2, "x");
    }
}
BENCHMARK(dispatch)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
