/*
 * Turns the reports of connected Wii remotes into events, and runs their motors. openDevice has to
 * come before initialize: it settles whether the instance owns the shared connection and under
 * which slot of senderStrings it registers. From then on the owner's update polls, and passes each
 * remote with a filled slot through handle to handle_event, which sends under the address found in
 * that slot.
 */
#include "wiimote/Wiimote.h"

#include "wiimote/Printing.h"

#include <korvex/MTLock.h>
#include <korvex/ReaderWriter.h>
#include <korvex/World.h>
#include <wiiuse/Remotes.h>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace korvexDP_base {
namespace {

using namespace std::chrono_literals;
using namespace wiiuse;

constexpr int maxRemotes = 4;
constexpr int polledRemotes = 2;
constexpr int searchSeconds = 5;
constexpr auto greetingTime = 200ms;

constexpr ButtonName buttonNames[] = {
    {ButtonA, "A"},       {ButtonB, "B"},         {ButtonUp, "Up"},       {ButtonDown, "Down"},
    {ButtonLeft, "Left"}, {ButtonRight, "Right"}, {ButtonMinus, "Minus"}, {ButtonPlus, "Plus"},
    {ButtonOne, "One"},   {ButtonTwo, "Two"},     {ButtonHome, "Home"},
};

korvex::MTLock senderLock;
/// For each remote, the address of the instance that stands for it, or "".
std::array<std::string, polledRemotes> senderStrings;

// Returns a copy, so the lock is free again by the time events go out under the address.
std::string senderOf(std::size_t number) {
    const std::scoped_lock lock(senderLock);
    return senderStrings[number];
}

} // namespace

Wiimote::~Wiimote() {
    Wiimote::closeDevice();
    unregisterSender();
}

int Wiimote::openDevice() {
    if (!pWiimote)
        owner = connect();
    // An instance that finds a connection already open gets slot 1. With three instances, the
    // second and the third both get it, and the one initialized last keeps it.
    senderIndex = owner ? 0 : 1;
    return pWiimote ? 1 : 0;
}

bool Wiimote::connect() {
    pWiimote = wiiuse_init(maxRemotes);
    const int found = wiiuse_find(pWiimote, maxRemotes, searchSeconds);
    const int connected = wiiuse_connect(pWiimote, maxRemotes);
    if (connected == 0) {
        std::puts(found == 0 ? "No pWiimote found." : "Failed to connect to any wiimote.");
        // wiiuse_init has already made the records, so a failure has to free them. The null
        // pointer this leaves lets a later openDevice try again.
        disconnect();
        return false;
    }
    std::printf("Connected to %i pWiimote (of %i found).\n", connected, found);
    return true;
}

void Wiimote::disconnect() {
    wiiuse_cleanup(std::exchange(pWiimote, nullptr), maxRemotes);
}

int Wiimote::closeDevice() {
    // Clearing the flag makes a second call do nothing, and an instance that does not own the
    // connection leaves it open for the others.
    if (std::exchange(owner, false))
        disconnect();
    return 1;
}

bool Wiimote::initialize(korvex::DOMNode* parameters) {
    registerSender();
    if (owner)
        greet();
    const int id = korvex::ReaderWriter::getIntValue(parameters, "WiimoteID", 0);
    // The setting counts from 1 and the array from 0: ID 4 gives index 3. The default 0, like 5,
    // gives no motor, and vibration messages are then ignored.
    motorIndex = id >= 1 && id <= maxRemotes ? std::optional<std::size_t>(id - 1) : std::nullopt;
    return true;
}

void Wiimote::registerSender() {
    const std::scoped_lock lock(senderLock);
    senderStrings[senderIndex] = getSenderString();
}

void Wiimote::unregisterSender() {
    const std::scoped_lock lock(senderLock);
    // Searches by address and not by senderIndex, so a slot that another instance has since taken
    // over stays as it is.
    std::ranges::replace(senderStrings, getSenderString(), std::string());
}

/// Shows each remote its number, and buzzes those that are listened to.
void Wiimote::greet() {
    for (int i = 0; i < maxRemotes; ++i)
        wiiuse_set_leds(pWiimote[i], Led1 << i);
    for (const bool on : {true, false}) {
        for (int i = 0; i < polledRemotes; ++i)
            wiiuse_rumble(pWiimote[i], on);
        std::this_thread::sleep_for(greetingTime);
    }
}

void Wiimote::onMessageVibration(const korvex::MessageBool& message) {
    if (!pWiimote || !motorIndex)
        return;
    wiimote_t* const remote = pWiimote[*motorIndex];
    // The library call flips the motor, so without this comparison a second "on" in a row would
    // stop it.
    if (message.value != ((remote->state & Rumbling) != 0))
        wiiuse_toggle_rumble(remote);
}

void Wiimote::update() {
    if (!owner || wiiuse_poll(pWiimote, polledRemotes) == 0)
        return;
    // A receiver may close this device, which frees the records: hence the copy, and the second look at `owner`.
    for (std::size_t i = 0; i < polledRemotes && owner; ++i)
        if (!senderOf(i).empty())
            handle(i, wiimote_t(*pWiimote[i]));
}

void Wiimote::handle(std::size_t number, const wiimote_t& remote) {
    switch (remote.event) {
    case Event::None:
        break;
    case Event::Input:
        handle_event(number, remote);
        break;
    case Event::Status:
        handle_ctrl_status(remote);
        break;
    case Event::Disconnect:
        handle_disconnect(remote);
        break;
    case Event::NunchukInserted:
        std::puts("Nunchuk inserted.");
        break;
    case Event::ClassicInserted:
        std::puts("Classic controller inserted.");
        break;
    case Event::GuitarInserted:
        handle_ctrl_status(remote);
        std::puts("Guitar Hero 3 controller inserted.");
        break;
    case Event::NunchukRemoved:
    case Event::ClassicRemoved:
    case Event::GuitarRemoved:
        handle_ctrl_status(remote);
        std::puts("An expansion was removed.");
        break;
    }
}

void Wiimote::handle_event(std::size_t number, const wiimote_t& remote) {
    // To the address of the instance registered for the remote, whichever instance polls.
    const auto send = [sender = senderOf(number)](const char* pin, const korvex::KorvexMessage& message) {
        korvex::world().getEventDispatcherPtr()->reportEvent(sender + '#' + pin, message);
    };
    for (const auto& [bit, name] : buttonNames) {
        // A button held over several reports has its bit in heldButtons too, so its name goes out
        // once, at the press.
        if (remote.buttons & ~remote.heldButtons & bit)
            send("Button", korvex::MessageString{name});
        else if (remote.releasedButtons & bit)
            send("Button", korvex::MessageString{std::string(name) + ".rel"});
    }
    if (remote.state & AccelerometerInUse) {
        const auto [roll, pitch, yaw] = remote.orientation;
        send("Orientation", korvex::MessageVec3{{roll, pitch, yaw}});
    }
    if (remote.state & CameraInUse)
        printInfrared(remote.infrared);
    printExpansionControls(remote);
}

} // namespace korvexDP_base
