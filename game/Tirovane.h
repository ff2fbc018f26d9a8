#pragma once

#include <korvex/EnvironmentObject.h>
#include <korvex/Pins.h>

#include <osg/Geode>
#include <osgText/Text>

#include <array>
#include <numbers>

namespace APTirovane {

/// A shooting gallery. A campaign is five timed levels; in each a target pops up at one of six places, and from the
/// second level on it slides along the wall. A hit earns the level's number, a miss costs one less than that.
///
/// The player aims from the eye's position, with `Mouse` (movements) or `Sensor_Transformation` (sensor 0 is the rear
/// of a gun, sensor 1 its front). Any message on `Trigger` is a shot, and any on `Start` begins the level that is
/// waiting.
///
/// The objects and texts that the game makes stay in the scene when it is destroyed.
class Tirovane : public korvex::Ability {
public:
    static constexpr const char* abilityName = "Tirovane";

    Tirovane();

    /// Builds the gallery. Fails, after an error line, when a model cannot be read; the game then never runs.
    bool initialize(korvex::DOMNode* parameters) override;
    void update() override;

private:
    using Object = osg::ref_ptr<korvex::EnvironmentObject>;
    enum class GameState { NewCampaign, PrepareLevel, WaitForStart, Countdown, Playing };
    enum class TargetState { Still, Rising, Hit, MovingLeft, MovingRight };

    static constexpr float wallDepth = -10;
    static constexpr float crosshairDepth = wallDepth + 1.6f;
    /// The turns about x at which a target lies on its back and stands up.
    static constexpr float lying = 0, upright = std::numbers::pi_v<float> / 2;
    static constexpr std::array<std::array<float, 2>, 6> targetSlots{{
        {-0.837085f, 1.37122f},
        {4.95075f, 1.40311f},
        {-5.95525f, -3.53967f},
        {-0.813169f, -3.47589f},
        {4.97466f, -3.60344f},
        {-5.85958f, 1.435f},
    }};

    // Tirovane.cpp: the scene and the texts
    static bool createNewObject(Object& member, const std::string& path);
    static void tilt(const Object& object, double angle);
    bool createObjects();
    void createTexts();
    void placeTarget(std::size_t slot);
    void showStatus();
    void showPrompt(const std::string& heading, const std::string& purpose);

    // Campaign.cpp: the levels and the target's movements
    void onMessageStart(const korvex::MessageBool&);
    void prepareLevel();
    void countDown();
    void play();
    int secondsInPhase() const;
    void startAnimation(TargetState state);
    void animateTarget();
    void rise(double animationTime);
    void fall(double animationTime);
    void slide();

    // Aiming.cpp
    void onMessageMouse(const korvex::MessageVec2& movement);
    void onMessageSensorTransformation(const korvex::MessageSensorTransformation& pose);
    void onMessageTrigger(const korvex::MessageBool&);
    void setCrosshairPos();
    void shoot();
    void breakTarget();

    korvex::InputPin<korvex::MessageBool> startPin{*this, "Start", &Tirovane::onMessageStart};
    korvex::InputPin<korvex::MessageVec2> mousePin{*this, "Mouse", &Tirovane::onMessageMouse};
    korvex::InputPin<korvex::MessageBool> triggerPin{*this, "Trigger", &Tirovane::onMessageTrigger};
    korvex::InputPin<korvex::MessageSensorTransformation> sensorPin{*this, "Sensor_Transformation",
                                                                    &Tirovane::onMessageSensorTransformation};

    Object wall, target, crosshair;
    std::array<Object, 3> damagedTargets;
    std::size_t damagedIndex = 0; ///< The model that shows the latest hit.
    std::size_t slotIndex = 0;    ///< Where the target last rose.

    osg::Vec2f mouseOffset; ///< The sum of all movements.
    osg::Vec3f gunPoint, aimDirection;
    osg::Vec3f rearPoint, frontPoint;

    GameState gameState = GameState::NewCampaign;
    TargetState targetState = TargetState::Still;
    int level = 0;
    int score = 0;
    std::optional<int> remainingTime; ///< In seconds; nothing before the first level.

    osg::ref_ptr<osgText::Text> messageText, statusText;
    osg::ref_ptr<osg::Geode> messageGeode;

    korvex::Tick phaseStartTick = 0; ///< When the countdown, and then the level, began.
    korvex::Tick animationStartTick = 0;
    korvex::Tick frameTick = 0, previousFrameTick = 0;
};

} // namespace APTirovane
