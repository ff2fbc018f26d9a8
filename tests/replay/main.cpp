/*
 * Plays a script line by line against a scene and turns the outcome into the exit code. An exit
 * status set by the world ends the script early and is returned; errors and wrong usage give
 * EXIT_FAILURE.
 */
#include "Replay.h"

#include <fstream>
#include <iostream>

namespace {

int replay(const std::string& scenePath, const std::string& scriptPath, bool withWindow) {
    std::ifstream script(scriptPath);
    // On some platforms a directory opens like a file and would pass for an empty script.
    if (!script || std::filesystem::is_directory(scriptPath))
        throw std::runtime_error("the script " + scriptPath + " cannot be read");

    korvex::Replay replay;
    replay.loadScene(scenePath);
    if (withWindow)
        replay.openWindow();

    std::string line;
    for (int number = 1; !replay.world.getExitStatus() && std::getline(script, line); ++number) {
        // Windows line endings would otherwise leave a carriage return in the last argument.
        if (line.ends_with('\r'))
            line.pop_back();
        try {
            replay.run(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(scriptPath + ": line " + std::to_string(number) + ": " + error.what());
        }
    }
    return replay.world.getExitStatus().value_or(EXIT_SUCCESS);
}

} // namespace

int main(int count, char** values) {
    std::vector<std::string> arguments(values + 1, values + count);
    // erase returns how many it removed, so the option may stand anywhere.
    const bool withWindow = std::erase(arguments, "--window") > 0;
    if (arguments.size() != 2) {
        std::cerr << "usage: korvex-replay [--window] SCENE.xml SCRIPT\n";
        return EXIT_FAILURE;
    }
    try {
        return replay(arguments[0], arguments[1], withWindow);
    } catch (const std::exception& error) {
        std::cerr << "korvex-replay: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
