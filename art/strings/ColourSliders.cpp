/*
 * Shows three channels of a colour as sliders and writes a moved slider back, both by way of one
 * table, so that ids and channels agree.
 */
#include "strings/ColourSliders.h"

#include "core/Menus.h"

namespace APQUENVARA {
namespace {

constexpr struct {
    int index;
    const char* id;
    const char* caption;
} channels[] = {{0, "r", "R"}, {1, "g", "G"}, {2, "b", "B"}};

} // namespace

void addColourSliders(korvexUtils::Menu& menu, const std::string& prefix, const osg::Vec4f& colour) {
    for (const auto& channel : channels)
        menu.addSlider(prefix + channel.id, channel.caption, 0, 1, colour[channel.index], false, MenuColour::ordinary);
}

bool moveColourSlider(osg::Vec4f& colour, const std::string& prefix, const std::string& id, float value) {
    for (const auto& channel : channels) {
        // With the prefix "line", the id "lineg" sets channel 1. Alpha, channel 3, has no slider
        // and keeps its value.
        if (id == prefix + channel.id) {
            colour[channel.index] = value;
            return true;
        }
    }
    return false;
}

} // namespace APQUENVARA
