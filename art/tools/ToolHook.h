#pragma once

#include "tools/SculptureTool.h"

namespace APQUENVARA {

/// Hangs a hook on the hoop that was pressed on, at its point nearest to where the hand lets go.
class ToolHook : public SculptureTool {
public:
    ToolHook();

    void activate() override;
    void update() override;
    void deactivate() override;

private:
    void hangHook();
    void fillMenu(korvexUtils::Menu& menu) override;
    void guiItemClicked(const std::string& id) override;

    std::optional<osg::Vec3f> cursorPosition; ///< Where the hand was last known to be during this press.
};

} // namespace APQUENVARA
