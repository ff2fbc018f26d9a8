#pragma once

#include <korvex/Ability.h>
#include <korvex/Pins.h>

namespace navigation {

/// The ability "navigation::KMTracker": two hands made of one mouse. Both lie on one line of sight, the left a little
/// farther away. The mouse moves them across the view, or turns them while Ctrl is held; the wheel moves them along
/// that line; Home turns them upright again. It sends the start pose when it is initialised, and afterwards only on
/// input, so that it leaves the sensors to a tracker in the same scene.
class KMTracker : public korvex::Ability {
public:
    KMTracker() : Ability("KMTracker") {}

    void postInitialize() override;

private:
    /// `motion` is in halves of the window, with y up.
    void onMessageMousePosition(const korvex::MessageVec2& motion);
    void onMessageMouseScroll(const korvex::MessageString& direction);
    void onMessageKey(const korvex::MessageString& key);

    void sendPositions();
    void sendOrientations();

    osg::Vec2f place;   ///< In the window, from -1 to 1 on each axis.
    float distance = 0; ///< In front of the eye.
    osg::Quat orientation;
    bool leftControl = false, rightControl = false;

    korvex::InputPin<korvex::MessageVec2> mousePosition{*this, "MousePosition", &KMTracker::onMessageMousePosition};
    korvex::InputPin<korvex::MessageString> mouseScroll{*this, "MouseScroll", &KMTracker::onMessageMouseScroll};
    korvex::InputPin<korvex::MessageString> keyPin{*this, "Key", &KMTracker::onMessageKey};
    korvex::OutputPin<korvex::MessageVec3> positionRight{*this, "PositionRight"};
    korvex::OutputPin<korvex::MessageQuat> orientationRight{*this, "OrientationRight"};
    korvex::OutputPin<korvex::MessageVec3> positionLeft{*this, "PositionLeft"};
    korvex::OutputPin<korvex::MessageQuat> orientationLeft{*this, "OrientationLeft"};
};

} // namespace navigation
