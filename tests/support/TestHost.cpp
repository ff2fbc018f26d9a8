/*
 * Loads scenes given as text by way of a file in the sandbox, and steps the host while polling a
 * condition.
 */
#include "TestHost.h"

namespace test {

void TestHost::loadSceneText(const std::string& definition) {
    const std::filesystem::path path = "data/scenes/under-test.xml";
    writeFile(path, definition);
    loadScene(path);
}

bool TestHost::waitUntil(const std::function<bool()>& condition) {
    constexpr double shortWait = 0.002;
    return eventually([&] {
        wait(shortWait);
        return condition();
    });
}

} // namespace test
