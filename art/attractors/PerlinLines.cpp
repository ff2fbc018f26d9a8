/*
 * Joins a growing bundle of lines to what the scene shows of it. Each update first refreshes the
 * guides and then, unless paused, advances the bundle, redraws its lines and moves the head
 * transform, which carries the particle emitters. The setters and the pause switch only store
 * values, which later updates read.
 */
#include "attractors/PerlinLines.h"

#include "core/Diagnostics.h"

#include <korvex/World.h>

namespace APQUENVARA {

namespace {

constexpr ParticleSettings sparks{.lifeTime = 0.1,
                                  .rateMin = 100,
                                  .rateMax = 102.5f,
                                  .sizeMin = 0.03f,
                                  .sizeMax = 0.03f,
                                  .speedMin = 10.1f,
                                  .speedMax = 10.1f,
                                  .thetaMax = 2,
                                  .texturePath = "data/Quenvara/Textures/particle.png"};
constexpr ParticleSettings smoke{.lifeTime = 2,
                                 .rateMin = 50,
                                 .rateMax = 60,
                                 .sizeMin = 0.1f,
                                 .sizeMax = 0.5f,
                                 .speedMin = 0,
                                 .speedMax = 0,
                                 .thetaMax = 0.125f,
                                 .texturePath = "data/Quenvara/Textures/smoke.rgb"};

} // namespace

// The bundle is declared before the drawing, whose initialiser takes it, so it is already built at
// that point. The head gets the start position here because redraw moves it only once the bundle
// has a window.
PerlinLines::PerlinLines(int lineCount, const osg::Vec3f& start) : bundle(lineCount, start) {
    headObject->setMatrix(osg::Matrix::translate(start));
    addChild(drawing);
    addChild(boundsObject);
    addChild(headObject);
}

void PerlinLines::update() {
    // The guides show the state of the tools, so a pause must not freeze them.
    showGuides();
    if (paused)
        return;
    bundle.advance();
    redraw();
    // The effects wait for the first update that is not paused, when redraw has already run. From
    // then on the list is no longer empty, so they are made only once.
    if (effects.empty())
        for (const ParticleSettings& settings : {sparks, smoke})
            effects.emplace_back(*korvex::world().getScenePtr()->getRoot(), *headObject, *this, settings);
}

void PerlinLines::redraw() {
    drawing->redraw(bundle);
    // Without a window there is no head to follow, and the transform stays where it was. Otherwise
    // the head is an index into the last curve.
    if (const auto window = bundle.window())
        headObject->setMatrix(osg::Matrix::translate((*bundle.curves().back())[window->head]));
}

void PerlinLines::showGuides() {
    const Steering& steering = bundle.steering;
    // The placed magnet is shown only along with the one in the hand. In the other case the radius
    // of 0 hides both spheres.
    if (showMagnets && handMagnet)
        boundsObject->showMagnets(steering.placedMagnet, handMagnet, steering.magnetRadius);
    else
        boundsObject->showMagnets({}, {}, 0);
    boundsObject->showBox(drawBox && boxVisible, steering.boxSize);
}

void PerlinLines::setMagnet(const osg::Vec3f& point, float radius) {
    handMagnet = point;
    bundle.steering.magnetRadius = radius;
}

void PerlinLines::setTarget(const osg::Vec3f& point) {
    if (targetingEnabled)
        bundle.steering.target = point;
}

void PerlinLines::createMenuStructure(korvexUtils::Menu&) {
    printError("PerlinLines::createMenuStructure", "re-implement this function!");
}

void PerlinLines::GUIItemClicked(const std::string& id) {
    // Only sets a mark. Controller::update later collects the marked objects and removes them, so
    // the object does not vanish in the middle of its own click handler.
    if (id == "Delete")
        setState(MarkedForRemoval);
    else if (id == "start/pause")
        paused = !paused;
}

void PerlinLines::GUISliderChanged(const std::string& id, float value) {
    bundle.requested.set(perlinSliderOf(id), value);
}

} // namespace APQUENVARA
