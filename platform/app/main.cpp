/*
 * Loads a scene and runs it in a window, frame by frame, until the world has an exit status or a
 * signal arrives. Standard exceptions end in main, as a line on stderr and a failure status.
 */
#include <app/Window.h>
#include <korvex/SceneDefinition.h>

#include <csignal>
#include <iostream>
#include <thread>

namespace {

/// Keeps a display without vertical sync from spinning a core.
constexpr std::chrono::milliseconds shortestFrame(8);

// The handler only sets this flag; the loop reads it between frames, so the window and the world
// are still destroyed normally.
volatile std::sig_atomic_t interrupted = 0;

int run(const char* scenePath) {
    korvex::World world;
    korvex::loadSceneDefinition(world, scenePath);
    if (const auto status = world.getExitStatus())
        return *status;

    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { interrupted = 1; });
    korvex::Window window(world);
    while (!world.getExitStatus() && !interrupted) {
        const auto start = std::chrono::steady_clock::now();
        window.advance();
        window.draw();
        // A frame that took 3 ms waits 5 more; one that took 10 does not wait.
        std::this_thread::sleep_until(start + shortestFrame);
    }
    return world.getExitStatus().value_or(EXIT_SUCCESS);
}

} // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        std::cerr << "usage: korvex SCENE.xml\n";
        return EXIT_FAILURE;
    }
    try {
        return run(arguments[1]);
    } catch (const std::exception& error) {
        std::cerr << "korvex: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
