#pragma once

#include "core/QVTool.h"

#include <osg/ClipNode>

namespace APQUENVARA {

/// While the main button is held, shows of the whole art work only a thin slab around the hand's x and z axes.
class ToolSlice : public QVTool {
public:
    ToolSlice() : QVTool({"ToolSlice", ToolType::Slice, "Slice.3ds"}) {}

    bool initialize(korvex::DOMNode* parameters) override;
    void activate() override;
    void deactivate() override;

private:
    /// Places the planes, in the frame of the hand. They cut only where a state set turns them on.
    osg::ref_ptr<osg::ClipNode> clipNode = new osg::ClipNode;
};

} // namespace APQUENVARA
