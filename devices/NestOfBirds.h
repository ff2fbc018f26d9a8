#pragma once

#include "udp/UdpTracker.h"

namespace korvexDP_base {

/// Sends the four poses of the newest datagram, in the frames in which a sound one has come. Parameters:
/// TranslateMapping and OriginPosition.
class NestOfBirds : public UdpTracker {
public:
    explicit NestOfBirds(std::string port = {});

    bool loadXMLParameters(korvex::DOMNode* parameters) override;
    int closeDevice() override;
    void update() override;
};

} // namespace korvexDP_base
