#pragma once

#include "tools/FacePlaneTool.h"

namespace APQUENVARA {

/// Cuts a component along the straight line from the press to the release. The control points between the two crossings
/// give way to two corners; the side that holds the first control point stays.
class ToolKnife : public FacePlaneTool {
public:
    ToolKnife();

    void activate() override;
    void deactivate() override;

private:
    void handAt(const osg::Vec3f& spot) override;
    void fillMenu(korvexUtils::Menu& menu) override;
    void guiItemClicked(const std::string& id) override;

    osg::Vec3f handPoint;
    osg::Vec3f cutStart;
    osg::ref_ptr<SimpleBox> cutLine;
};

} // namespace APQUENVARA
