#pragma once

#include <korvex/Device.h>
#include <korvex/Pins.h>

#include <osgGA/GUIEventHandler>

#include <map>
#include <set>

namespace korvexDP_base {

/// Turns the window's events into messages, while the window is in the foreground. A press sends the name of the key
/// or button, and its release that name with ".rel".
///
/// The mouse is a relative device: the pointer is put back to the centre after each move, and the move is what is
/// sent, in units of half the window.
class KeyboardMouse : public korvex::Device, public osgGA::GUIEventHandler {
public:
    KeyboardMouse() : Device("KeyboardMouse") {}

    /// There is nothing to open or close.
    int openDevice() override { return 0; }
    int closeDevice() override { return 0; }
    /// Sends the key releases that have come due.
    void update() override;

    using GUIEventHandler::handle;
    /// Always false: the event is left for other handlers too.
    bool handle(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter& actions) override;

    /// True between the message of a press and that of its release. `key` is an osgGA key symbol.
    bool isKeyDown(int key) const { return keysDown.contains(key); }
    void keyPress(int key);
    void keyRelease(int key);

private:
    void dispatch(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter& actions);
    void keyDown(int key);
    void mouseMotion(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter& actions);

    korvex::OutputPin<korvex::MessageString> keyPin{*this, "Key"};
    korvex::OutputPin<korvex::MessageVec2> mousePositionPin{*this, "MousePosition"};
    korvex::OutputPin<korvex::MessageString> mouseButtonPin{*this, "MouseButton"};
    korvex::OutputPin<korvex::MessageString> mouseDoubleButtonPin{*this, "MouseDoubleButton"};
    korvex::OutputPin<korvex::MessageString> mouseScrollPin{*this, "MouseScroll"};

    std::set<int> keysDown;
    /// When each key came up whose release is not yet sent; nothing where it went down again meanwhile.
    std::map<int, std::optional<korvex::Tick>> releaseStamps;
    bool windowInactive = false;
    int warpCount = 0;
};

} // namespace korvexDP_base
