/*
 * A slider given NaN or an infinity keeps its old value.
 */
#include <gui/Items.h>

#include <cmath>

namespace APGUI {

GUI_Item::~GUI_Item() = default;

void Slider::setValue(double newValue) {
    if (std::isfinite(newValue))
        value = newValue;
}

Icon::Icon() : Ability("Icon") {
    setPluginName("GUI");
}

} // namespace APGUI
