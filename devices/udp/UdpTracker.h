#pragma once

#include "udp/Datagrams.h"

#include <korvex/Device.h>
#include <korvex/Pins.h>
#include <os/UdpSocket.h>

namespace korvexDP_base {

/// A tracker of four sensors whose server sends text to a UDP port: the port string, on every local address. Its pins
/// are `Position_sensor_N` and `Orientation_sensor_N`. A frame never waits for the server.
class UdpTracker : public korvex::Device {
public:
    int openDevice() override;
    int closeDevice() override;

    void setOriginPosition(float x, float y, float z) { space.originPosition.set(x, y, z); }
    osg::Vec3f getOriginPosition() const { return space.originPosition; }
    void setTranslateMapping(float x, float y, float z) { space.translateMapping.set(x, y, z); }
    osg::Vec3f getTranslateMapping() const { return space.translateMapping; }

    /// The pose of sensor 0.
    const osg::Vec3f& getTranslate() const { return poses.front().position; }
    const osg::Quat& getRotateQ() const { return poses.front().orientation; }

protected:
    UdpTracker(std::string type, std::string port, const TrackerSpace& space);

    /// Takes up to `limit` of the waiting datagrams and gives the last, which is good until the next call. Empty when
    /// none was waiting.
    std::string_view receiveNewest(int limit);
    void sendPoses() const;

    TrackerSpace space;
    SensorPoses poses;

private:
    struct SensorPins {
        SensorPins(BaseClass& owner, int sensor);

        korvex::OutputPin<korvex::MessageVec3> position;
        korvex::OutputPin<korvex::MessageQuat> orientation;
    };

    static constexpr std::size_t longestDatagram = 1000;

    void printFailure(const char* text, const std::string& reason) const;

    SensorPins pins[udpSensorCount] = {{*this, 0}, {*this, 1}, {*this, 2}, {*this, 3}};
    os::UdpSocket socket;
    std::array<char, longestDatagram> buffer{};
};

} // namespace korvexDP_base
