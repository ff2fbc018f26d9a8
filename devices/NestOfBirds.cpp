/*
 * Turns bird datagrams into poses. Each frame decodes the newest datagram with the origin and
 * scale held in space, and a good result replaces all poses at once before they are sent.
 */
#include "NestOfBirds.h"

#include <korvex/ReaderWriter.h>

#include <cstdio>

namespace korvexDP_base {
namespace {

/// More than a socket holds, so that only a flood is cut short.
constexpr int mostDatagramsPerFrame = 1024;

} // namespace

NestOfBirds::NestOfBirds(std::string port)
    : UdpTracker("NestOfBirds", std::move(port),
                 {.originPosition = {18, 0, -30}, .translateMapping = {0.2f, 0.2f, 0.2f}}) {
    poses.fill({.position = {}, .orientation = {0, 1, 0, 0}});
}

bool NestOfBirds::loadXMLParameters(korvex::DOMNode* parameters) {
    using korvex::ReaderWriter::getVec3Value;
    space.translateMapping = getVec3Value(parameters, "TranslateMapping", space.translateMapping);
    space.originPosition = getVec3Value(parameters, "OriginPosition", space.originPosition);
    return true;
}

int NestOfBirds::closeDevice() {
    std::printf("closing Nest of Birds Tracker\n");
    return UdpTracker::closeDevice();
}

void NestOfBirds::update() {
    // When nothing decodes, poses keeps its old values and this frame sends nothing.
    if (const auto decoded = decodeBirdsDatagram(receiveNewest(mostDatagramsPerFrame), space)) {
        poses = *decoded;
        sendPoses();
    }
}

} // namespace korvexDP_base
