/*
 * Window events come in through `handle`, which passes them to `dispatch` only while the window is
 * in front; there the codes are looked up in the name tables and sent through the pins. Key
 * releases take a longer way: `dispatch` only stamps them in `releaseStamps`, and a later `update`
 * sends those that no new press has cancelled. So `update` has to keep running for releases to go
 * out. Mouse moves are read as the distance from the window's centre, which holds only because the
 * pointer is put back there each time.
 */
#include "KeyboardMouse.h"

#include <korvex/World.h>

#include <span>

namespace korvexDP_base {
namespace {

using Event = osgGA::GUIEventAdapter;

/// Auto-repeat sends an up and a down together, so a key counts as released only when it stays up longer than this.
constexpr double releaseDelayMs = 2.0;
/// The first moves come from wherever the pointer was before, and would be a jump.
constexpr int warpsBeforeMotion = 3;
constexpr int firstSpecialKey = 0xFF00;
constexpr const char* released = ".rel";

struct Name {
    int code;
    const char* text;
};

// clang-format off
constexpr Name keyNames[] = {
    {Event::KEY_Space, "Space"},            {Event::KEY_BackSpace, "BackSpace"},    {Event::KEY_Tab, "Tab"},
    {Event::KEY_Return, "Return"},          {Event::KEY_Escape, "Esc"},             {Event::KEY_Print, "Print"},
    {Event::KEY_Pause, "Pause"},            {Event::KEY_Break, "Break"},            {Event::KEY_Sys_Req, "SysReq"},
    {Event::KEY_Scroll_Lock, "ScrollLock"}, {Event::KEY_Num_Lock, "NumLock"},       {Event::KEY_Caps_Lock, "CapsLock"},
    {Event::KEY_Insert, "Ins"},             {Event::KEY_Home, "Home"},              {Event::KEY_Page_Up, "PageUp"},
    {Event::KEY_Delete, "Del"},             {Event::KEY_End, "End"},                {Event::KEY_Page_Down, "PageDown"},
    {Event::KEY_Left, "Left"},              {Event::KEY_Right, "Right"},
    {Event::KEY_Up, "Up"},                  {Event::KEY_Down, "Down"},
    {Event::KEY_KP_Add, "NumPad+"},         {Event::KEY_KP_Subtract, "NumPad-"},
    {Event::KEY_Shift_L, "LeftShift"},      {Event::KEY_Shift_R, "RightShift"},
    {Event::KEY_Control_L, "LeftControl"},  {Event::KEY_Control_R, "RightControl"},
    {Event::KEY_Meta_L, "LeftMeta"},        {Event::KEY_Meta_R, "RightMeta"},
    {Event::KEY_Alt_L, "LeftAlt"},          {Event::KEY_Alt_R, "RightAlt"},
    {Event::KEY_F1, "F1"},                  {Event::KEY_F2, "F2"},                  {Event::KEY_F3, "F3"},
    {Event::KEY_F4, "F4"},                  {Event::KEY_F5, "F5"},                  {Event::KEY_F6, "F6"},
    {Event::KEY_F7, "F7"},                  {Event::KEY_F8, "F8"},                  {Event::KEY_F9, "F9"},
    {Event::KEY_F10, "F10"},                {Event::KEY_F11, "F11"},                {Event::KEY_F12, "F12"},
};
// clang-format on

constexpr Name buttonNames[] = {{Event::LEFT_MOUSE_BUTTON, "LeftButton"},
                                {Event::MIDDLE_MOUSE_BUTTON, "MiddleButton"},
                                {Event::RIGHT_MOUSE_BUTTON, "RightButton"}};

constexpr Name scrollNames[] = {{Event::SCROLL_LEFT, "Left"},
                                {Event::SCROLL_RIGHT, "Right"},
                                {Event::SCROLL_UP, "Up"},
                                {Event::SCROLL_DOWN, "Down"}};

std::optional<std::string> nameIn(std::span<const Name> names, int code) {
    for (const Name& name : names)
        if (name.code == code)
            return name.text;
    return std::nullopt;
}

std::optional<std::string> keyToString(int key) {
    auto name = nameIn(keyNames, key);
    // The table is asked first, so the space bar gives "Space" and not a blank. Other codes below
    // 0xFF00 become a single character, 97 giving "a"; a special key that the table lacks has no
    // name.
    if (!name && key < firstSpecialKey)
        return std::string(1, static_cast<char>(key));
    return name;
}

void sendName(const korvex::OutputPin<korvex::MessageString>& pin, const std::optional<std::string>& name,
              const char* suffix = "") {
    // A code without a name sends nothing, so an unlisted button or key is passed over here.
    if (name)
        pin.send({*name + suffix});
}

bool isInForeground() {
    const korvex::Viewer* viewer = korvex::world().getViewerPtr();
    return !viewer || viewer->isForeground();
}

void centrePointer(const Event& event, osgGA::GUIActionAdapter& actions) {
    actions.requestWarpPointer((event.getXmin() + event.getXmax()) / 2, (event.getYmin() + event.getYmax()) / 2);
}

} // namespace

void KeyboardMouse::update() {
    // Releases that come due in the background wait in the map until the window is in front again.
    if (!isInForeground())
        return;
    const korvex::Tick now = korvex::Timer::instance()->tick();
    for (auto entry = releaseStamps.begin(); entry != releaseStamps.end();) {
        // The iterator moves on before the entry is erased, since erasing would invalidate it.
        // `key` and `stamp` are copies and outlive the entry.
        const auto [key, stamp] = *entry++;
        // An empty stamp marks a key that went down again. Its entry stays until the next up
        // stamps it anew, so a held key that repeats down, up, down sends one press, and its
        // release only after the last up.
        if (stamp && korvex::Timer::delta_m(*stamp, now) > releaseDelayMs) {
            releaseStamps.erase(key);
            keyRelease(key);
        }
    }
}

bool KeyboardMouse::handle(const Event& event, osgGA::GUIActionAdapter& actions) {
    if (!isInForeground()) {
        windowInactive = true;
    } else if (windowInactive) {
        // The event that finds the window back in front is used up here: it only centres the
        // pointer, and the count of ignored moves starts again.
        windowInactive = false;
        warpCount = 0;
        centrePointer(event, actions);
    } else {
        dispatch(event, actions);
    }
    return false;
}

void KeyboardMouse::dispatch(const Event& event, osgGA::GUIActionAdapter& actions) {
    const auto sendButton = [&](const auto& pin, const char* suffix) {
        // The position goes out before the button, so that a click is preceded by the move that
        // came with it. This move is not held back by `warpCount`.
        mouseMotion(event, actions);
        sendName(pin, nameIn(buttonNames, event.getButton()), suffix);
    };
    switch (event.getEventType()) {
    case Event::KEYDOWN:
        return keyDown(event.getKey());
    case Event::KEYUP:
        releaseStamps[event.getKey()] = korvex::Timer::instance()->tick();
        return;
    case Event::PUSH:
        return sendButton(mouseButtonPin, "");
    case Event::RELEASE:
        return sendButton(mouseButtonPin, released);
    case Event::DOUBLECLICK:
        return sendButton(mouseDoubleButtonPin, "");
    case Event::SCROLL:
        return sendName(mouseScrollPin, nameIn(scrollNames, event.getScrollingMotion()));
    case Event::DRAG:
    case Event::MOVE:
        // With `warpCount` at 0, 1 and 2 a move only centres the pointer; from the fourth on,
        // moves are sent.
        if (warpCount == warpsBeforeMotion)
            return mouseMotion(event, actions);
        ++warpCount;
        return centrePointer(event, actions);
    default:
        return;
    }
}

void KeyboardMouse::keyDown(int key) {
    // A pending entry means that the up before this was auto-repeat. Clearing its stamp cancels
    // the release, and no second press is sent.
    if (const auto pending = releaseStamps.find(key); pending != releaseStamps.end())
        pending->second.reset();
    else
        keyPress(key);
}

void KeyboardMouse::keyPress(int key) {
    keysDown.insert(key);
    // A key without a name sends no message, but is still counted in `keysDown`.
    sendName(keyPin, keyToString(key));
}

void KeyboardMouse::keyRelease(int key) {
    keysDown.erase(key);
    sendName(keyPin, keyToString(key), released);
}

void KeyboardMouse::mouseMotion(const Event& event, osgGA::GUIActionAdapter& actions) {
    const osg::Vec2f motion(event.getXnormalized(), event.getYnormalized());
    // The normalized position runs from -1 to 1 with 0 at the centre: x = 960 in a window from 0
    // to 1280 gives 0.5. A move to the exact centre, such as a warp may cause, stops here and asks
    // for no further warp.
    if (motion == osg::Vec2f())
        return;
    centrePointer(event, actions);
    mousePositionPin.send({motion});
}

} // namespace korvexDP_base
