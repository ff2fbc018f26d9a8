/*
 * Stands in for the xwiimote library: it defines the library's C functions over a list of fake
 * remotes in memory. Tests queue events and change settings, and the code under test fetches them
 * through the usual calls. Motor and light commands are stored for the tests to read. The list is
 * shared by the whole program, so only one FakeRemotes should live at a time.
 */
#include "FakeRemotes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The remote's index is appended to this path, and xwii_iface_new reads it back from there.
const std::string pathPrefix = "/sys/bus/hid/devices/0005:057E:0306.000";
std::vector<xwii_iface> paired;

} // namespace

test::FakeRemotes::FakeRemotes(std::size_t count) {
    paired.resize(count);
}

test::FakeRemotes::~FakeRemotes() {
    paired.clear();
}

xwii_iface& test::FakeRemotes::operator[](std::size_t index) {
    return paired.at(index);
}

void xwii_iface::key(xwii_event_keys code, bool down, xwii_event_types type) {
    move(type, {});
    // The event was just added by move, with zeroed values. The key now takes their place.
    events.back().v.key = {code, down};
}

void xwii_iface::move(xwii_event_types type, const std::vector<xwii_event_abs>& values) {
    xwii_event& event = events.emplace_back();
    event.type = type;
    // The copy has no bounds check, so the caller must not give more values than the event has
    // room for. Those not given stay zero.
    std::ranges::copy(values, event.v.abs);
}

void xwii_iface::plug(std::string kernelName) {
    // The name changes at once, while the event waits in the queue. After two plugs without a poll
    // between them, both events lead to the later name.
    extension = std::move(kernelName);
    move(XWII_EVENT_WATCH, {});
}

void xwii_iface::switchOff() {
    // Events queued earlier are still handed out before the one that leads to the discovery of the
    // loss.
    available = opened = 0;
    move(XWII_EVENT_WATCH, {});
}

/// Lists the remotes last to first, for the system's order means nothing.
struct xwii_monitor {
    std::size_t unlisted = paired.size();
};

/// With no remote there is no list either, which spares the tests the wait for one to be switched on.
xwii_monitor* xwii_monitor_new(bool, bool) {
    return paired.empty() ? nullptr : new xwii_monitor;
}

void xwii_monitor_unref(xwii_monitor* monitor) {
    delete monitor;
}

char* xwii_monitor_poll(xwii_monitor* monitor) {
    // For two remotes this gives index 1, then 0, then null. The caller has to free each path.
    return monitor->unlisted ? ::strdup((pathPrefix + std::to_string(--monitor->unlisted)).c_str()) : nullptr;
}

int xwii_iface_new(xwii_iface** device, const char* path) {
    *device = &paired.at(std::stoul(path + pathPrefix.size()));
    return 0;
}

void xwii_iface_unref(xwii_iface* device) {
    // Nothing is deleted, for the list owns the remote. It can be opened again, and its recorded
    // commands remain.
    device->opened = 0;
}

int xwii_iface_watch(xwii_iface*, bool) {
    return 0;
}

int xwii_iface_open(xwii_iface* device, unsigned interfaces) {
    if (!device->mayOpen)
        return -EACCES;
    // Interfaces that the remote lacks are left out without an error, so the caller has to ask
    // what was really opened.
    device->opened |= interfaces & device->available;
    return 0;
}

unsigned xwii_iface_opened(xwii_iface* device) {
    return device->opened;
}

unsigned xwii_iface_available(xwii_iface* device) {
    return device->available;
}

int xwii_iface_dispatch(xwii_iface* device, xwii_event* event, size_t) {
    if (device->events.empty())
        return -EAGAIN;
    *event = device->events.front();
    device->events.pop_front();
    return 0;
}

int xwii_iface_rumble(xwii_iface* device, bool on) {
    device->motorCommands.push_back(on);
    return 0;
}

int xwii_iface_set_led(xwii_iface* device, unsigned led, bool on) {
    // Lights are numbered from XWII_LED1, so the first goes to index 0.
    device->leds.at(led - XWII_LED1) = on;
    return 0;
}

int xwii_iface_get_battery(xwii_iface*, uint8_t* percent) {
    *percent = test::FakeRemotes::batteryPercent;
    return 0;
}

int xwii_iface_get_extension(xwii_iface* device, char** name) {
    *name = ::strdup(device->extension.c_str());
    return 0;
}
