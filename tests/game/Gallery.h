#pragma once

#include "TestHost.h"

#include <osgText/Text>

#include <cstdlib>

namespace test {

/// The project's game scene, watched only through what it puts into the scene graph.
class Gallery : public TestHost {
public:
    static constexpr int framesPerSecond = 60;
    static inline const std::string game = "Wr#Ab|Tirovane::Tirovane";

    explicit Gallery(const std::filesystem::path& scene = "data/scenes/game.xml") : TestHost(scene) {
        std::srand(1); // The game has seeded from the time of day.
        frames(1);
    }

    korvex::EnvironmentObject& target() { return dynamic_cast<korvex::EnvironmentObject&>(node(0)); }
    korvex::EnvironmentObject& crosshair() { return dynamic_cast<korvex::EnvironmentObject&>(node(2)); }

    /// The damaged model that is shown, or null.
    korvex::EnvironmentObject* wreck() {
        for (const korvex::ObjectID id : {100, 101, 102})
            if (auto* damaged = world.getScenePtr()->getEnvironmentObject(id); damaged->isVisible())
                return damaged;
        return nullptr;
    }

    /// Empty while the line is hidden.
    std::string message() { return textOf(node(6)); }
    std::string status() { return textOf(node(7)); }

    osg::Vec3f eye() { return world.getActualAvatarView().getPosition(); }
    /// The middle of the standing target's board.
    osg::Vec3f bullseye() { return target().getPosition() + osg::Vec3f(0, 1.95f, 0); }

    void aimAt(const osg::Vec3f& point) {
        hand(0, eye());
        hand(1, point);
    }
    void press(const std::string& pin, bool value = true) { send(game + '#' + pin, korvex::MessageBool{value}); }
    void shootAt(const osg::Vec3f& point) {
        aimAt(point);
        press("Trigger");
    }
    void pass(double seconds) { frames(static_cast<int>(std::lround(seconds * framesPerSecond))); }

    /// Starts the level that is waiting, and stops half a second into it, with the target upright.
    void startLevel() {
        press("Start");
        pass(3.5);
    }

private:
    osg::Node& node(unsigned index) { return *world.getScenePtr()->getRoot()->getChild(index); }

    static std::string textOf(osg::Node& line) {
        const auto& text = dynamic_cast<osgText::Text&>(*line.asGeode()->getDrawable(0));
        return line.getNodeMask() ? text.getText().createUTF8EncodedString() : "";
    }
};

} // namespace test
