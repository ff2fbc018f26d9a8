#pragma once

#include "core/QVTool.h"

namespace APQUENVARA {

/// A tool of the Perlin lines is only a cursor: their controller does the work, by the type of its current tool.
class PerlinTool : public QVTool {
public:
    void activate() override {}

protected:
    using QVTool::QVTool;
};

/// Starts a bundle at the hand.
class PLNestTool : public PerlinTool {
public:
    PLNestTool() : PerlinTool({"PLNestTool", ToolType::PLNest, "Pen.3ds"}) {}
};

/// Places a magnet, which holds the bundles that come within its reach.
class PLMagnetTool : public PerlinTool {
public:
    PLMagnetTool() : PerlinTool({"PLMagnetTool", ToolType::Magnet, "Magnet.3ds"}) {}
};

/// Makes the selected bundle follow the hand.
class PLControllerTool : public PerlinTool {
public:
    PLControllerTool() : PerlinTool({"PLControllerTool", ToolType::PLController, "Magic_Wand.3ds"}) {}
};

} // namespace APQUENVARA
