#pragma once

#include "attractors/LineDrawing.h"
#include "attractors/ParticleEffect.h"
#include "attractors/SteeringGuides.h"
#include "core/PoA.h"

#include <list>

namespace APQUENVARA {

/// A bundle of lines that grows through the art area, trailing sparks and smoke. It is not saved. Its controller steers
/// it through the public fields. All that it shows hangs below it, and so leaves the scene with it.
class PerlinLines : public PoA {
public:
    PerlinLines(int lineCount, const osg::Vec3f& start);

    void update() override;

    /// Shows a magnet of that radius at the hand. The radius is also that of the placed magnet.
    void setMagnet(const osg::Vec3f& point, float radius);
    /// Steers the lines towards the point, but only while they are selected.
    void setTarget(const osg::Vec3f& point);
    void setHighlighting(bool on) override { targetingEnabled = on; }

    void createMenuStructure(korvexUtils::Menu& menu) override;
    void GUIItemClicked(const std::string& id) override;
    void GUISliderChanged(const std::string& id, float value) override;
    int load(const korvex::DOMNode*) override { return 0; }
    void save(korvex::DOMNode*) override {}

    LineBundle bundle;
    bool paused = false;
    std::optional<osg::Vec3f> handMagnet; ///< Only shown; it does not steer.
    bool showMagnets = false;
    bool boxVisible = false; ///< This bundle is the one to draw the box,
    bool drawBox = false;    ///< and the user wants to see it.

private:
    void redraw();
    void showGuides();

    bool targetingEnabled = false;
    osg::ref_ptr<LineDrawing> drawing = new LineDrawing(bundle);
    osg::ref_ptr<SteeringGuides> boundsObject = new SteeringGuides;
    osg::ref_ptr<osg::MatrixTransform> headObject = new osg::MatrixTransform; ///< Carries the particles' emitters.
    std::list<ParticleEffect> effects;
};

} // namespace APQUENVARA
