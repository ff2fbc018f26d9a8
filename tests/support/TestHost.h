#pragma once

#include "Process.h"
#include "Replay.h"
#include "Sandbox.h"

namespace test {

/// The real host with the real plug-ins, in a sandbox and on a stepped clock. Also for benchmarks.
/// For the art studio there is more in tests/studio/Studio.h (target testStudio).
class TestHost : private Sandbox, public korvex::Replay {
public:
    /// An empty world; prepare files, then load a scene.
    TestHost() = default;
    /// With one of the project's scenes, such as "data/scenes/art.xml".
    explicit TestHost(const std::filesystem::path& scene) { loadScene(scene); }

    /// Loads a scene definition that is given as text.
    void loadSceneText(const std::string& definition);

    /// Runs frames on the real clock until the condition holds, for worker threads and devices.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

    /// From now on, collects the messages of that type that leave the pin. The list lives as long as the world.
    template <class Message>
    std::vector<Message>& record(const std::string& address) {
        const auto messages = std::make_shared<std::vector<Message>>();
        world.getEventDispatcherPtr()->watch(address, [messages](const korvex::KorvexMessage& message) {
            messages->push_back(std::get<Message>(message));
        });
        return *messages;
    }

    /// As `record`, but collects just the values.
    template <class Value>
    std::vector<Value>& recordValues(const std::string& address) {
        const auto values = std::make_shared<std::vector<Value>>();
        world.getEventDispatcherPtr()->watch(address, [values](const korvex::KorvexMessage& message) {
            values->push_back(std::get<korvex::ValueMessage<Value>>(message).value);
        });
        return *values;
    }
};

} // namespace test
