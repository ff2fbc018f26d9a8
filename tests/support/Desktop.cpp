#include "Desktop.h"

#include <korvex/ValueText.h>

#include <algorithm>
#include <cstdlib>

namespace test {

namespace {

/// One to take the input, one for a key's release to be sent, and one for a menu to be laid out.
constexpr int framesPerAction = 3;

double shareOfPixels(const osg::Image& picture, const std::function<bool(unsigned, unsigned)>& passes) {
    int count = 0;
    for (int y = 0; y < picture.t(); ++y)
        for (int x = 0; x < picture.s(); ++x)
            count += passes(static_cast<unsigned>(x), static_cast<unsigned>(y));
    return static_cast<double>(count) / (picture.s() * picture.t());
}

} // namespace

VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "2560x1600x24", "-nolisten", "tcp", "-noreset"}) {
    // The server prints the number it has found free once it takes connections.
    const auto isUp = [&] { return server.output().out.ends_with('\n'); };
    if (!eventually([&] { return isUp() || !server.isRunning(); }) || !isUp())
        throw std::runtime_error("Xvfb did not start: " + server.output().err);
    setenv("DISPLAY", (':' + std::string(korvex::trimmed(server.output().out))).c_str(), 1);
    xdotool("mousemove 100 100");
}

std::string VirtualDisplay::xdotool(const std::string& arguments) {
    std::vector<std::string> words{"xdotool"};
    for (std::string_view rest = korvex::trimmed(arguments); !rest.empty();)
        words.emplace_back(korvex::takeWord(rest));
    Process process(words);
    if (process.finish() != 0)
        throw std::runtime_error("xdotool " + arguments + " failed: " + process.output().err);
    return process.output().out;
}

User::User(korvex::Replay& driven) : host(driven) {
    host.openWindow();
    host.frames(framesPerAction);
}

void User::xdotool(const std::string& arguments) {
    VirtualDisplay::xdotool(arguments);
    host.framesUnseen(framesPerAction - 1);
    host.frames(1);
}

void User::moveBy(int x, int y) {
    // The pointer starts each frame in the window's middle, and the edge of the screen would swallow a longer move.
    constexpr int reach = 350;
    do {
        const int stepX = std::clamp(x, -reach, reach);
        const int stepY = std::clamp(y, -reach, reach);
        VirtualDisplay::xdotool("mousemove_relative -- " + std::to_string(stepX) + ' ' + std::to_string(stepY));
        host.framesUnseen();
        x -= stepX;
        y -= stepY;
    } while (x != 0 || y != 0);
}

osg::ref_ptr<osg::Image> User::look(const std::string& name) {
    if (const char* folder = std::getenv("KORVEX_PICTURES"))
        host.window->savePicture(std::string(folder) + '/' + name + ".png");
    return host.window->takePicture();
}

double shareOf(const osg::Image& picture, const std::function<bool(const osg::Vec4f&)>& passes) {
    return shareOfPixels(picture, [&](unsigned x, unsigned y) { return passes(picture.getColor(x, y)); });
}

double shareChanged(const osg::Image& before, const osg::Image& after) {
    constexpr float plainDifference = 0.08F;
    return shareOfPixels(before, [&](unsigned x, unsigned y) {
        return (before.getColor(x, y) - after.getColor(x, y)).length() > plainDifference;
    });
}

} // namespace test
