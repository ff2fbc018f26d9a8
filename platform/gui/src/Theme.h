#pragma once

#include <imgui.h>

/// The colours and measures of the GUI. Lengths are in points: pixels at the canvas's scale of 1.
namespace APGUI::theme {

constexpr ImU32 clear = 0;
constexpr ImU32 panel = IM_COL32(24, 27, 34, 228);
constexpr ImU32 popup = IM_COL32(28, 31, 39, 252);
constexpr ImU32 shadow = IM_COL32(8, 12, 22, 40);
constexpr ImU32 edge = IM_COL32(255, 255, 255, 26);
constexpr ImU32 control = IM_COL32(255, 255, 255, 15);
constexpr ImU32 hovered = IM_COL32(255, 255, 255, 42);
constexpr ImU32 pressed = IM_COL32(255, 255, 255, 66);
constexpr ImU32 track = IM_COL32(255, 255, 255, 46);
constexpr ImU32 keyCap = IM_COL32(255, 255, 255, 30);
constexpr ImU32 text = IM_COL32(236, 239, 244, 255);
constexpr ImU32 quietText = IM_COL32(166, 174, 189, 255);
constexpr ImU32 accent = IM_COL32(52, 120, 230, 255);
constexpr ImU32 brightAccent = IM_COL32(104, 166, 255, 255);
constexpr ImU32 good = IM_COL32(150, 230, 160, 255);
constexpr ImU32 bad = IM_COL32(255, 122, 112, 255);
constexpr ImU32 white = IM_COL32(255, 255, 255, 255);
constexpr ImU32 outline = IM_COL32(12, 14, 20, 220);

constexpr float margin = 14;  ///< Between a panel and the window's edge or the next panel.
constexpr float padding = 12; ///< Between a panel's edge and its contents.
constexpr float gap = 6;      ///< Between neighbouring controls.
constexpr float panelRounding = 10;
constexpr float controlRounding = 6;
constexpr float rowHeight = 28;

} // namespace APGUI::theme
