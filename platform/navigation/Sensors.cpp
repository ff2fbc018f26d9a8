#include "Sensors.h"

#include <korvex/Finite.h>
#include <korvex/World.h>

#include <osg/BlendColor>
#include <osg/BlendFunc>
#include <osg/ClipNode>
#include <osg/CullFace>
#include <osg/Depth>

#include <numbers>

namespace navigation {
namespace {

constexpr int sensorCount = 9;
constexpr int handCount = 2;
constexpr korvex::ObjectID firstPointerObject = 1100001;
constexpr double ringRadius = 1.3;
/// How strongly a pointer shows through what stands in front of it.
constexpr float seenThrough = 0.5F;
/// After everything else of the scene.
constexpr int lastBin = 50;

std::string pinName(int sensor, const char* what) {
    return "Sensor_" + std::to_string(sensor) + '_' + what;
}

osg::Vec3f placeInRing(int sensor) {
    const double angle = 2 * std::numbers::pi * (sensor - handCount) / (sensorCount - handCount);
    return osg::Vec3d(std::sin(angle), std::cos(angle), 0) * ringRadius;
}

/// Draws the pointer's model and cursors a second time, faintly and only where something hides them, so that a hand
/// inside or behind the work stays in sight. It hangs under the pointer and only takes part in drawing, so nothing is
/// updated twice, pointed at or exported through it; and it leaves out clip nodes, whose planes must be placed once.
class SeenThrough : public osg::Group {
public:
    SeenThrough() {
        constexpr auto forced = osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE;
        osg::StateSet& state = *getOrCreateStateSet();
        state.setAttributeAndModes(new osg::Depth(osg::Depth::GREATER, 0, 1, false), forced);
        state.setAttributeAndModes(
            new osg::BlendFunc(osg::BlendFunc::CONSTANT_ALPHA, osg::BlendFunc::ONE_MINUS_CONSTANT_ALPHA), forced);
        state.setAttributeAndModes(new osg::BlendColor({1, 1, 1, seenThrough}), forced);
        state.setAttributeAndModes(new osg::CullFace(osg::CullFace::BACK), forced);
        state.setRenderBinDetails(lastBin, "RenderBin", osg::StateSet::OVERRIDE_RENDERBIN_DETAILS);
        // It has no children of its own to be bounded by.
        setCullingActive(false);
    }

    void traverse(osg::NodeVisitor& visitor) override {
        if (visitor.getVisitorType() != osg::NodeVisitor::CULL_VISITOR || getNumParents() == 0)
            return;
        osg::Group& pointer = *getParent(0);
        for (unsigned index = 0; index < pointer.getNumChildren(); ++index) {
            osg::Node* part = pointer.getChild(index);
            if (part != this && !dynamic_cast<osg::ClipNode*>(part))
                part->accept(visitor);
        }
    }
};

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
    for (const Sensor& sensor : sensors) {
        if (sensor.reported)
            onMessageTransformation(Pose(sensor.pose));
        if (korvex::EnvironmentObject* pointer = sensor.pointerObject())
            pointer->addChild(new SeenThrough);
    }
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
