#pragma once

#include "tools/FacePlaneTool.h"

namespace APQUENVARA {

/// Drags the control points that lie under its disc at the press across the sculpture's face. The drag ends early when
/// the active layer or its list of points changes.
class ToolMagnet : public FacePlaneTool {
public:
    ToolMagnet();

    /// The disc's radius.
    void setSize(double value);
    /// The magnet works only in the plane; with this off it does nothing but say so.
    void setPlanarMode(bool value) { planarMode = value; }

    void activate() override;
    void deactivate() override;
    void update() override;

private:
    void handAt(const osg::Vec3f& spot) override;
    void fillMenu(korvexUtils::Menu& menu) override;
    void menuSliderChanged(const std::string& id, float value) override;

    bool planarMode = true;
    double size;
    osg::Vec3f lastPoint;

    struct Grab {
        osg::ref_ptr<PS_Component> component;
        unsigned listRevision = 0;
        PS_Component::ControlPoints points;
    } grab;
};

} // namespace APQUENVARA
