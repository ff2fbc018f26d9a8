#pragma once

#include <xwiimote.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

/// A remote as the kernel would show it. The test program defines libxwiimote's functions on top of this, and so takes
/// that library's place; all the code above it is the real one.
struct xwii_iface {
    void key(xwii_event_keys code, bool down, xwii_event_types type = XWII_EVENT_KEY);
    void move(xwii_event_types type, const std::vector<xwii_event_abs>& values);
    void plug(std::string kernelName);
    void switchOff();

    bool mayOpen = true;
    std::array<bool, 4> leds{};
    std::vector<bool> motorCommands;

    std::deque<xwii_event> events;
    std::string extension = "none";
    unsigned available = XWII_IFACE_CORE | XWII_IFACE_ACCEL | XWII_IFACE_IR;
    unsigned opened = 0;
};

namespace test {

/// The remotes that are paired with the machine while this object lives.
class FakeRemotes {
public:
    static constexpr int batteryPercent = 75;

    explicit FakeRemotes(std::size_t count);
    ~FakeRemotes();

    xwii_iface& operator[](std::size_t index);
};

} // namespace test
