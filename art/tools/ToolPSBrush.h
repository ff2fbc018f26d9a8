#pragma once

#include "tools/FacePlaneTool.h"

namespace APQUENVARA {

/// Draws on a sculpture's face while the main button is held. On release the stroke joins the component as a ribbon.
class ToolPSBrush : public FacePlaneTool {
public:
    ToolPSBrush();

    void activate() override { active = requireSculpture(); }
    void deactivate() override;

private:
    void handAt(const osg::Vec3f& spot) override;
    void fillMenu(korvexUtils::Menu& menu) override;

    osg::Vec3f lastSample;
};

} // namespace APQUENVARA
