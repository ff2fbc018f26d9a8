#pragma once

#include "TestHost.h"

#include <osg/Image>

namespace test {

/// An X server of the test's own, which DISPLAY names from now on.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// Runs xdotool with these blank-separated arguments, to its end, and gives what it printed.
    static std::string xdotool(const std::string& arguments);

private:
    Process server;
};

/// A user at the real window of a host: each action goes through the X server, and is followed by the frames it needs.
/// The display must outlive the host:
///
///     test::VirtualDisplay display;
///     test::TestHost host("data/scenes/art.xml");
///     test::User user(host);
class User {
public:
    /// Opens the host's window.
    explicit User(korvex::Replay& driven);

    void xdotool(const std::string& arguments);
    /// In pixels, to the right and down.
    void moveBy(int x, int y);
    /// Buttons are 1 left, 2 middle, 3 right, 4 and 5 the wheel.
    void click(int button = 1) { xdotool("click " + std::to_string(button)); }
    void press(int button = 1) { xdotool("mousedown " + std::to_string(button)); }
    void release(int button = 1) { xdotool("mouseup " + std::to_string(button)); }
    /// Presses and releases a key, by its X11 name.
    void key(const std::string& name) { xdotool("key " + name); }

    /// What the window shows. If KORVEX_PICTURES names a folder, the picture is also left there as NAME.png.
    osg::ref_ptr<osg::Image> look(const std::string& name);

private:
    korvex::Replay& host;
};

/// The share, from 0 to 1, of the pixels whose colour passes the test.
double shareOf(const osg::Image& picture, const std::function<bool(const osg::Vec4f&)>& passes);
/// The share of the pixels that differ plainly between two pictures of one size.
double shareChanged(const osg::Image& before, const osg::Image& after);

} // namespace test
