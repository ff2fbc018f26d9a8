#pragma once

#include "painting/PoAAdapter.h"

#include <loftmesh/ColorGen.h>
#include <loftmesh/DiameterGen.h>
#include <loftmesh/RotationFrames.h>
#include <loftmesh/Spline.h>

// The four families of adapters, and the choices that a brush offers in each.
namespace APQUENVARA {

/// Has one or two colours. Its menu items, "EvokeColorPicker@0" and "@1", are handled by the menu's owner.
class ColorGenAdapter : public AdapterWithSettings<loftmesh::ColorGen, osg::Vec4f> {
public:
    using AdapterWithSettings::AdapterWithSettings;

    void createMenu(korvexUtils::Menu& menu) const override;
    void setColor(const osg::Vec4f& colour) { (colorIndex == 0 ? settings.front() : settings.back()).set(colour); }
    /// The first colour.
    osg::Vec4f getColor() const { return settings.front().get(); }

    int colorIndex = 0; ///< The colour that `setColor` changes: 0 for the first, anything else for the last.

private:
    osg::Vec4f valueOfMissingKey() const override { return {1, 0, 0, 1}; }
};

/// Has a slider for each of its one or two diameters.
class DiameterGenAdapter : public AdapterWithSettings<loftmesh::DiameterGen, double> {
public:
    using AdapterWithSettings::AdapterWithSettings;

    void createMenu(korvexUtils::Menu& menu) const override;
    bool sliderChanged(std::string_view id, float value) override;

private:
    double valueOfMissingKey() const override { return 0.2; }
};

using SplineAdapter = PoAAdapter<loftmesh::Spline>;
using RotationFrameAdapter = PoAAdapter<loftmesh::RotationFrameGenerator>;

/// The slider ids that the constant diameter and the rounded cross-section take.
inline constexpr const char* diameterSlider = "diameter";
inline constexpr const char* segmentCountSlider = "interpolationSteps";

/// The names that code refers to.
namespace AdapterName {
inline constexpr const char* constantColor = "ConstantColorAdapter";
inline constexpr const char* constantDiameter = "ConstantDiamAdapter";
inline constexpr const char* rounded = "RoundedSplineAdapter";
inline constexpr const char* flat = "RectangularSplineAdapter";
inline constexpr const char* wave = "WaveSplineAdapter";
inline constexpr const char* automaticFrame = "RMFrameAdapter";
inline constexpr const char* axisFrame = "AxisFrameAdapter";
} // namespace AdapterName

std::vector<osg::ref_ptr<ColorGenAdapter>> createDefaultColorAdapters();
std::vector<osg::ref_ptr<DiameterGenAdapter>> createDefaultDiameterAdapters();
std::vector<osg::ref_ptr<SplineAdapter>> createDefaultSplineAdapters();
std::vector<osg::ref_ptr<RotationFrameAdapter>> createDefaultRotationFrameAdapters();

} // namespace APQUENVARA
