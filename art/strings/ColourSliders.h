#pragma once

#include <korvexUtils/Menu.h>

namespace APQUENVARA {

/// The sliders "R", "G" and "B", whose ids are `prefix` and the small letter.
void addColourSliders(korvexUtils::Menu& menu, const std::string& prefix, const osg::Vec4f& colour);

/// Sets the channel of the slider `id`; false if that is none of the three.
bool moveColourSlider(osg::Vec4f& colour, const std::string& prefix, const std::string& id, float value);

} // namespace APQUENVARA
