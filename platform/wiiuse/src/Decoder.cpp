/*
 * Translates single events of libxwiimote into changes of a record. The event type picks the
 * translation: keys go through one table that serves two button layouts, acceleration becomes roll
 * and pitch, and camera sources become cursor, yaw and distance. The record is the only state, so
 * whatever an event says nothing about stays as earlier events left it. A caller can also look up
 * a key's bit first, without changing the record.
 */
#include "Decoder.h"

#include <xwiimote.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace wiiuse {
namespace {

constexpr unsigned keyUp = 0;
constexpr unsigned keyRepeat = 2;

constexpr float cameraLastColumn = 1023;
constexpr float cameraFocalLength = 1320; // In pixels.
constexpr float sensorBarWidth = 0.205f;  // In metres, between its two lights.
constexpr float joystickRange = 1024;

struct Key {
    xwii_event_keys code;
    unsigned onRemote;
    unsigned onClassic;
};

constexpr Key keys[] = {
    {XWII_KEY_LEFT, ButtonLeft, Classic::Left},
    {XWII_KEY_RIGHT, ButtonRight, Classic::Right},
    {XWII_KEY_UP, ButtonUp, Classic::Up},
    {XWII_KEY_DOWN, ButtonDown, Classic::Down},
    {XWII_KEY_A, ButtonA, Classic::A},
    {XWII_KEY_B, ButtonB, Classic::B},
    {XWII_KEY_PLUS, ButtonPlus, Classic::Plus},
    {XWII_KEY_MINUS, ButtonMinus, Classic::Minus},
    {XWII_KEY_HOME, ButtonHome, Classic::Home},
    {XWII_KEY_ONE, ButtonOne, 0},
    {XWII_KEY_TWO, ButtonTwo, 0},
    {XWII_KEY_X, 0, Classic::X},
    {XWII_KEY_Y, 0, Classic::Y},
    {XWII_KEY_TL, 0, Classic::FullL},
    {XWII_KEY_TR, 0, Classic::FullR},
    {XWII_KEY_ZL, 0, Classic::ZL},
    {XWII_KEY_ZR, 0, Classic::ZR},
};

// The layout is a pointer to one of the table's two bit columns. An auto-repeat gives 0 like an
// unknown key, since it changes nothing about what is held.
unsigned bitOf(const xwii_event_key& key, unsigned Key::*layout) {
    for (const Key& known : keys)
        if (known.code == key.code && key.state != keyRepeat)
            return known.*layout;
    return 0;
}

bool decodeKey(const xwii_event_key& key, unsigned Key::*layout, unsigned& buttons) {
    const unsigned bit = bitOf(key, layout);
    // With a bit of 0 both branches leave the buttons as they are.
    buttons = key.state == keyUp ? buttons & ~bit : buttons | bit;
    return bit != 0;
}

float degreesOf(double opposite, double adjacent) {
    return static_cast<float>(std::atan2(opposite, adjacent) * 180 / std::numbers::pi);
}

/// Takes what the accelerometer feels for gravity alone.
void decodeTilt(const xwii_event_abs& force, Orientation& orientation) {
    orientation.roll = degreesOf(force.x, force.z);
    // The second argument is never negative, so pitch stays within -90 to 90 degrees while roll
    // covers the full turn. A force of (100, 0, 0) gives a roll of 90 and a pitch of 0.
    orientation.pitch = degreesOf(force.y, std::hypot(force.x, force.z));
}

/// Sets the cursor, the distance and the yaw from the sources in view.
void aim(const std::vector<xwii_event_abs>& seen, wiimote_t& record) {
    float x = 0, y = 0;
    for (const xwii_event_abs& source : seen) {
        x += static_cast<float>(source.x) / static_cast<float>(seen.size());
        y += static_cast<float>(source.y) / static_cast<float>(seen.size());
    }
    x = cameraLastColumn - x; // The lights move left in the picture when the remote turns right.
    // Two sources at x 400 and 600 have their middle at 500, which puts the cursor at 523 and the
    // yaw at atan(11.5 / 1320), about 0.5 degrees.
    record.infrared.cursorX = static_cast<unsigned>(std::lround(x));
    record.infrared.cursorY = static_cast<unsigned>(std::lround(y));
    record.orientation.yaw = degreesOf(x - cameraLastColumn / 2, cameraFocalLength);
    if (seen.size() < 2)
        return;
    // By similar triangles, lights 200 pixels apart are 0.205 * 1320 / 200, about 1.35 metres
    // away. Sources on the same spot would divide by zero, so they leave the distance alone.
    if (const double apart = std::hypot(seen[0].x - seen[1].x, seen[0].y - seen[1].y); apart > 0)
        record.infrared.distance = static_cast<float>(sensorBarWidth * cameraFocalLength / apart);
}

// Every slot is entered even when none is visible, so that lost sources stop showing, but the
// cursor and the yaw then keep their last values.
bool decodeCamera(const xwii_event& event, wiimote_t& record) {
    std::vector<xwii_event_abs> seen;
    for (std::size_t slot = 0; slot < record.infrared.sources.size(); ++slot) {
        const xwii_event_abs& source = event.v.abs[slot];
        // The library reports a slot as (0, 0) until the kernel has first told it otherwise.
        const bool visible = xwii_event_ir_is_valid(&source) && (source.x != 0 || source.y != 0);
        record.infrared.sources[slot] = {visible, static_cast<unsigned>(source.x), static_cast<unsigned>(source.y)};
        if (visible)
            seen.push_back(source);
    }
    if (seen.empty())
        return false;
    aim(seen, record);
    return true;
}

/// The kernel's y grows towards the player.
Joystick joystickAt(const xwii_event_abs& stick) {
    const float angle = degreesOf(stick.x, -stick.y);
    const auto deflection = static_cast<float>(std::hypot(stick.x, stick.y));
    // A stick to the left comes out of atan2 as -90 and is turned into 270. A corner such as
    // (1024, 1024) has a deflection of about 1448 and is cut to 1.
    return {angle < 0 ? angle + 360 : angle, std::min(deflection / joystickRange, 1.0f)};
}

// Keeps a classic controller's values that are already there, since each event carries only part
// of them, and replaces anything else by a fresh set.
Classic& classicOf(wiimote_t& record) {
    auto* classic = std::get_if<Classic>(&record.expansionControls);
    return classic ? *classic : record.expansionControls.emplace<Classic>();
}

bool decodeClassicKey(const xwii_event_key& key, Classic& classic) {
    const bool known = decodeKey(key, &Key::onClassic, classic.buttons);
    // These shoulder buttons are plain switches.
    classic.leftShoulder = classic.buttons & Classic::FullL ? 1 : 0;
    classic.rightShoulder = classic.buttons & Classic::FullR ? 1 : 0;
    return known;
}

} // namespace

bool decode(const xwii_event& event, wiimote_t& record) {
    switch (event.type) {
    case XWII_EVENT_KEY:
        return decodeKey(event.v.key, &Key::onRemote, record.buttons);
    case XWII_EVENT_ACCEL:
        record.state |= AccelerometerInUse;
        decodeTilt(event.v.abs[0], record.orientation);
        return true;
    case XWII_EVENT_IR:
        return decodeCamera(event, record);
    case XWII_EVENT_PRO_CONTROLLER_KEY:
        return decodeClassicKey(event.v.key, classicOf(record));
    case XWII_EVENT_PRO_CONTROLLER_MOVE:
        classicOf(record).leftJoystick = joystickAt(event.v.abs[0]);
        classicOf(record).rightJoystick = joystickAt(event.v.abs[1]);
        return true;
    default:
        return false;
    }
}

unsigned buttonOf(const xwii_event& event) {
    return event.type == XWII_EVENT_KEY ? bitOf(event.v.key, &Key::onRemote) : 0;
}

} // namespace wiiuse
