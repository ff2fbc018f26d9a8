#include "WindowInput.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace korvex {

namespace {

constexpr double doubleClickSeconds = 0.4;

/// A driver spends its first few motion events on centring the pointer. It gets empty ones, so no real motion is lost.
constexpr int settlingEvents = 4;

/// A driver works only in the foreground, and waits a moment before it believes a key's release. So the foreground
/// outlasts the focus by this many frames, or a key that was held at its loss would stay down until it is back.
constexpr int lingeringFrames = 3;

osg::Vec2i pixelOf(const osgGA::GUIEventAdapter& event) {
    return {static_cast<int>(std::lround(event.getX())), static_cast<int>(std::lround(event.getY()))};
}

} // namespace

void WindowInput::poll() {
    const std::vector<Event::ScrollingMotion> wheelTurns = desktop::takeWheelTurns(window);
    window.checkEvents();
    osgGA::EventQueue::Events events;
    window.getEventQueue()->takeEvents(events);

    followFocus();
    for (const auto& event : events)
        if (const Event* windowEvent = event->asGUIEventAdapter())
            handle(*windowEvent);
    for (const Event::ScrollingMotion turn : wheelTurns)
        scroll(turn);
    // Last, so that the click which brings the window to the front is not also a click in it.
    if (const std::optional<desktop::Pointer> pointer = focused ? desktop::queryPointer(window) : std::nullopt)
        followPointer(*pointer);
}

void WindowInput::followFocus() {
    const bool wasFocused = std::exchange(focused, desktop::hasFocus(window));
    foregroundFrames = focused ? lingeringFrames + 1 : std::max(0, foregroundFrames - 1);
    if (wasFocused && !focused)
        releaseEverything();
}

void WindowInput::followPointer(const desktop::Pointer& pointer) {
    if (captured && pointer.altHeld && heldButtons.empty())
        freePointer();
    else if (!captured && isOffered(pointer))
        capturePointer(pointer.position);
    if (!captured)
        return;

    // When the window has moved under the pointer, the offset is no motion of the mouse.
    if (!std::exchange(windowMoved, false))
        moveTo(pointer.position);
    if (pointer.position != centre())
        desktop::movePointerBy(window, centre() - pointer.position);
    reported = centre();
}

bool WindowInput::isOffered(const desktop::Pointer& pointer) const {
    // A drag of the title bar or a border runs ahead of the window and into it, and would follow every warp.
    const osg::GraphicsContext::Traits& size = *window.getTraits();
    const osg::Vec2i& place = pointer.position;
    const bool inside = place.x() >= 0 && place.y() >= 0 && place.x() < size.width && place.y() < size.height;
    return inside && !pointer.buttonHeld && !pointer.altHeld;
}

void WindowInput::capturePointer(const osg::Vec2i& position) {
    captured = true;
    reported = position;
    window.useCursor(false);
    for (int count = 0; count < settlingEvents; ++count)
        send(*makeEvent(Event::MOVE));
}

void WindowInput::freePointer() {
    captured = false;
    window.useCursor(true);
}

void WindowInput::releaseEverything() {
    while (!heldKeys.empty())
        releaseKey(heldKeys.begin()->first);
    for (const int button : std::exchange(heldButtons, {}))
        sendButton(Event::RELEASE, button);
    freePointer();
}

void WindowInput::handle(const Event& event) {
    const Event::EventType type = event.getEventType();
    if (type == Event::CLOSE_WINDOW) {
        world.stop(EXIT_SUCCESS);
    } else if (type == Event::RESIZE) {
        windowMoved = true;
    } else if (type == Event::KEYDOWN && focused) {
        pressKey(event);
    } else if (type == Event::KEYUP) {
        releaseKey(event.getUnmodifiedKey());
    } else if (type == Event::PUSH && captured) {
        pressButton(event);
    } else if (type == Event::RELEASE && heldButtons.erase(event.getButton())) {
        moveTo(pixelOf(event));
        sendButton(type, event.getButton());
    }
}

void WindowInput::scroll(Event::ScrollingMotion turn) {
    if (!captured)
        return;
    const osg::ref_ptr<Event> event = makeEvent(Event::SCROLL);
    event->setScrollingMotion(turn);
    send(*event);
}

void WindowInput::pressKey(const Event& event) {
    const bool control = event.getModKeyMask() & Event::MODKEY_CTRL;
    if (control && event.getUnmodifiedKey() == Event::KEY_Q) {
        world.stop(EXIT_SUCCESS);
        return;
    }
    // With Ctrl held, X11 turns letters and the space bar into control characters.
    const int key = control && event.getKey() < ' ' ? event.getUnmodifiedKey() : event.getKey();
    if (heldKeys.emplace(event.getUnmodifiedKey(), key).second)
        sendKey(Event::KEYDOWN, key);
}

void WindowInput::releaseKey(int unmodifiedKey) {
    if (const auto held = heldKeys.extract(unmodifiedKey))
        sendKey(Event::KEYUP, held.mapped());
}

void WindowInput::pressButton(const Event& event) {
    const int button = event.getButton();
    moveTo(pixelOf(event));
    heldButtons.insert(button);
    sendButton(Event::PUSH, button);

    const bool second = button == lastButton && event.getTime() - lastPressTime < doubleClickSeconds;
    if (second)
        sendButton(Event::DOUBLECLICK, button);
    lastButton = second ? 0 : button;
    lastPressTime = event.getTime();
}

void WindowInput::moveTo(const osg::Vec2i& pixel) {
    if (pixel != reported)
        send(*makeEvent(heldButtons.empty() ? Event::MOVE : Event::DRAG, pixel - std::exchange(reported, pixel)));
}

osg::Vec2i WindowInput::centre() const {
    return {window.getTraits()->width / 2, window.getTraits()->height / 2};
}

osg::ref_ptr<WindowInput::Event> WindowInput::makeEvent(Event::EventType type, const osg::Vec2i& motion) const {
    osg::ref_ptr<Event> event = new Event;
    event->setEventType(type);
    // A range about 0, so that no motion is exactly 0 in normalised coordinates, whatever the window's size.
    const float halfWidth = static_cast<float>(window.getTraits()->width) / 2;
    const float halfHeight = static_cast<float>(window.getTraits()->height) / 2;
    event->setInputRange(-halfWidth, -halfHeight, halfWidth, halfHeight);
    event->setMouseYOrientation(Event::Y_INCREASING_UPWARDS);
    event->setX(static_cast<float>(motion.x()));
    event->setY(static_cast<float>(-motion.y()));
    return event;
}

void WindowInput::sendKey(Event::EventType type, int key) {
    const osg::ref_ptr<Event> event = makeEvent(type);
    event->setKey(key);
    send(*event);
}

void WindowInput::sendButton(Event::EventType type, int button) {
    const osg::ref_ptr<Event> event = makeEvent(type);
    event->setButton(button);
    send(*event);
}

} // namespace korvex
