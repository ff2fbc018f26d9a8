#pragma once

#include "Hardware.h"
#include "Matchers.h"
#include "TestHost.h"

/// Has the real host load a driver from a scene definition.
class DeviceTest : public testing::Test {
protected:
    /// Gives what was printed meanwhile. Devices are numbered from 0 in the order in which they are loaded.
    test::Output load(const std::string& type, const std::string& port, const std::string& parameters = {}) {
        return test::captureOutput([&] {
            host.loadSceneText("<Scene><Device Type='" + type + "' Port='" + port + "'><Parameters>" + parameters +
                               "</Parameters></Device></Scene>");
        });
    }

    /// Null when the device did not open.
    template <class Driver = korvex::Device>
    Driver* device(const std::string& type) {
        return dynamic_cast<Driver*>(host.world.getDeviceManagerPtr()->getDevicePtrByType(type));
    }

    /// Runs frames and gives what was printed to the standard output.
    std::string frames(int count = 1) {
        return test::captureOutput([&] { host.frames(count); }).out;
    }

    std::string closeDevices() {
        return test::captureOutput([&] { host.world.getDeviceManagerPtr()->closeAll(); }).out;
    }

    test::TestHost host;
};
