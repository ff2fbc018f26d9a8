/*
 * Builds the adapters that a brush offers for colour, diameter, cross-section and rotation frame,
 * and turns their settings into menu items and sliders. Each adapter pairs a name and a caption
 * with a loftmesh generator, and its settings read and write that same generator. Every call of a
 * createDefault function makes new generators, so two brushes do not change each other's settings.
 * The order of each list matters: a brush starts with the first entry, and copies settings between
 * brushes by position.
 */
#include "painting/Adapters.h"

#include "core/Menus.h"

#include <loftmesh/Splines.h>

#include <cmath>

namespace APQUENVARA {

using namespace loftmesh;

namespace {

constexpr double thinnest = 0.01;
constexpr double thickest = 2.0;
constexpr double defaultDiameter = 0.3;

// The number after the @ ends up in ColorGenAdapter::colorIndex, where 0 means the first colour
// and 1 the last. The text and the number therefore have to agree with the order of the settings
// below.
constexpr const char* pickFirst = "EvokeColorPicker@0";
constexpr const char* pickSecond = "EvokeColorPicker@1";

// The gradient is handed over both as the adapter's generator and as the target of its two
// settings; with separate objects the sliders would move values that no stroke uses. Both gradient
// adapters use the same slider ids, which do not clash because a brush asks only its current
// diameter adapter.
osg::ref_ptr<DiameterGenAdapter> gradientDiameterAdapter(const char* name, const char* caption,
                                                         osg::ref_ptr<GradientDiameterGen> gradient,
                                                         const char* startCaption, const char* endCaption) {
    using Gen = GradientDiameterGen;
    return new DiameterGenAdapter(
        name, caption, gradient,
        {{"diameterStart", startCaption, "DiameterStart", gradient, &Gen::getDiameterStart, &Gen::setDiameterStart},
         {"diameterEnd", endCaption, "DiameterEnd", gradient, &Gen::getDiameterEnd, &Gen::setDiameterEnd}});
}

// Adds the one setting that a cross-section has, the segment count, which the plain SplineAdapter
// does not handle. The count is kept in the polygon itself, not in the adapter.
class RoundedSplineAdapter : public SplineAdapter {
public:
    RoundedSplineAdapter(double radius, unsigned segments)
        : SplineAdapter(AdapterName::rounded, "Rounded", new RegularPolygonSpline(radius, segments, 0)) {}

    bool sliderChanged(std::string_view id, float value) override {
        if (id != segmentCountSlider)
            return false;
        polygonOf(*this).setSegmentCount(value);
        return true;
    }

    // The twin must be a rounded adapter as well, since its generator is cast without a check.
    // Brush pairs adapters by their place in equally built lists, which ensures this. The radius
    // is not copied, because both lists are made with the same one.
    void copySettings(const SplineAdapter& twin) override {
        polygonOf(*this).setSegmentCount(polygonOf(twin).getSegmentCount());
    }

private:
    // The cast holds because the constructor gives the base a RegularPolygonSpline.
    static RegularPolygonSpline& polygonOf(const SplineAdapter& rounded) {
        return static_cast<RegularPolygonSpline&>(*rounded.getGenerator());
    }
};

osg::ref_ptr<Spline> outlineThrough(std::initializer_list<osg::Vec3f> points) {
    return new SampledSpline(0, true, new osg::Vec3Array(points.begin(), points.end()));
}

// The Y size comes first: ribbon(1, 0.125) puts its corners at x = ±0.0625 and y = ±0.5.
osg::ref_ptr<Spline> ribbon(float sizeY, float sizeX) {
    constexpr unsigned segmentsPerCorner = 5;
    const float x = sizeX / 2, y = sizeY / 2;
    return new FilletSpline(x / 2, segmentsPerCorner, false,
                            outlineThrough({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}}));
}

osg::ref_ptr<Spline> wavyBand() {
    constexpr unsigned steps = 15;
    return new InterpolatedSpline(new CatmullRomInterpolator, steps,
                                  outlineThrough({{0.625f, -1, 0},
                                                  {0.125f, -0.5f, 0},
                                                  {0.625f, 0, 0},
                                                  {0.125f, 0.5f, 0},
                                                  {0.625f, 1, 0},
                                                  {0.375f, 1, 0},
                                                  {-0.125f, 0.5f, 0},
                                                  {0.375f, 0, 0},
                                                  {-0.125f, -0.5f, 0},
                                                  {0.375f, -1, 0}}));
}

} // namespace

void ColorGenAdapter::createMenu(korvexUtils::Menu& menu) const {
    for (const auto& setting : settings)
        menu.addItem(setting.id, setting.caption, setting.get());
}

void DiameterGenAdapter::createMenu(korvexUtils::Menu& menu) const {
    for (const auto& setting : settings)
        menu.addSlider(setting.id, setting.caption, thinnest, thickest, setting.get(), false, MenuColour::ordinary);
}

// An unknown id gives false, which lets the brush offer the move to its next adapter.
bool DiameterGenAdapter::sliderChanged(std::string_view id, float value) {
    const auto setting = std::ranges::find(settings, id, &AdapterSetting<double>::id);
    if (setting == settings.end())
        return false;
    // An infinite value or NaN still counts as taken, but leaves the diameter as it was.
    if (std::isfinite(value))
        setting->set(value);
    return true;
}

// The settings stand in the order first colour, last colour, because ColorGenAdapter::setColor
// picks the front or the back one. The constant adapter has a single setting, so either index
// reaches it.
std::vector<osg::ref_ptr<ColorGenAdapter>> createDefaultColorAdapters() {
    using Plain = ConstantColorGen;
    using Along = BeginEndGradientColorGen;
    using Speed = DistanceGradientColorGen;
    const osg::ref_ptr plain = new Plain;
    const osg::ref_ptr along = new Along;
    const osg::ref_ptr speed = new Speed;
    return {
        new ColorGenAdapter(AdapterName::constantColor, "Constant", plain,
                            {{pickFirst, "Select", "Color", plain, &Plain::getColorValue, &Plain::setColorValue}}),
        new ColorGenAdapter(
            "GradientBeginEndColorAdapter", "Gradient Begin-End", along,
            {{pickFirst, "Start color", "ColorStart", along, &Along::getColorStart, &Along::setColorStart},
             {pickSecond, "End color", "ColorEnd", along, &Along::getColorEnd, &Along::setColorEnd}}),
        new ColorGenAdapter(
            "GradientSpeedColorAdapter", "Gradient Speed", speed,
            {{pickFirst, "Min. speed color", "ColorMin", speed, &Speed::getColorMin, &Speed::setColorMin},
             {pickSecond, "Max. speed color", "ColorMax", speed, &Speed::getColorMax, &Speed::setColorMax}}),
    };
}

std::vector<osg::ref_ptr<DiameterGenAdapter>> createDefaultDiameterAdapters() {
    using Plain = ConstantDiameterGen;
    const osg::ref_ptr plain = new Plain(defaultDiameter);
    return {
        new DiameterGenAdapter(
            AdapterName::constantDiameter, "Constant", plain,
            {{diameterSlider, "Diameter", "Diameter", plain, &Plain::getDiameterValue, &Plain::setDiameterValue}}),
        gradientDiameterAdapter("BeginEndGradientDiamAdapter", "Begin-End Gradient", new BeginEndGradientDiameterGen,
                                "Start diameter", "End diameter"),
        gradientDiameterAdapter("DistanceGradientDiamAdapter", "Distance Gradient", new DistanceGradientDiameterGen,
                                "Min diameter", "Max diameter"),
    };
}

std::vector<osg::ref_ptr<SplineAdapter>> createDefaultSplineAdapters() {
    // The radius becomes 0.5, so the rounded section is as wide as the flat ones, 1 unit, and a
    // diameter scales them from the same size.
    constexpr unsigned roundSegments = 16;
    constexpr float width = 1;
    constexpr float thickness = 0.125f;
    return {
        new RoundedSplineAdapter(width / 2, roundSegments),
        new SplineAdapter(AdapterName::flat, "Flat", ribbon(width, thickness)),
        new SplineAdapter("AnotherRectangularSplineAdapter", "Flat 2", ribbon(thickness, width)),
        new SplineAdapter(AdapterName::wave, "Wave", wavyBand()),
    };
}

std::vector<osg::ref_ptr<RotationFrameAdapter>> createDefaultRotationFrameAdapters() {
    return {
        new RotationFrameAdapter(AdapterName::automaticFrame, "Automatic", new RMFrame),
        new RotationFrameAdapter(AdapterName::axisFrame, "Tangent aligned", new AxisRotationFrame),
        new RotationFrameAdapter("HandFrameAdapter", "Manual", new HandFrame),
    };
}

} // namespace APQUENVARA
