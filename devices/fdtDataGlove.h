#pragma once

#include <korvex/Device.h>

#include <bitset>
#include <map>

namespace korvexDP_base {

/// Has the interface of a data glove but reads no device, so that a scene that names one still runs. It has no pins.
class fdtDataGlove : public korvex::Device {
public:
    explicit fdtDataGlove(std::string port = {}) : Device("fdtDataGlove", std::move(port)) {}

    int openDevice() override { return 1; }
    int closeDevice() override;
    void update() override {}

    /// There are no values to give: these write nothing.
    int* getSignal() { return nullptr; }
    int getActualValue(float* /*values*/) { return 0; }
    int getFingerDirection(int /*finger*/, float* /*direction*/) { return 0; }
    int getRotate(float* /*angles*/) { return 0; }

    void freezeRotation(bool freeze) { rotationFrozen = freeze; }
    /// A finger outside 0 to 15 is ignored.
    void freezeFingerSensor(int finger, bool freeze);
    bool isAnyFingerFrozen() const { return frozenFingers.any(); }
    void setSignalType(int gesture, int signalType) { signalTypes[gesture] = signalType; }

private:
    bool rotationFrozen = false;
    std::bitset<16> frozenFingers;
    std::map<int, int> signalTypes;
};

} // namespace korvexDP_base
