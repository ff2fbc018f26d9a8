#pragma once

#include "painting/Adapters.h"

namespace APQUENVARA {

/// The choices that shape a stroke: one current adapter out of each of four fixed lists, and two numbers for its path.
/// A controller shares one brush with its tool; every stroke has a copy of its own.
class Brush : public osg::Referenced {
public:
    /// Constant in colour and diameter, rounded, and tilted automatically.
    Brush();
    /// The same choices and settings, in adapters of its own.
    Brush(const Brush& other);

    osg::ref_ptr<ColorGenAdapter> getColorAdapter() const { return colors.current; }
    osg::ref_ptr<DiameterGenAdapter> getDiameterAdapter() const { return diameters.current; }
    osg::ref_ptr<SplineAdapter> getCrossSectionAdapter() const { return crossSections.current; }
    osg::ref_ptr<RotationFrameAdapter> getRotationFrameAdapter() const { return rotationFrames.current; }
    std::string getRotationFrameAdapterName() const { return rotationFrames.current->getName(); }

    /// Each gives false, and changes nothing, when its list has no adapter of that name.
    bool setColorAdapter(std::string_view name) { return colors.choose(name); }
    bool setDiameterAdapter(std::string_view name) { return diameters.choose(name); }
    bool setCrossSectionAdapter(std::string_view name) { return crossSections.choose(name); }
    bool setRotationFrameAdapter(std::string_view name) { return rotationFrames.choose(name); }

    /// Whether one of the current adapters took the move.
    bool sliderChanged(std::string_view id, float value);
    /// Only while the constant diameter is current.
    void setDiameter(float diameter);
    /// The segments of the rounded cross-section; only while that is current.
    void setInterpolationSteps(double steps);
    /// Sets `curveInterpolationSteps`, cut to a whole number within a sane range.
    void setCurveInterpolationSteps(double steps);

    /// The ids of the items that choose an adapter are the adapters' names.
    void createMenu(korvexUtils::Menu& menu, bool withColorMenu) const;

    /// The names and settings of the current adapters, as children of `node`. A list whose name is missing or unknown
    /// gets an error line and keeps its choice.
    void load(const korvex::DOMNode* node);
    void save(korvex::DOMNode* node) const;

    unsigned curveInterpolationSteps = 5; ///< Rings of the surface for each sample.
    double curveSmoothness = 0.025;       ///< The length over which the hand's tremor is evened out.

private:
    template <class Adapter>
    struct Family {
        bool choose(std::string_view name);
        void copyFrom(const Family& other);
        void addChoices(korvexUtils::Menu& menu) const;
        void load(const korvex::DOMNode* node);
        void save(korvex::DOMNode* node) const;

        const char* key;   ///< Of the current adapter's name in a file.
        const char* title; ///< In error lines.
        std::vector<osg::ref_ptr<Adapter>> adapters;
        osg::ref_ptr<Adapter> current = adapters.front();
    };

    Family<ColorGenAdapter> colors;
    Family<DiameterGenAdapter> diameters;
    Family<SplineAdapter> crossSections;
    Family<RotationFrameAdapter> rotationFrames;
};

template <class Adapter>
bool Brush::Family<Adapter>::choose(std::string_view name) {
    const auto found = std::ranges::find(adapters, name, &Adapter::getName);
    if (found != adapters.end())
        current = *found;
    return found != adapters.end();
}

} // namespace APQUENVARA
