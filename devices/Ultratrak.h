#pragma once

#include "udp/UdpTracker.h"

namespace korvexDP_base {

/// Sends the last known pose of each of its four sensors in every frame. It has no parameters.
class Ultratrak : public UdpTracker {
public:
    explicit Ultratrak(std::string port = {});

    void update() override;
};

} // namespace korvexDP_base
