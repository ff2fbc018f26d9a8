/*
 * Receives a tracker's datagrams on a UDP port and sends the poses of its sensors to the output
 * pins. The base class only moves data: a derived class is meant to fetch text with receiveNewest,
 * decode it into the shared poses and call sendPoses. The port must have been opened first.
 */
#include "udp/UdpTracker.h"

#include "common/TextScanner.h"

#include <cstdio>

namespace korvexDP_base {
namespace {

constexpr const char* cannotCreateText = "Nelze vytvoit soket";
constexpr const char* cannotBindText = "Probl\uFFFD s pojmenov\uFFFD\uFFFD soketu.";
constexpr const char* cannotReceiveText = "Probl\uFFFD s pijet\uFFFD dat";

} // namespace

UdpTracker::SensorPins::SensorPins(BaseClass& owner, int sensor)
    : position(owner, "Position_sensor_" + std::to_string(sensor)),
      orientation(owner, "Orientation_sensor_" + std::to_string(sensor)) {}

UdpTracker::UdpTracker(std::string type, std::string port, const TrackerSpace& space)
    : Device(std::move(type), std::move(port)), space(space) {}

int UdpTracker::openDevice() {
    const int wanted = TextScanner(getPortName()).integer();
    // The cast keeps the low 16 bits, so 70000 would ask for 4464. The comparison with the full
    // number below then reports the difference.
    if (const auto failure = socket.open(static_cast<std::uint16_t>(wanted))) {
        // A failure at the bind step means that the socket itself had been created.
        const bool hasSocket = failure->step == os::UdpSocket::Failure::Step::Bind;
        printFailure(hasSocket ? cannotBindText : cannotCreateText, failure->reason.message());
        return 0;
    }
    if (socket.port() != wanted)
        std::fprintf(stderr, "%s: '%s' is no port from 1 to 65535; listening on %d.\n", getType().c_str(),
                     getPortName().c_str(), socket.port());
    return 1;
}

int UdpTracker::closeDevice() {
    socket.close();
    return 0;
}

std::string_view UdpTracker::receiveNewest(int limit) {
    std::string_view newest;
    std::error_code error;
    // The limit keeps a fast sender from holding the caller in this loop.
    for (int count = 0; count < limit; ++count) {
        const auto length = socket.receive(buffer, error);
        if (!length)
            break;
        // Each datagram overwrites the buffer, so only the last text survives. An empty one does
        // not replace the text before it.
        if (*length > 0)
            newest = {buffer.data(), *length};
    }
    // An error ends the loop, but text received before it is still returned.
    if (error)
        printFailure(cannotReceiveText, error.message());
    return newest;
}

void UdpTracker::sendPoses() const {
    for (std::size_t sensor = 0; sensor < udpSensorCount; ++sensor) {
        pins[sensor].position.send({poses[sensor].position});
        pins[sensor].orientation.send({poses[sensor].orientation});
    }
}

void UdpTracker::printFailure(const char* text, const std::string& reason) const {
    std::fprintf(stderr, "%s (UDP port %s: %s)\n", text, getPortName().c_str(), reason.c_str());
}

} // namespace korvexDP_base
