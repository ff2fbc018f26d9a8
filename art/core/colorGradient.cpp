/*
 * Blends linearly between the two colours on either side of t; a lone colour is returned before t
 * is checked.
 */
#include "core/colorGradient.h"

#include "core/Diagnostics.h"

#include <korvex/ValueText.h>

namespace APQUENVARA {

namespace {

[[gnu::cold]] osg::Vec4f refuse(const std::string& reason) {
    printError("colorGradient::getColor", reason);
    return {0, 0, 0, 1};
}

} // namespace

osg::Vec4f colorGradient::getColor(double t) const {
    if (colors.empty())
        return refuse("there have to be at least one color to generate a gradient");
    if (colors.size() == 1)
        return colors.front();
    if (!(t >= 0 && t <= 1))
        return refuse("Only values in range <0.0, 1.0> are currently supported. Received value: " + korvex::toText(t));

    // Three colours and t = 0.75 give place 1.5, so index 1 and share 0.5. At t = 1 the share is
    // 0, which keeps index + 1 from being read past the end.
    const double place = t * static_cast<double>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const auto share = static_cast<float>(place - static_cast<double>(index));
    return share == 0 ? colors[index] : colors[index + 1] * share + colors[index] * (1 - share);
}

} // namespace APQUENVARA
