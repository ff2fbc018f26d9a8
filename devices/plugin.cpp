// What the host sees of the device plug-in.

#include "KeyboardMouse.h"
#include "L3DMouse.h"
#include "LHeadTracker.h"
#include "MicroScribe3D.h"
#include "NestOfBirds.h"
#include "Ultratrak.h"
#include "fdtDataGlove.h"
#include "fsPinchGlove.h"
#include "network/OptiTrack.h"
#include "network/VRPN3DMouse.h"
#include "wiimote/Wiimote.h"

#include <korvex/Logger.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using namespace korvexDP_base;

struct Entry {
    const char* name;
    korvex::Device* (*create)(); ///< Null for a device that is only listed.
};

template <class Driver>
korvex::Device* create() {
    return new Driver;
}

constexpr Entry entries[] = {
    {"A3DBird", nullptr},
    {"fdtDataGlove", create<fdtDataGlove>},
    {"fsPinchGlove", create<fsPinchGlove>},
    {"KeyboardMouse", create<KeyboardMouse>},
    {"LHeadTracker", create<LHeadTracker>},
    {"L3DMouse", create<L3DMouse>},
    {"MicroScribe3D", create<MicroScribe3D>},
    {"NestOfBirds", create<NestOfBirds>},
    {"Ultratrak", create<Ultratrak>},
    {"OptiTrack", create<OptiTrack>},
    {"VRPN3DMouse", create<VRPN3DMouse>},
    {"Wiimote", create<Wiimote>},
};

constexpr auto deviceNameList = [] {
    std::array<const char*, std::size(entries) + 1> names{};
    std::ranges::transform(entries, names.begin(), &Entry::name);
    return names;
}();

/// A null name is the host's mistake, and names no device.
const Entry* findEntry(const char* name) {
    if (!name)
        return nullptr;
    const auto found = std::ranges::find(entries, std::string_view(name), &Entry::name);
    return found != std::end(entries) ? found : nullptr;
}

} // namespace

extern "C" {

const char* base_getPluginDescription() {
    return "Base plugin ....";
}

/// The list ends with a null pointer.
const char* const* base_getDeviceList() {
    return deviceNameList.data();
}

/// A device is described by its name. Empty for one that is not listed.
const char* base_getDeviceDescription(const char* name) {
    const Entry* entry = findEntry(name);
    return entry ? entry->name : "";
}

/// A new driver, which the caller owns, or null.
korvex::Device* base_getDeviceInstance(const char* name) {
    if (name && std::string_view(name) == "PHANToM")
        korvex::logger.errorLog("The PHANToM device was moved to a korvexDP_PHANToM plugin");
    const Entry* entry = findEntry(name);
    return entry && entry->create ? entry->create() : nullptr;
}

void base_setDevicesParameters() {}

} // extern "C"
