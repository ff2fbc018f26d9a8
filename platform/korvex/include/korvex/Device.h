#pragma once

#include <korvex/BaseClass.h>

namespace korvex {

/// The driver of an input device. The host gives it its port and its address `De|n`, then calls `openDevice`,
/// `initialize`, `update` once a frame, and `closeDevice`.
///
/// A driver that is also an osgGA::GUIEventHandler gets the window's events. The library `korvexDP_NAME` offers its
/// drivers through `NAME_getDeviceInstance(const char* type)`, with C linkage, which gives a new one or null.
class Device : public BaseClass {
public:
    explicit Device(std::string typeName, std::string port = {})
        : type(std::move(typeName)), portName(std::move(port)) {}

    /// 0 when the device could not be opened.
    virtual int openDevice() = 0;
    virtual int closeDevice() = 0;
    virtual int calibrateDevice() { return 0; }
    void update() override = 0;

    const std::string& getType() const { return type; }
    const std::string& getPortName() const { return portName; }
    void setPortName(std::string port) { portName = std::move(port); }

private:
    friend class DeviceManager;

    std::string type;
    std::string portName;
};

} // namespace korvex
