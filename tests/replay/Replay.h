#pragma once

#include <app/Window.h>
#include <korvex/World.h>

namespace korvex {

/// A world that is driven step by step, on a clock that stands still between the steps.
/// Whatever cannot be carried out throws std::runtime_error.
class Replay {
public:
    Replay();

    void loadScene(const std::filesystem::path& path);
    /// From now on each frame also takes the window's input and draws.
    void openWindow();

    /// Runs frames of 1/60 s each.
    void frames(int count = 1);
    /// The same without drawing, which takes nearly all the time on a software renderer.
    void framesUnseen(int count = 1);
    /// Runs frames in real time, for the sake of worker threads and devices.
    void wait(double seconds);
    /// Puts a sensor somewhere, by a message from `Replay#Sensor_Transformation`.
    void hand(int sensor, const osg::Vec3f& position, const osg::Quat& orientation = {});
    /// Hands a message to an input or request pin, which must exist and take its type, and gives the reply.
    std::optional<KorvexMessage> send(const std::string& address, const KorvexMessage& message);

    /// Carries out one line of a script. Blank lines and those that begin with `#` do nothing.
    ///
    ///     frames N
    ///     wait SECONDS
    ///     hand SENSOR X Y Z [QX QY QZ QW]
    ///     send ADDRESS TYPE VALUE
    ///     watch ADDRESS                      prints each message that leaves the pin as "ADDRESS VALUE"
    ///     screenshot FILE.png
    void run(std::string_view line);

    World world;
    std::unique_ptr<Window> window; ///< Null until openWindow.

private:
    void advance();
    void draw();
    void runHand(std::string_view arguments);
    void runSend(std::string_view arguments);
    void runWatch(const std::string& address);
};

} // namespace korvex
