/*
 * Runs the campaign as a state machine that update advances once a frame: prepare a level, wait
 * for Start, count down, play, then prepare the next level or a new campaign. Times within a frame
 * are measured up to the one frameTick taken at its beginning, from phaseStartTick for the
 * countdown and the level, and from animationStartTick for the target. Within play, targetState is
 * a second machine: the target rises, then stands or slides, and after a hit a damaged model falls
 * before the target rises again.
 */
#include "Tirovane.h"

#include <korvex/Logger.h>
#include <korvex/World.h>

#include <cstdlib>

namespace APTirovane {
namespace {

using korvex::Timer;

constexpr int lastLevel = 5;
constexpr int levelSeconds = 21;
constexpr double riseSeconds = 0.3;
constexpr double fallSeconds = 0.2;
/// The slots at which a sliding target turns round.
constexpr std::size_t leftmostSlot = 2, rightmostSlot = 4;

} // namespace

void Tirovane::update() {
    if (!target) {
        korvex::logger.errorLog("Tirovane::update: Target is NULL");
        korvex::world().stop(EXIT_FAILURE);
        return;
    }
    frameTick = Timer::instance()->tick();
    setCrosshairPos();
    switch (gameState) {
    case GameState::NewCampaign:
        level = 0;
        score = 0;
        [[fallthrough]];
    case GameState::PrepareLevel:
        prepareLevel();
        break;
    case GameState::WaitForStart:
        break;
    case GameState::Countdown:
        countDown();
        break;
    case GameState::Playing:
        play();
        break;
    }
    previousFrameTick = frameTick;
}

void Tirovane::onMessageStart(const korvex::MessageBool&) {
    // Outside the wait a press changes nothing, so a second one cannot restart the countdown.
    if (gameState != GameState::WaitForStart)
        return;
    gameState = GameState::Countdown;
    phaseStartTick = Timer::instance()->tick();
}

void Tirovane::prepareLevel() {
    ++level;
    remainingTime = levelSeconds;
    target->hide();
    tilt(target, lying);
    placeTarget(std::rand() % targetSlots.size());
    for (const Object& damaged : damagedTargets) {
        damaged->hide();
        tilt(damaged, upright);
    }
    gameState = GameState::WaitForStart;
}

void Tirovane::countDown() {
    switch (secondsInPhase()) {
    case 0:
        showStatus();
        messageText->setText("Level " + std::to_string(level));
        break;
    case 1:
        messageText->setText("Ready!!!");
        break;
    case 2:
        messageText->setText("Go!!!");
        break;
    // Reached from the third full second on. A slow frame may skip one of the texts, but still
    // ends up here.
    default:
        messageGeode->setNodeMask(0);
        target->show();
        startAnimation(TargetState::Rising);
        // The level's clock starts with the target's rise, so the countdown takes nothing from the
        // 21 seconds.
        phaseStartTick = animationStartTick;
        gameState = GameState::Playing;
    }
}

void Tirovane::play() {
    // After 20.9 seconds this is 21 - 20 = 1, so play goes on until the full 21 have passed.
    remainingTime = levelSeconds - secondsInPhase();
    showStatus();
    if (remainingTime > 0) {
        animateTarget();
        return;
    }
    const std::string result = "Score: " + std::to_string(score) + '\n';
    if (level < lastLevel) {
        showPrompt(result, "to start next level.");
        gameState = GameState::PrepareLevel;
    } else {
        showPrompt("END OF GAME\n" + result, "to restart campaign.");
        gameState = GameState::NewCampaign;
    }
}

int Tirovane::secondsInPhase() const {
    return static_cast<int>(Timer::delta_s(phaseStartTick, frameTick));
}

void Tirovane::startAnimation(TargetState state) {
    targetState = state;
    animationStartTick = Timer::instance()->tick();
}

void Tirovane::animateTarget() {
    const double animationTime = Timer::delta_s(animationStartTick, frameTick);
    if (targetState == TargetState::Rising)
        rise(animationTime);
    else if (targetState == TargetState::Hit)
        fall(animationTime);
    else if (targetState != TargetState::Still)
        slide();
}

void Tirovane::rise(double animationTime) {
    // At 0.15 s the target is half raised, at 45 degrees. The cap keeps a late frame from turning
    // it past upright.
    tilt(target, upright * std::min(animationTime / riseSeconds, 1.0));
    if (animationTime > riseSeconds)
        targetState = level > 1 ? TargetState::MovingRight : TargetState::Still;
}

void Tirovane::fall(double animationTime) {
    const Object& damaged = damagedTargets[damagedIndex];
    if (animationTime <= fallSeconds) {
        tilt(damaged, upright * (1 - animationTime / fallSeconds));
        return;
    }
    damaged->hide();
    placeTarget((std::rand() + slotIndex) % targetSlots.size());
    target->show();
    startAnimation(TargetState::Rising);
}

void Tirovane::slide() {
    const bool rightward = targetState == TargetState::MovingRight;
    osg::Vec3f position = target->getPosition();
    // Each direction tests only its own end. A target that overshot the right end, say to x = 5.0,
    // therefore turns once and moves left, instead of flipping on every frame.
    if (rightward ? position.x() >= targetSlots[rightmostSlot][0] : position.x() <= targetSlots[leftmostSlot][0]) {
        targetState = rightward ? TargetState::MovingLeft : TargetState::MovingRight;
        return;
    }
    const float targetSpeed = level; // units a second
    // Scaled by the time since the last frame, so the speed does not depend on the frame rate:
    // level 3 moves 0.06 units in 0.02 s.
    const float distance = targetSpeed * static_cast<float>(Timer::delta_s(previousFrameTick, frameTick));
    position.x() += rightward ? distance : -distance;
    target->setPosition(position);
}

} // namespace APTirovane
