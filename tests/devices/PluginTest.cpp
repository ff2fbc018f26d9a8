/*
 * Checks the base plugin from two sides: through the functions its shared library exports, and
 * through the host, which creates devices by name or from a scene. Devices that cannot be created
 * or opened must leave the host running, and the tests fix the messages that are printed then. One
 * more test covers the printing of device traffic.
 */
#include "DeviceTest.h"
#include "fdtDataGlove.h"

#include <os/SharedLibrary.h>

using namespace testing;

namespace {

struct DevicePlugin : DeviceTest {
    const os::SharedLibrary library{os::SharedLibrary::platformFolder() / "libkorvexDP_base.so"};

    std::unique_ptr<korvex::Device> create(const std::string& name) {
        return host.world.getPluginManagerPtr()->getDeviceInstance("base", name);
    }
};

TEST_F(DevicePlugin, ListsDescribesAndCreatesItsDevices) {
    std::vector<std::string> names;
    // The list ends with a null pointer.
    for (auto* name = library.find<const char* const*()>("base_getDeviceList")(); *name; ++name)
        names.emplace_back(*name);
    EXPECT_THAT(names,
                ElementsAre("A3DBird", "fdtDataGlove", "fsPinchGlove", "KeyboardMouse", "LHeadTracker", "L3DMouse",
                            "MicroScribe3D", "NestOfBirds", "Ultratrak", "OptiTrack", "VRPN3DMouse", "Wiimote"));

    const auto describe = library.find<const char*(const char*)>("base_getDeviceDescription");
    for (const std::string& name : names) {
        EXPECT_EQ(describe(name.c_str()), name);
        const auto driver = create(name);
        // A3DBird is listed and described, but no driver is created for it.
        EXPECT_EQ(driver ? driver->getType() : "none", name == "A3DBird" ? "none" : name);
    }
    EXPECT_STREQ(describe("PHANToM"), "");
    EXPECT_STREQ(library.find<const char*()>("base_getPluginDescription")(), "Base plugin ....");
    // Only its presence is checked; it is not called.
    EXPECT_TRUE(library.find<void()>("base_setDevicesParameters"));
}

TEST_F(DevicePlugin, ExplainsOnlyTheDeviceThatMoved) {
    const auto complaint = [&](const char* name) {
        return test::captureOutput([&] { EXPECT_FALSE(create(name)); }).err;
    };
    EXPECT_THAT(complaint("PHANToM"), HasSubstr("The PHANToM device was moved to a korvexDP_PHANToM plugin"));
    // Names are matched by case, and one that is not found gives no message.
    for (const char* name : {"A3DBird", "keyboardmouse", ""})
        EXPECT_EQ(complaint(name), "");
}

TEST_F(DevicePlugin, SceneRunsWithoutADeviceWhosePortIsMissing) {
    const std::pair<std::string, std::string> complaints[] = {
        {"LHeadTracker", "LHeadTracker::openPort(): CreateFile failed with error 2.\n"},
        {"L3DMouse", "LHeadTracker::openPort(): CreateFile failed with error 2.\n"},
        {"fsPinchGlove", "fsPinchGlove::openDevice(): CreateFile failed with error 2.\n"},
        {"MicroScribe3D", "\nUnable to open serial port\n"}};
    for (const auto& [type, complaint] : complaints) {
        // The driver's own complaint is all of the standard output, and the error output names the
        // device type. L3DMouse complains with the prefix of LHeadTracker.
        EXPECT_THAT(load(type, "/dev/absent"), FieldsAre(complaint, HasSubstr(type)));
        EXPECT_FALSE(device(type));
    }
    EXPECT_EQ(frames(10), "");
}

TEST_F(DevicePlugin, DataGloveRunsWithoutEffect) {
    load("fdtDataGlove", "anything");
    auto* glove = device<korvexDP_base::fdtDataGlove>("fdtDataGlove");
    ASSERT_TRUE(glove);
    // Numbers outside 0 to 15 must be ignored, so none of these may count as a frozen finger; 15
    // below is the last that does.
    for (const int finger : {-1, 16, 1'000'000})
        glove->freezeFingerSensor(finger, true);
    EXPECT_FALSE(glove->isAnyFingerFrozen());
    for (const bool freeze : {true, false}) {
        glove->freezeFingerSensor(15, freeze);
        EXPECT_EQ(glove->isAnyFingerFrozen(), freeze);
    }
    EXPECT_EQ(frames(), "");
    EXPECT_EQ(closeDevices(), "closing glove\nglove closed, goodbye\n");
}

TEST(DeviceTraffic, PrintsAsHexadecimalAndText) {
    // A byte that cannot be printed, such as 0x8F, is shown as "!".
    EXPECT_EQ(test::captureOutput([] { korvexDP_base::printBuffer(asBytes("A\x8F")); }).out, " 0x41 A  0x8f ! ");
}

} // namespace
