/*
 * Plays a serial device on one end of a pseudo-terminal while the driver opens the other through a
 * symbolic link. A server thread reads what the driver writes, logs it and answers when the log
 * ends with a scripted command. Tests change scripts and read the log from their own thread, so
 * the mutex guards scripts and log. Unplugging stops the thread and removes the terminal but keeps
 * both, so a port that is plugged in again carries on as before.
 */
#include "ScriptedPort.h"

#include <pty.h>
#include <unistd.h>

#include <atomic>

namespace simulators {
namespace {

using namespace std::chrono_literals;

// An upper limit that only a failing wait uses up.
constexpr auto patience = 20s;

std::filesystem::path freshPath() {
    static std::atomic<int> count = 0;
    // The process number keeps test programs that run at the same time apart, and the counter does
    // so for the ports within one.
    return std::filesystem::temp_directory_path() /
           ("usb-Scripted_Serial_Device-" + std::to_string(::getpid()) + "-port" + std::to_string(count++));
}

} // namespace

std::string bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

ScriptedPort::ScriptedPort() : link(freshPath()) {
    plugIn();
}

ScriptedPort::~ScriptedPort() {
    unplug();
}

// Expects that no server is running, since the descriptors it reads from are replaced here. The
// thread starts last, when both ends and the link exist.
void ScriptedPort::plugIn() {
    int device = -1, driver = -1;
    if (::openpty(&device, &driver, nullptr, nullptr, nullptr) != 0)
        throw std::system_error(os::lastError(), "openpty");
    deviceEnd = os::FileDescriptor(device);
    driverEnd = os::FileDescriptor(driver);
    std::filesystem::remove(link);
    std::filesystem::create_symlink(::ttyname(driver), link);
    server = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

void ScriptedPort::unplug() {
    // Assigning an empty thread asks the old one to stop and waits for it. This must come before
    // the descriptors are closed, or the thread could still be reading from them.
    server = {};
    std::filesystem::remove(link);
    driverEnd.close();
    deviceEnd.close();
}

int ScriptedPort::baud() const {
    // The settings belong to the terminal and not to one descriptor, so the speed set by the
    // driver can be read here. A speed outside the table throws.
    termios settings{};
    ::tcgetattr(driverEnd.get(), &settings);
    const std::map<speed_t, int> rates{{B1200, 1200}, {B19200, 19200}, {B38400, 38400}};
    return rates.at(::cfgetospeed(&settings));
}

void ScriptedPort::answer(const std::string& command, std::string reply) {
    const std::scoped_lock lock(mutex);
    scripts[command].usual = std::move(reply);
}

void ScriptedPort::answerOnce(const std::string& command, std::string reply) {
    const std::scoped_lock lock(mutex);
    scripts[command].next.push_back(std::move(reply));
}

// Takes no lock, because take() calls it while holding the mutex, and locking that again would
// hang.
void ScriptedPort::send(const std::string& data) {
    write(data);
    // Looking makes the terminal hand over what is still on its way.
    driverEnd.waitUntilReadable(0ms);
}

bool ScriptedPort::await(const std::string& command, int times) {
    std::unique_lock lock(mutex);
    return answered.wait_for(lock, patience, [&] { return scripts[command].timesAsked >= times; });
}

std::string ScriptedPort::received() const {
    const std::scoped_lock lock(mutex);
    return log;
}

void ScriptedPort::serve(const std::stop_token& stop) {
    // The short wait lets a stop request be noticed within about 10 ms. Reading single bytes gives
    // each command its own check, even when several arrive together.
    while (!stop.stop_requested())
        if (char byte = 0; deviceEnd.waitUntilReadable(10ms) && ::read(deviceEnd.get(), &byte, 1) == 1)
            take(byte);
}

void ScriptedPort::take(char byte) {
    const std::scoped_lock lock(mutex);
    log += byte;
    // Commands are compared with the end of the whole log, so if one is the tail of another, both
    // are answered.
    for (auto& [command, script] : scripts) {
        if (!log.ends_with(command))
            continue;
        send(script.next.empty() ? script.usual : script.next.front());
        // Removed only after sending, because send() was given a reference to this very string.
        if (!script.next.empty())
            script.next.pop_front();
        // Counted after the reply is written, so a successful await() means that the answer is
        // already on its way.
        ++script.timesAsked;
        answered.notify_all();
    }
}

void ScriptedPort::write(const std::string& data) {
    if (::write(deviceEnd.get(), data.data(), data.size()) != std::ssize(data))
        throw std::system_error(os::lastError(), "write to the terminal");
}

} // namespace simulators
