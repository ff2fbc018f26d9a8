#pragma once

#include <korvex/World.h>

namespace osg {
class Image;
}
namespace osgViewer {
class Viewer;
}

namespace korvex {

class WindowInput;

/// Shows the world in a resizable, anti-aliased X11 window, and hands the window's events to the world's devices.
/// Closing it, or Ctrl+Q, stops the world with the status 0. It keeps the mouse to itself unless Alt is held.
/// The world must outlive it.
class Window final : public Viewer {
public:
    /// Opens at the size of the world's avatar view. Throws std::runtime_error when there is no display or no OpenGL.
    explicit Window(World& shown);
    ~Window();

    /// Passes the input on, and runs one frame of the world.
    void advance();
    void draw();

    /// Draws the world as it is now into an image, whose first row is the bottom one.
    osg::ref_ptr<osg::Image> takePicture();
    /// Throws std::runtime_error when the file cannot be written.
    void savePicture(const std::string& path);

    bool isForeground() const override;

private:
    void followSize();

    World& world;
    osg::ref_ptr<osgViewer::Viewer> viewer;
    std::unique_ptr<WindowInput> input;
};

} // namespace korvex
