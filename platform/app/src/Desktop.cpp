/*
 * Talks to the X server directly: tests that a display can be opened, asks about focus and
 * pointer, moves the pointer, and takes wheel events off the queue. The functions that are given a
 * window reach its display connection through native, and nothing is remembered between calls.
 */
#include "Desktop.h"

#include <osgViewer/api/X11/GraphicsWindowX11>

#include <iterator>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// Closing the display unloads the OpenGL driver, and what the driver keeps for good would then be taken for a leak.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace korvex::desktop {

namespace {

// Throws std::bad_cast for a window that is not an X11 one.
osgViewer::GraphicsWindowX11& native(osgViewer::GraphicsWindow& window) {
    return dynamic_cast<osgViewer::GraphicsWindowX11&>(window);
}

/// X11's buttons 4 to 7, one turn of the wheel each.
constexpr osgGA::GUIEventAdapter::ScrollingMotion wheelWays[] = {
    osgGA::GUIEventAdapter::SCROLL_UP, osgGA::GUIEventAdapter::SCROLL_DOWN, osgGA::GUIEventAdapter::SCROLL_LEFT,
    osgGA::GUIEventAdapter::SCROLL_RIGHT};

bool isWheel(const XButtonEvent& event) {
    return event.button >= Button4 && event.button < Button4 + std::size(wheelWays);
}

/// Each turn comes as a press and a release; the release says nothing more.
Bool isWheelOver(Display*, XEvent* event, XPointer window) {
    const bool button = event->type == ButtonPress || event->type == ButtonRelease;
    return button && event->xbutton.window == *reinterpret_cast<::Window*>(window) && isWheel(event->xbutton);
}

} // namespace

void requireDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        throw std::runtime_error(std::string("cannot open the display \"") + XDisplayName(nullptr) + '"');
    XCloseDisplay(display);
}

bool hasFocus(osgViewer::GraphicsWindow& window) {
    ::Window focused = None;
    int revert = 0;
    XGetInputFocus(native(window).getEventDisplay(), &focused, &revert);
    // PointerRoot means that the focus follows the pointer and no single window holds it; that
    // counts as having the focus.
    return focused == native(window).getWindow() || focused == PointerRoot;
}

std::optional<Pointer> queryPointer(osgViewer::GraphicsWindow& window) {
    ::Window root = None;
    ::Window child = None;
    osg::Vec2i onScreen;
    osg::Vec2i position;
    unsigned held = 0;
    // Fails when the pointer is on another screen, where it has no position relative to this
    // window.
    if (!XQueryPointer(native(window).getEventDisplay(), native(window).getWindow(), &root, &child, &onScreen.x(),
                       &onScreen.y(), &position.x(), &position.y(), &held))
        return std::nullopt;
    return Pointer{position, (held & (Button1Mask | Button2Mask | Button3Mask)) != 0, (held & Mod1Mask) != 0};
}

void movePointerBy(osgViewer::GraphicsWindow& window, const osg::Vec2i& offset) {
    Display* display = native(window).getEventDisplay();
    // Without a destination window the pointer moves by the offset from where it is. The XSync
    // after it waits for the server, so a later queryPointer does not see the old place.
    XWarpPointer(display, None, None, 0, 0, 0, 0, offset.x(), offset.y());
    XSync(display, False);
}

std::vector<osgGA::GUIEventAdapter::ScrollingMotion> takeWheelTurns(osgViewer::GraphicsWindow& window) {
    ::Window over = native(window).getWindow();
    std::vector<osgGA::GUIEventAdapter::ScrollingMotion> turns;
    XEvent event;
    // Takes only this window's wheel events out of the queue and leaves the others in their order.
    // Releases are removed too, but add no turn. Button 5 gives index 1, SCROLL_DOWN.
    while (XCheckIfEvent(native(window).getEventDisplay(), &event, isWheelOver, reinterpret_cast<XPointer>(&over)))
        if (event.type == ButtonPress)
            turns.push_back(wheelWays[event.xbutton.button - Button4]);
    return turns;
}

} // namespace korvex::desktop
