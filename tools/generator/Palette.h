#pragma once

#include "Shape.h"

/// The colours that the models share. They are strong enough to stand out from the studio's blue-grey.
namespace generator::palette {

inline const Colour ink = rgb(0x20242C);
inline const Colour ivory = rgb(0xFBF6EA);
inline const Colour steel = rgb(0xE2E8F0);
inline const Colour gold = rgb(0xFFC433);
inline const Colour orange = rgb(0xFF7A1A);
inline const Colour red = rgb(0xE02D30);
inline const Colour pink = rgb(0xFF8FA8);
inline const Colour green = rgb(0x2DB84C);
inline const Colour blue = rgb(0x2060E0);
inline const Colour wood = rgb(0xB06A32);

} // namespace generator::palette
