#pragma once

#include <korvex/Ability.h>
#include <korvex/Pins.h>

#include <deque>

namespace navigation {

/// The ability "navigation::Sensors": the last pose of each sensor, whichever device sent it.
///
/// Poses come in on "Sensor_Transformation", or on "Sensor_N_position" and "Sensor_N_orientation", and go on through
/// the output pins of the latter names. Sensors 0 and 1 move the pointer objects. A pose that is not finite is dropped.
///
/// A sensor beyond the two hands that no device feeds rides on the first hand, in a ring around it, so that a mouse can
/// draw with all of them.
class Sensors : public korvex::Ability {
public:
    Sensors();

    void postInitialize() override;
    /// Runs once: sends the poses again for those who were not there to hear them, and lets the pointers show through
    /// whatever stands in front of them.
    void update() override;

private:
    using Pose = korvex::MessageSensorTransformation;

    struct Sensor {
        Sensor(Sensors& owner, int number);

        void setPosition(const osg::Vec3f& position, korvex::Tick tick = 0);
        void setOrientation(const osg::Quat& orientation, korvex::Tick tick = 0);
        void stamp(korvex::Tick tick);
        korvex::EnvironmentObject* pointerObject() const;

        Pose pose;
        bool reported = false;
        korvex::InputPin<korvex::MessageVec3> positionIn;
        korvex::InputPin<korvex::MessageQuat> orientationIn;
        korvex::OutputPin<korvex::MessageVec3> positionOut;
        korvex::OutputPin<korvex::MessageQuat> orientationOut;
    };

    Sensor* find(int number);
    std::optional<Pose> poseOf(int number);

    void onMessageTransformation(const Pose& pose);
    std::optional<korvex::MessageVec3> onRequestPosition(const korvex::MessageInt& number);
    korvex::MessageObjectID onRequestSelectedObject(const korvex::MessageInt& number);

    std::deque<Sensor> sensors;

    korvex::InputPin<Pose> transformationIn{*this, "Sensor_Transformation", &Sensors::onMessageTransformation};
    korvex::RequestInputPin<korvex::MessageInt, Pose> transformationRequest{
        *this, "SensorTransformation", [this](const korvex::MessageInt& number) { return poseOf(number.value); }};
    korvex::RequestInputPin<korvex::MessageInt, korvex::MessageVec3> positionRequest{*this, "SensorPosition",
                                                                                     &Sensors::onRequestPosition};
    korvex::RequestInputPin<korvex::MessageInt, korvex::MessageObjectID> selectionRequest{
        *this, "SelectedObjectID", &Sensors::onRequestSelectedObject};
    /// Each selection is worked out when it is asked for, so none is ever out of date.
    korvex::RequestInputPin<korvex::MessageInt, korvex::MessageBool> recomputeRequest{
        *this, "RecomputeObjectSelections", [](const korvex::MessageInt&) { return korvex::MessageBool{true}; }};
};

} // namespace navigation
