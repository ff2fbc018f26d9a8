/*
 * Gives tests a piece of art, shaped as a sphere, that records clicks, slider moves and
 * highlighting instead of acting on them.
 */
#pragma once

#include "Studio.h"

#include <osg/ShapeDrawable>

namespace test {

inline osg::Node* makeSphere() {
    return new osg::ShapeDrawable(new osg::Sphere({0.05F, 0.03F, 0}, 1));
}

/// A piece of art of no technique, which writes down what it is told.
struct Ball : APQUENVARA::PoA {
    static osg::ref_ptr<Ball> addAt(const osg::Vec3f& place) {
        // Held by a ref_ptr before it joins the art area, so the caller's handle keeps it alive
        // even after the scene lets go.
        osg::ref_ptr<Ball> ball = new Ball;
        ball->addChild(makeSphere());
        ball->setPosition(place);
        Studio::artArea().addEOChild(ball.get());
        return ball;
    }

    void createMenuStructure(korvexUtils::Menu& menu) override { menu.addItem("bounce", "Bounce", {}); }
    void GUIItemClicked(const std::string& name) override { heard.push_back(name); }
    void GUISliderChanged(const std::string& name, float value) override {
        // The cast cuts off the fraction, so 2.9 is noted as 2.
        heard.push_back(name + '=' + std::to_string(static_cast<int>(value)));
    }
    void setHighlighting(bool on) override { highlighted = on; }
    int load(const korvex::DOMNode*) override { return 0; }
    void save(korvex::DOMNode*) override {}

    std::vector<std::string> heard;
    bool highlighted = false;
};

} // namespace test
