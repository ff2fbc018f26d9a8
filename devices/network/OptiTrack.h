#pragma once

#include <korvex/Device.h>
#include <korvex/Pins.h>
#include <vrpn/Remotes.h>

#include <memory>
#include <vector>

namespace korvexDP_base {

/// An optical tracking system, read through its VRPN server. Sensor n is the server's tracker whose name is the
/// character '0' + n. Its position is sent as TranslateMapping * Scale * (OriginPosition + position), axis by axis.
///
/// The server need not be running yet, and may come and go. Any handler may change the sensor count or close the
/// device.
class OptiTrack : public korvex::Device {
public:
    static constexpr unsigned maxSensorCount = 99;

    explicit OptiTrack(std::string port = {}) : Device("OptiTrack", std::move(port)) {}

    bool loadXMLParameters(korvex::DOMNode* parameters) override;
    void postInitialize() override;
    /// Always 1.
    int openDevice() override;
    int closeDevice() override;
    void update() override;

    void sendEvent(int sensor, const osg::Vec3f& position, const osg::Quat& orientation) const;

    float getSensorScale() const { return scale; }
    const osg::Vec3f& getOriginPosition() const { return originPosition; }
    const osg::Vec3f& getTranslateMapping() const { return translateMapping; }

private:
    struct SensorCallbackData {
        int index;
        const OptiTrack& owner;
        std::unique_ptr<vrpn_Tracker_Remote> tracker;
    };

    static void handle_tracker(void* userData, const vrpn::TrackerReport& report);
    void onMessageSetSensorCount(const korvex::MessageInt& message);
    void setSensorCount(int count, unsigned lowest);
    void connect();
    void matchSensorCount();
    void addSensor(int index);

    std::string serverAddress = "localhost";
    osg::Vec3f originPosition;
    osg::Vec3f translateMapping{1, 1, 1};
    float scale = 1;
    unsigned sensorCount = 3;

    bool isOpen = false;
    std::shared_ptr<vrpn_Connection> connection; ///< Null while closed, and for a malformed address.
    std::vector<std::unique_ptr<SensorCallbackData>> sensors;

    korvex::InputPin<korvex::MessageInt> sensorCountPin{*this, "SetSensorCount", &OptiTrack::onMessageSetSensorCount};
    korvex::OutputPin<korvex::MessageSensorTransformation> transformationPin{*this, "Sensor_Transformation"};
};

} // namespace korvexDP_base
