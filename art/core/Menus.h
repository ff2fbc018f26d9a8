#pragma once

#include <korvexUtils/Menu.h>

#include <optional>

/// What all of the plug-in's menus share: their colours, their root, and the texts that come back from them.
namespace APQUENVARA {

namespace MenuColour {
inline const osg::Vec4f current(0.75F, 1.0F, 0.75F, 1.0F);
inline const osg::Vec4f ordinary(0.9F, 0.8F, 0.8F, 1.0F);
inline const osg::Vec4f spacer(0.35F, 0.35F, 0.35F, 1.0F);
inline const osg::Vec4f destructive(0.7F, 0.35F, 0.35F, 1.0F);

/// The colour of one of several choices.
inline const osg::Vec4f& choice(bool chosen) {
    return chosen ? current : ordinary;
}
} // namespace MenuColour

osg::ref_ptr<korvexUtils::MenuRoot> makeMenuRoot();
/// The blank item "dummy".
void addSpacer(korvexUtils::Menu& menu);

struct SliderMove {
    std::string name;
    float value = 0; ///< Always finite: 0 for a text that is no such number.

    bool operator==(const SliderMove&) const = default;
};

/// Reads "name;value". Nothing for the text of a plain click.
std::optional<SliderMove> parseSliderMove(const std::string& text);

/// A whole-number slider's value, cut towards zero and safe for any float.
int truncated(double value);

/// Spares an object the work of a slider report that only repeats the one before. Each object has its own.
class SliderFilter {
public:
    /// False when name and value are those of the last call.
    bool hasValueChanged(const std::string& name, float value);
    /// Lets the next report through: for when the value has changed by other means.
    void reset() { last.reset(); }

private:
    std::optional<SliderMove> last;
};

} // namespace APQUENVARA
