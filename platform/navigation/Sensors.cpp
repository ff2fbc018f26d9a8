#include "Sensors.h"

#include <korvex/Finite.h>
#include <korvex/World.h>

#include <numbers>

namespace navigation {
namespace {

constexpr int sensorCount = 9;
constexpr int handCount = 2;
constexpr korvex::ObjectID firstPointerObject = 1100001;
constexpr double ringRadius = 1.3;

std::string pinName(int sensor, const char* what) {
    return "Sensor_" + std::to_string(sensor) + '_' + what;
}

osg::Vec3f placeInRing(int sensor) {
    const double angle = 2 * std::numbers::pi * (sensor - handCount) / (sensorCount - handCount);
    return osg::Vec3d(std::sin(angle), std::cos(angle), 0) * ringRadius;
}

} // namespace

Sensors::Sensor::Sensor(Sensors& owner, int number)
    : pose{number, {}, {}}, positionIn(owner, pinName(number, "position"),
                                       [this](const korvex::MessageVec3& position) { setPosition(position.value); }),
      orientationIn(owner, pinName(number, "orientation"),
                    [this](const korvex::MessageQuat& orientation) { setOrientation(orientation.value); }),
      positionOut(owner, pinName(number, "position")), orientationOut(owner, pinName(number, "orientation")) {}

void Sensors::Sensor::setPosition(const osg::Vec3f& position, korvex::Tick tick) {
    if (!korvex::isFinite(position))
        return;
    pose.position = position;
    stamp(tick);
    if (korvex::EnvironmentObject* pointer = pointerObject())
        pointer->setPosition(position);
    positionOut.send({position});
}

void Sensors::Sensor::setOrientation(const osg::Quat& orientation, korvex::Tick tick) {
    if (!std::isnormal(orientation.length()))
        return;
    pose.orientation = orientation / orientation.length();
    stamp(tick);
    if (korvex::EnvironmentObject* pointer = pointerObject())
        pointer->setRotation(pose.orientation);
    orientationOut.send({pose.orientation});
}

void Sensors::Sensor::stamp(korvex::Tick tick) {
    reported = true;
    pose.tick = tick;
}

korvex::EnvironmentObject* Sensors::Sensor::pointerObject() const {
    if (pose.sensor >= handCount)
        return nullptr;
    return korvex::world().getScenePtr()->getEnvironmentObject(firstPointerObject +
                                                               static_cast<korvex::ObjectID>(pose.sensor));
}

Sensors::Sensors() : Ability("Sensors") {
    for (int number = 0; number < sensorCount; ++number)
        sensors.emplace_back(*this, number);
}

void Sensors::postInitialize() {
    korvex::world().getSchedulerPtr()->addEntity(this);
}

void Sensors::update() {
    korvex::world().getSchedulerPtr()->removeEntity(this);
    for (const Sensor& sensor : sensors)
        if (sensor.reported)
            onMessageTransformation(Pose(sensor.pose));
}

Sensors::Sensor* Sensors::find(int number) {
    return number >= 0 && number < sensorCount ? &sensors[static_cast<std::size_t>(number)] : nullptr;
}

std::optional<Sensors::Pose> Sensors::poseOf(int number) {
    const Sensor* sensor = find(number);
    if (!sensor)
        return std::nullopt;
    Pose pose = sensor->pose;
    if (!sensor->reported && number >= handCount) {
        const Pose& hand = sensors.front().pose;
        pose = {number, hand.position + hand.orientation * placeInRing(number), hand.orientation, hand.tick};
    }
    // The time of asking, not of the report: a hand at rest sends nothing, and its stroke must not start in the past.
    if (pose.tick == 0)
        pose.tick = korvex::Timer::instance()->tick();
    return pose;
}

void Sensors::onMessageTransformation(const Pose& pose) {
    if (Sensor* sensor = find(pose.sensor)) {
        sensor->setPosition(pose.position, pose.tick);
        sensor->setOrientation(pose.orientation, pose.tick);
    }
}

std::optional<korvex::MessageVec3> Sensors::onRequestPosition(const korvex::MessageInt& number) {
    const std::optional<Pose> pose = poseOf(number.value);
    return pose ? std::optional(korvex::MessageVec3{pose->position}) : std::nullopt;
}

korvex::MessageObjectID Sensors::onRequestSelectedObject(const korvex::MessageInt& number) {
    const std::optional<Pose> pose = poseOf(number.value);
    korvex::World& world = korvex::world();
    return {pose ? world.getScenePtr()->pick(world.getActualAvatarView().position, pose->position) : 0};
}

} // namespace navigation
