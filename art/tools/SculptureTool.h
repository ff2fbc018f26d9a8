#pragma once

#include "core/MenuTool.h"

namespace APQUENVARA {

/// What the string sculptures' own three tools share: how they find the hand and what it points at.
class SculptureTool : public MenuTool {
protected:
    explicit SculptureTool(const ToolKind& kind) : MenuTool(kind, MenuTexts::initMenu(kind.name)) {}

    /// The piece of art that the hand points at, or at a part of; null if there is none.
    PoA* getSelectedPoA();
    /// The hand in the art area's present coordinates. Nothing, after an error line, when nobody answers.
    std::optional<osg::Vec3f> getCursorPosition();
};

} // namespace APQUENVARA
