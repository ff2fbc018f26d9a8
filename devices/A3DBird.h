#pragma once

#include <korvex/Device.h>

namespace korvexDP_base {

/// The base for a driver of this tracker. The plug-in lists the name, but has no such driver.
class A3DBird : public korvex::Device {
public:
    A3DBird() : Device("A3DBird") {}
};

} // namespace korvexDP_base
