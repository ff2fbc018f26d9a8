/*
 * Receives tracker reports from a VRPN server and sends each as a scaled and shifted position with
 * its orientation. The wanted sensor count is kept apart from the live sensors, and
 * matchSensorCount() brings the two together whenever the count or the connection changes. Reports
 * arrive while update() runs the connection's main loop, and pass through handle_tracker() to
 * sendEvent().
 */
#include "network/OptiTrack.h"

#include <korvex/Finite.h>
#include <korvex/ReaderWriter.h>

#include <iostream>

namespace korvexDP_base {

bool OptiTrack::loadXMLParameters(korvex::DOMNode* parameters) {
    using namespace korvex::ReaderWriter;
    // The current values serve as defaults, so a parameter that is absent keeps its setting. A new
    // address takes effect at the next connect().
    translateMapping = getVec3Value(parameters, "TranslateMapping", translateMapping);
    originPosition = getVec3Value(parameters, "OriginPosition", originPosition);
    scale = getFloatValue(parameters, "Scale", scale);
    if (std::string address = getStringValue(parameters, "ServerAddress"); !address.empty())
        serverAddress = std::move(address);
    // A scene may start with no sensors, and ask for some later.
    setSensorCount(getIntValue(parameters, "SensorCount", static_cast<int>(sensorCount)), 0);
    return true;
}

/// The host opens a device before it gives it its parameters, so only now is the server known.
void OptiTrack::postInitialize() {
    if (isOpen)
        connect();
}

int OptiTrack::openDevice() {
    isOpen = true;
    connect();
    return 1;
}

int OptiTrack::closeDevice() {
    isOpen = false;
    // The trackers were built on the connection, so they are released before it.
    sensors.clear();
    connection.reset();
    return 0;
}

void OptiTrack::update() {
    if (connection)
        connection->mainloop();
}

void OptiTrack::connect() {
    // Old trackers belong to the previous connection. If they stayed, matchSensorCount() would
    // find enough sensors and add none for the new one.
    sensors.clear();
    try {
        connection = vrpn_get_connection_by_name(serverAddress);
    } catch (const std::invalid_argument& error) {
        std::cerr << "OptiTrack: " << error.what() << ".\n";
        // Without a connection no sensors are added, but sensorCount is kept for a later
        // connect().
        connection.reset();
    }
    matchSensorCount();
}

void OptiTrack::onMessageSetSensorCount(const korvex::MessageInt& message) {
    setSensorCount(message.value, 1);
}

void OptiTrack::setSensorCount(int count, unsigned lowest) {
    // A negative count becomes a huge unsigned value and fails the upper limit, so -1 is refused
    // like 100.
    const auto wanted = static_cast<unsigned>(count);
    if (wanted < lowest || wanted > maxSensorCount) {
        std::cerr << "Ignoring wrong value (" << wanted << "). Optitrack device support only 1 to " << maxSensorCount
                  << " sensors.\n";
        return;
    }
    sensorCount = wanted;
    matchSensorCount();
}

void OptiTrack::matchSensorCount() {
    // Sensors are removed from the end and added at the end, so each index equals its place in the
    // list. Going from 3 to 5 adds 3 and 4 and leaves 0 to 2 untouched.
    while (sensors.size() > sensorCount)
        sensors.pop_back();
    while (connection && sensors.size() < sensorCount)
        addSensor(static_cast<int>(sensors.size()));
}

void OptiTrack::addSensor(int index) {
    // Past 9 the name is no longer a digit: index 10 gives ":".
    const std::string name(1, static_cast<char>('0' + index));
    auto& sensor = sensors.emplace_back(
        std::make_unique<SensorCallbackData>(index, *this, std::make_unique<vrpn_Tracker_Remote>(name, connection)));
    // The handler keeps this address. It stays valid when the vector grows, because each sensor is
    // allocated on its own.
    sensor->tracker->register_change_handler(sensor.get(), handle_tracker);
}

void OptiTrack::handle_tracker(void* userData, const vrpn::TrackerReport& report) {
    // That is how the server reports a body that the cameras have lost.
    if (report.position == std::array<double, 3>{})
        return;
    const auto& sensor = *static_cast<const SensorCallbackData*>(userData);
    const OptiTrack& device = sensor.owner;
    // With a raw x of 2, an origin of 1, a scale of 10 and a mapping of -1, the x sent is -30.
    const osg::Vec3f raw = osg::Vec3d(report.position[0], report.position[1], report.position[2]);
    const auto [x, y, z, w] = report.quaternion;
    device.sendEvent(sensor.index,
                     osg::componentMultiply(device.translateMapping, (device.originPosition + raw) * device.scale),
                     {x, y, z, w});
}

void OptiTrack::sendEvent(int sensor, const osg::Vec3f& position, const osg::Quat& orientation) const {
    // Checked after the mapping, so values that overflow in the conversion or scaling are dropped
    // as well as bad input.
    if (korvex::isFinite(position) && korvex::isFinite(orientation))
        transformationPin.send({sensor, position, orientation});
}

} // namespace korvexDP_base
