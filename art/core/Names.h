#pragma once

#include <korvex/Message.h>

/// The names and numbers by which the plug-in's classes find one another and the scene's objects.
namespace APQUENVARA {

constexpr const char* pluginName = "Quenvara";

/// The scene objects that follow the two hands. The tools' cursors hang under the first.
constexpr korvex::ObjectID CursorParentObjectID = 1100001;
constexpr korvex::ObjectID SecondPointerObjectID = 1100002;

namespace ControllerType {
enum : int { FreeHandPainting = 1, MotionVisualization, Attractor, PerlinLines, StringSculptures, PolyhedraSculptures };
}

namespace ToolType {
enum : int {
    Brush = 1,
    Tongs,
    Eraser,
    Slice,
    MagicWand,
    PLNest,
    Magnet, ///< The polyhedra's and the Perlin lines', which never share a controller.
    PLController,
    Selector,
    Rotation,
    Hook,
    PSBrush,
    PSSelector,
    Knife,
};
}

} // namespace APQUENVARA
