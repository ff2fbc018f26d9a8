#pragma once

#include <korvex/Device.h>

#include <vector>

namespace osgGA {
class GUIActionAdapter;
class GUIEventAdapter;
} // namespace osgGA

namespace korvex {

/// Owns the devices, which it numbers from 0 in the order in which they come.
class DeviceManager {
public:
    /// Opens the device, then initialises it. One that fails to open is reported by name and dropped, which gives null;
    /// its number stays unused. An event handler has nothing to open, and is kept whatever it answers.
    Device* addDevice(std::unique_ptr<Device> device, DOMNode* parameters);

    /// The first open device of that type, or null.
    Device* getDevicePtrByType(std::string_view type) const;

    void update();
    /// Passes a window event to the devices that are event handlers.
    void handleEvent(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter& actions);
    /// Closes and destroys the devices, the last one first.
    void closeAll();

private:
    std::vector<std::shared_ptr<Device>> devices;
    int nextNumber = 0;
};

} // namespace korvex
