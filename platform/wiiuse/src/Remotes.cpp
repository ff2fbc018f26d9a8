/*
 * Offers the remotes as plain functions over an array of records. Each record is created as a
 * larger object that also holds the device, and every function casts back to it. Finding only
 * hands out device paths and connecting opens them, so the calls must come in that order before
 * polling yields input.
 */
#include <wiiuse/Remotes.h>

#include "Remote.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using wiiuse::Remote;

// The cast is not checked at run time, so a record made in any other way must not get here.
Remote& remoteOf(wiimote_t* record) {
    return *static_cast<Remote*>(record);
}

/// The kernel numbers its devices as they connect, so the remote that was switched on first comes first.
bool connectedEarlier(const std::string& a, const std::string& b) {
    const auto number = [](const std::string& path) { return path.substr(path.rfind('.') + 1); };
    // Compared as text, which is also the numeric order for suffixes of equal length. In a path
    // without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole path is compared.
    return number(a) < number(b);
}

/// Nothing when the system cannot list its devices.
std::optional<std::vector<std::string>> listRemotes() {
    const std::unique_ptr<xwii_monitor, void (*)(xwii_monitor*)> monitor(xwii_monitor_new(false, false),
                                                                         xwii_monitor_unref);
    if (!monitor)
        return std::nullopt;
    std::vector<std::string> paths;
    while (const wiiuse::OwnedText path{xwii_monitor_poll(monitor.get())})
        paths.emplace_back(path.get());
    std::ranges::stable_sort(paths, connectedEarlier);
    return paths;
}

// Lists at least once, even with no patience. Remotes found by that first look are returned
// without a pause, while a late find can overrun the deadline by about two pauses, one before the
// listing and one after it.
std::vector<std::string> awaitRemotes(std::chrono::seconds patience) {
    constexpr auto pause = 500ms;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    auto paths = listRemotes();
    while (paths && paths->empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(pause);
        // A remote is listed a moment before the kernel has set it up.
        if (paths = listRemotes(); paths && !paths->empty())
            std::this_thread::sleep_for(pause);
    }
    return paths.value_or(std::vector<std::string>{});
}

// Runs the step on every record, whether or not earlier ones succeeded, so no remote misses its
// poll.
int countWhere(wiimote_t** remotes, int count, bool (Remote::*step)()) {
    return static_cast<int>(
        std::count_if(remotes, remotes + count, [step](wiimote_t* record) { return (remoteOf(record).*step)(); }));
}

} // namespace

wiimote_t** wiiuse_init(int count) {
    auto** remotes = new wiimote_t*[count];
    for (int i = 0; i < count; ++i)
        remotes[i] = new Remote(i + 1);
    return remotes;
}

void wiiuse_cleanup(wiimote_t** remotes, int count) {
    for (int i = 0; i < count; ++i)
        delete &remoteOf(remotes[i]);
    delete[] remotes;
}

int wiiuse_find(wiimote_t** remotes, int count, int seconds) {
    const std::vector<std::string> paths = awaitRemotes(std::chrono::seconds(seconds));
    const int found = std::min(count, static_cast<int>(paths.size()));
    // Records past the found ones keep the path they had. A connected remote uses a new path only
    // after it has been lost.
    for (int i = 0; i < found; ++i)
        remoteOf(remotes[i]).assign(paths[i]);
    return found;
}

int wiiuse_connect(wiimote_t** remotes, int count) {
    return countWhere(remotes, count, &Remote::connect);
}

int wiiuse_poll(wiimote_t** remotes, int count) {
    return countWhere(remotes, count, &Remote::poll);
}

void wiiuse_set_leds(wiimote_t* remote, unsigned leds) {
    remoteOf(remote).setLeds(leds);
}

void wiiuse_rumble(wiimote_t* remote, bool on) {
    remoteOf(remote).setRumble(on);
}

void wiiuse_toggle_rumble(wiimote_t* remote) {
    wiiuse_rumble(remote, !(remote->state & wiiuse::Rumbling));
}
