/*
 * Builds the parts that menus have in common, and turns the texts and numbers that come back from
 * sliders into values that are safe to use.
 */
#include "core/Menus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace APQUENVARA {

osg::ref_ptr<korvexUtils::MenuRoot> makeMenuRoot() {
    osg::ref_ptr<korvexUtils::MenuRoot> root = new korvexUtils::MenuRoot;
    root->addAttribute("ForceMenuDistance", 18.0);
    root->addAttribute("AlwaysOnTop", 1.0);
    root->addAttribute("MenuScale", 0.5);
    return root;
}

void addSpacer(korvexUtils::Menu& menu) {
    menu.addItem("dummy", " ", MenuColour::spacer);
}

std::optional<SliderMove> parseSliderMove(const std::string& text) {
    const std::size_t mark = text.find(';');
    if (mark == text.npos)
        return std::nullopt;
    // strtof gives 0 where no number follows the semicolon. It also accepts "nan" and "inf" and
    // overflows to infinity on "1e99", so those are turned into 0.
    const float value = std::strtof(text.c_str() + mark + 1, nullptr);
    return SliderMove{text.substr(0, mark), std::isfinite(value) ? value : 0.0F};
}

int truncated(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, because converting an out-of-range double to int is undefined; -2.7
    // becomes -2.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

bool SliderFilter::hasValueChanged(const std::string& name, float value) {
    const SliderMove move{name, value};
    // Stores the new move while comparing the old one. An empty last equals no move, so the first
    // call returns true.
    return std::exchange(last, move) != move;
}

} // namespace APQUENVARA
