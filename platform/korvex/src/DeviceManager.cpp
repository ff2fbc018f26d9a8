/*
 * Takes devices over, opens and initializes them, passes them updates and GUI events, and closes
 * them. A device is listed only if it could be opened or is an event handler, and updates and
 * events reach the devices in the order in which they were added.
 */
#include "TakeOver.h"

#include <korvex/DeviceManager.h>
#include <korvex/Logger.h>

#include <osgGA/GUIEventHandler>

namespace korvex {

Device* DeviceManager::addDevice(std::unique_ptr<Device> added, DOMNode* parameters) {
    const std::shared_ptr<Device> device = takeOver(std::move(added));
    // Set before opening, so that the error below can name the address; a device that fails uses
    // up its number.
    device->setSenderString("De|" + std::to_string(nextNumber++));
    // An event handler stays even if openDevice returns 0, since handleEvent can still feed it.
    if (device->openDevice() == 0 && !dynamic_cast<osgGA::GUIEventHandler*>(device.get())) {
        logger.errorLog("The device %s (%s) could not be opened; the scene runs without it.", device->getType().c_str(),
                        device->getSenderString().c_str());
        return nullptr;
    }
    devices.push_back(device);
    if (!device->initialize(parameters))
        logger.warningLog("The device %s did not accept its parameters.", device->getType().c_str());
    return device.get();
}

Device* DeviceManager::getDevicePtrByType(std::string_view type) const {
    for (const auto& device : devices)
        if (device->getType() == type)
            return device.get();
    return nullptr;
}

void DeviceManager::update() {
    for (const auto& device : devices)
        device->update();
}

void DeviceManager::handleEvent(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter& actions) {
    for (const auto& device : devices)
        if (auto* handler = dynamic_cast<osgGA::GUIEventHandler*>(device.get()))
            handler->handle(event, actions);
}

void DeviceManager::closeAll() {
    // The last device added closes first.
    while (!devices.empty()) {
        devices.back()->closeDevice();
        devices.pop_back();
    }
}

} // namespace korvex
