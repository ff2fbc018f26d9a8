/*
 * Drives a world from script lines: run() takes the first word as the command and passes the rest
 * to the method that carries it out. Frames normally go by a stepped clock, in which
 * framesUnseen() moves time and world and frames() adds the drawing; wait() alone lets the clock
 * run. The frame loops stop once the world has an exit status. Bad input is thrown as
 * std::runtime_error, without the place in the script.
 */
#include "Replay.h"

#include <korvex/Pins.h>
#include <korvex/SceneDefinition.h>
#include <korvex/ValueText.h>

#include <iostream>
#include <thread>

namespace korvex {

namespace {

constexpr double frameSeconds = 1.0 / 60.0;

template <class Value>
Value read(std::string_view text, const std::string& what) {
    if (const auto value = fromText<Value>(text))
        return *value;
    throw std::runtime_error('"' + std::string(text) + "\" is no " + what);
}

template <class Number>
Number readAmount(std::string_view text, const std::string& what) {
    const auto amount = read<Number>(text, what);
    if (amount < 0)
        throw std::runtime_error("a " + what + " cannot be negative");
    return amount;
}

} // namespace

Replay::Replay() {
    // The timer is shared by the whole process. The world member is already built when this runs.
    Timer::instance()->step(0);
}

void Replay::loadScene(const std::filesystem::path& path) {
    loadSceneDefinition(world, path);
}

void Replay::openWindow() {
    window = std::make_unique<Window>(world);
}

void Replay::frames(int count) {
    for (int done = 0; done < count && !world.getExitStatus(); ++done) {
        // One frame at a time, so that each is drawn, even the one that sets the exit status.
        framesUnseen();
        draw();
    }
}

void Replay::framesUnseen(int count) {
    for (int done = 0; done < count && !world.getExitStatus(); ++done) {
        // The clock moves first, so that the frame sees its new time.
        Timer::instance()->step(frameSeconds);
        advance();
    }
}

void Replay::wait(double seconds) {
    Timer& timer = *Timer::instance();
    const Tick start = timer.tick();
    timer.run();
    for (double passed = 0; passed < seconds && !world.getExitStatus(); passed = Timer::delta_s(start, timer.tick())) {
        // A frame ends after 1/60 s or with the wait, whichever comes first: for 0.02 s the first
        // ends at about 0.0167 and the next at 0.02.
        const double frameEnd = std::min(passed + frameSeconds, seconds);
        advance();
        draw();
        // If the frame overran, the duration is negative and sleep_for returns at once. The next
        // frame counts from the time really passed, so nothing is caught up.
        std::this_thread::sleep_for(std::chrono::duration<double>(frameEnd - Timer::delta_s(start, timer.tick())));
    }
    // Stops the clock again without adding time, so that later frames are exact steps.
    timer.step(0);
}

void Replay::hand(int sensor, const osg::Vec3f& position, const osg::Quat& orientation) {
    world.getEventDispatcherPtr()->reportEvent("Replay#Sensor_Transformation",
                                               MessageSensorTransformation{sensor, position, orientation});
}

std::optional<KorvexMessage> Replay::send(const std::string& address, const KorvexMessage& message) {
    InputPinBase* pin = world.getEventDispatcherPtr()->findInputPin(address);
    if (!pin)
        throw std::runtime_error("there is no input pin " + address);
    if (!pin->accepts(message))
        throw std::runtime_error(address + " does not take the type " + std::string(typeName(message)));
    return pin->receive(message);
}

void Replay::run(std::string_view line) {
    // takeWord also cuts the word off the line, so the branches below see only the arguments.
    const std::string command(takeWord(line));
    if (command.empty() || command.starts_with('#'))
        return;
    if (command == "frames")
        frames(readAmount<int>(line, "number of frames"));
    else if (command == "wait")
        wait(readAmount<double>(line, "number of seconds"));
    else if (command == "hand")
        runHand(line);
    else if (command == "send")
        runSend(line);
    else if (command == "watch")
        runWatch(std::string(trimmed(line)));
    else if (command == "screenshot" && window)
        window->savePicture(std::string(trimmed(line)));
    else
        throw std::runtime_error(command == "screenshot" ? "a screenshot needs --window"
                                                         : "unknown command " + command);
}

void Replay::advance() {
    if (window)
        window->advance();
    else
        world.frame();
}

void Replay::draw() {
    if (window)
        window->draw();
}

void Replay::runHand(std::string_view arguments) {
    const int sensor = readAmount<int>(takeWord(arguments), "sensor number");
    osg::Vec3f position;
    for (float& coordinate : position._v)
        coordinate = read<float>(takeWord(arguments), "coordinate");
    // Nothing after the coordinates means no rotation; otherwise the whole rest must read as one
    // quaternion.
    hand(sensor, position, trimmed(arguments).empty() ? osg::Quat() : read<osg::Quat>(arguments, "quaternion"));
}

void Replay::runSend(std::string_view arguments) {
    const std::string address(takeWord(arguments));
    const std::optional<KorvexMessage> message = parseMessage(arguments);
    if (!message)
        throw std::runtime_error('"' + std::string(arguments) + "\" is no type and value of a message");
    send(address, *message);
}

void Replay::runWatch(const std::string& address) {
    if (!EventDispatcher::isPinAddress(address))
        throw std::runtime_error('"' + address + "\" is no address of a pin");
    // The address is captured by value, since the callback outlives this call.
    world.getEventDispatcherPtr()->watch(address, [address](const KorvexMessage& message) {
        // endl flushes, so a program that reads the output through a pipe gets each message at
        // once.
        std::cout << address << ' ' << valueText(message) << std::endl;
    });
}

} // namespace korvex
