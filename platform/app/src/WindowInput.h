#pragma once

#include "Desktop.h"

#include <korvex/World.h>

#include <osg/Vec2i>
#include <osgViewer/GraphicsWindow>

#include <set>

namespace korvex {

/// Turns what X11 reports into the events that a driver of a relative mouse needs:
///
/// - An event's position is the motion since the event before it, so their sum is exactly what the mouse did. X11's
///   own motion events cannot give that, because each repeats the offset so far and every warp echoes. They are
///   dropped; the pointer is read once a frame instead, and moved back by as much as it has strayed.
/// - Every press has one release: a held key does not repeat, is released under the name it was pressed with whatever
///   the modifiers do in between, and is released when the window loses the focus.
/// - The pointer is the desktop's while another window has the focus, while Alt is held, and from then on until it is
///   over the window with no button down. That is the way to the title bar and the borders.
/// - The wheel turns all four ways, each turn once. The turns of a frame come after its keys and buttons, in the order
///   the wheel turned.
class WindowInput : private osgGA::GUIActionAdapter {
public:
    WindowInput(World& driven, osgViewer::GraphicsWindow& source) : world(driven), window(source) {}

    /// Passes on all that has happened since the last call.
    void poll();
    bool isForeground() const { return foregroundFrames > 0; }

private:
    using Event = osgGA::GUIEventAdapter;

    void followFocus();
    void followPointer(const desktop::Pointer& pointer);
    bool isOffered(const desktop::Pointer& pointer) const;
    void capturePointer(const osg::Vec2i& position);
    void freePointer();
    void releaseEverything();
    void handle(const Event& event);
    void pressKey(const Event& event);
    void releaseKey(int unmodifiedKey);
    void pressButton(const Event& event);
    void scroll(Event::ScrollingMotion turn);
    void moveTo(const osg::Vec2i& pixel);
    osg::Vec2i centre() const;

    osg::ref_ptr<Event> makeEvent(Event::EventType type, const osg::Vec2i& motion = {}) const;
    void sendKey(Event::EventType type, int key);
    void sendButton(Event::EventType type, int button);
    void send(const Event& event) { world.getDeviceManagerPtr()->handleEvent(event, *this); }

    // The window is drawn every frame, and the pointer is put back here.
    void requestRedraw() override {}
    void requestContinuousUpdate(bool) override {}
    void requestWarpPointer(float, float) override {}

    World& world;
    osgViewer::GraphicsWindow& window;
    bool focused = false;
    int foregroundFrames = 0;
    bool captured = false;
    bool windowMoved = false;
    osg::Vec2i reported;         ///< The pixel up to which the pointer's motion has been passed on.
    std::map<int, int> heldKeys; ///< The symbol that each was pressed with, by its symbol without modifiers.
    std::set<int> heldButtons;
    int lastButton = 0;
    double lastPressTime = 0;
};

} // namespace korvex
