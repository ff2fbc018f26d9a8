#pragma once

#include <osg/Vec2i>
#include <osgGA/GUIEventAdapter>

#include <optional>
#include <vector>

namespace osgViewer {
class GraphicsWindow;
}

/// What the window needs of X11 beyond OpenSceneGraph's own layer. Pixels count from the window's top left corner.
namespace korvex::desktop {

/// Throws std::runtime_error, naming the display, when no X server answers.
void requireDisplay();

/// Whether key presses go to the window. Without a window manager the keyboard follows the pointer; the window then
/// counts as focused wherever the pointer is, since a quick move can carry it outside for a moment.
bool hasFocus(osgViewer::GraphicsWindow& window);

/// As the X server has it now, also while the window manager keeps the events to itself.
struct Pointer {
    osg::Vec2i position;
    bool buttonHeld = false;
    bool altHeld = false;
};

/// Nothing while the pointer is on another screen.
std::optional<Pointer> queryPointer(osgViewer::GraphicsWindow& window);
void movePointerBy(osgViewer::GraphicsWindow& window, const osg::Vec2i& offset);

/// Takes the wheel's turns over the window out of the events that have come, in the order it turned. OpenSceneGraph
/// knows only the vertical wheel, and would make a button of no name of each side scroll.
std::vector<osgGA::GUIEventAdapter::ScrollingMotion> takeWheelTurns(osgViewer::GraphicsWindow& window);

} // namespace korvex::desktop
