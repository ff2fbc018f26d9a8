/*
 * Runs one remote from connection to loss, and reports one event per poll. A poll either reads the
 * waiting input into the record or, while notices are queued, leaves the input alone and takes the
 * oldest notice. When the library signals a change of the device, the interfaces are opened again
 * and the battery and expansion are looked at anew, which may queue further notices. A lost device
 * is dropped at once, but its buttons are released in a poll before the disconnect is reported.
 */
#include "Remote.h"

#include "Decoder.h"

#include <cerrno>
#include <string_view>
#include <utility>

namespace wiiuse {
namespace {

/// A remote has the first of these and a Pro Controller the second, for as long as it is connected.
constexpr unsigned buttonInterfaces = XWII_IFACE_CORE | XWII_IFACE_PRO_CONTROLLER;
constexpr unsigned wantedInterfaces = buttonInterfaces | XWII_IFACE_ACCEL | XWII_IFACE_IR;
constexpr unsigned ledCount = 4;

struct ExpansionKind {
    std::string_view kernelName;
    Expansion expansion;
    Event inserted, removed;
};

// Two names share the classic expansion. A search by expansion stops at the first of them, which
// does no harm because both rows carry the same events.
constexpr ExpansionKind expansionKinds[] = {
    {"nunchuk", Expansion::Nunchuk, Event::NunchukInserted, Event::NunchukRemoved},
    {"classic", Expansion::Classic, Event::ClassicInserted, Event::ClassicRemoved},
    {"procontroller", Expansion::Classic, Event::ClassicInserted, Event::ClassicRemoved},
    {"guitar", Expansion::Guitar, Event::GuitarInserted, Event::GuitarRemoved},
};

Expansion expansionOf(xwii_iface* device) {
    char* text = nullptr;
    if (xwii_iface_get_extension(device, &text) != 0)
        return Expansion::None;
    const OwnedText name(text);
    for (const ExpansionKind& kind : expansionKinds)
        if (kind.kernelName == name.get())
            return kind.expansion;
    return Expansion::None;
}

const ExpansionKind* kindOf(Expansion expansion) {
    for (const ExpansionKind& kind : expansionKinds)
        if (kind.expansion == expansion)
            return &kind;
    return nullptr;
}

} // namespace

bool Remote::connect() {
    if (device)
        return true;
    xwii_iface* created = nullptr;
    if (path.empty() || xwii_iface_new(&created, path.c_str()) != 0)
        return false;
    device.reset(created);
    if (!openInterfaces()) {
        device.reset();
        return false;
    }
    xwii_iface_watch(device.get(), true);
    // Queued before the expansion is examined, so the first poll reports the status and the next
    // one an expansion that was already plugged in.
    notices.push_back(Event::Status);
    examine();
    return true;
}

bool Remote::openInterfaces() {
    const unsigned interfaces = wantedInterfaces & xwii_iface_available(device.get());
    // Only the motor needs the right to write.
    if (xwii_iface_open(device.get(), interfaces | XWII_IFACE_WRITABLE) != 0)
        xwii_iface_open(device.get(), interfaces);
    // What is open now decides, not the result of the call: a remote without a camera or
    // accelerometer is still usable, one without buttons is not.
    const unsigned opened = xwii_iface_opened(device.get());
    const bool usable = (opened & buttonInterfaces) != 0;
    // The kernel runs the camera while its interface is open.
    state = usable && (opened & XWII_IFACE_IR) ? state | CameraInUse : state & ~CameraInUse;
    return usable;
}

bool Remote::poll() {
    const unsigned before = buttons;
    const bool input = notices.empty() && readInput();
    // If the last input was read in this same poll, the buttons stay for now and are released in
    // the next.
    if (!device && !input)
        buttons = 0;
    heldButtons = before & buttons;
    // If A and B (0x000C) were down and now A and Two (0x0009) are, 0x0008 is held and 0x0004
    // released.
    releasedButtons = before & ~buttons;

    if (input || buttons != before) {
        event = Event::Input;
    } else if (!notices.empty()) {
        event = notices.front();
        notices.pop_front();
    } else {
        event = Event::None;
    }
    return event != Event::None;
}

bool Remote::readInput() {
    // Suppose a press and a release of A are both waiting. The press sets 0x0008, so the release
    // finds its bit among those changed since here, is put back and ends the loop. The next read
    // takes it first, against a new starting point.
    const unsigned before = buttons;
    bool input = false;
    while (const auto next = nextEvent()) {
        if (next->type == XWII_EVENT_WATCH) {
            openInterfaces() ? examine() : lose();
        } else if (buttonOf(*next) & (buttons ^ before)) {
            postponed = next; // A button's second change would hide its first.
            break;
        } else {
            input |= decode(*next, *this);
        }
    }
    return input;
}

std::optional<xwii_event> Remote::nextEvent() {
    if (postponed || !device)
        return std::exchange(postponed, std::nullopt);
    xwii_event next{};
    const int result = xwii_iface_dispatch(device.get(), &next, sizeof next);
    if (result == 0)
        return next;
    // Neither an empty queue nor an interrupting signal means that the remote is gone; other
    // errors do.
    if (result != -EAGAIN && result != -EINTR)
        lose();
    return std::nullopt;
}

/// Reading the battery is a round trip over the radio, so this is done only when the remote has changed.
void Remote::examine() {
    if (std::uint8_t percent = 0; xwii_iface_get_battery(device.get(), &percent) == 0)
        batteryLevel = static_cast<float>(percent) / 100;

    const Expansion present = expansionOf(device.get());
    if (present == expansion)
        return;
    // Removal goes first, so swapping a nunchuk for a guitar is reported in the order in which it
    // happened.
    if (const ExpansionKind* kind = kindOf(expansion))
        notices.push_back(kind->removed);
    if (const ExpansionKind* kind = kindOf(present))
        notices.push_back(kind->inserted);
    expansion = present;
    expansionControls = {};
}

// Leaves the buttons for poll to clear, so that their release gets reported, and the path for
// another attempt to connect.
void Remote::lose() {
    device.reset();
    state = 0;
    notices.push_back(Event::Disconnect);
}

void Remote::setLeds(unsigned wanted) {
    for (unsigned i = 0; device && i < ledCount; ++i) {
        const unsigned bit = Led1 << i;
        // An LED is recorded only once the driver has accepted it, so a failure leaves its bit as
        // it was.
        if (xwii_iface_set_led(device.get(), XWII_LED1 + i, (wanted & bit) != 0) == 0)
            leds = (leds & ~bit) | (wanted & bit);
    }
}

void Remote::setRumble(bool on) {
    if (device && xwii_iface_rumble(device.get(), on) == 0)
        state = on ? state | Rumbling : state & ~Rumbling;
}

} // namespace wiiuse
