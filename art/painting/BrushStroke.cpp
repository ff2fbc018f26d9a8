/*
 * Ties a brush of its own to a lofted surface, and answers the menu, the colour picker and
 * playback for one stroke. The samples in timeLineSpline feed a smoothed and interpolated spline,
 * and the surface is led along one of the two. A choice in the menu changes the brush first;
 * applyShapeAndColour or applyTilting must then hand the new generators to the surface.
 */
#include "painting/BrushStroke.h"

#include "core/Diagnostics.h"
#include "core/Menus.h"
#include "core/QVEnvironment.h"

#include <osg/Material>

namespace APQUENVARA {

namespace {

constexpr double highlightPulsesPerSecond = 2;

/// Wet paint: the vertex colours, with a small bright gloss.
void makeGlossy(osg::StateSet& state) {
    constexpr float gloss = 0.8f;
    constexpr float shininess = 128;
    const osg::ref_ptr material = new osg::Material;
    // With this mode OpenGL's own lighting takes the diffuse colour from the vertices, so the
    // green below does not show there.
    material->setColorMode(osg::Material::DIFFUSE);
    material->setDiffuse(osg::Material::FRONT_AND_BACK, {0, 1, 0, 1});
    material->setSpecular(osg::Material::FRONT_AND_BACK, {gloss, gloss, gloss, 1});
    material->setShininess(osg::Material::FRONT_AND_BACK, shininess);
    state.setAttributeAndModes(material);
    state.addUniform(new osg::Uniform("colorMaterial", true));
}

} // namespace

// Members are initialised in the order of their declaration, so brush has to be declared before
// interpolatedSpline, whose initialiser reads it. The parameter is empty after the move and must
// not be used. The brush must not be null.
BrushStroke::BrushStroke(osg::ref_ptr<Brush> ownBrush)
    : brush(std::move(ownBrush)), interpolatedSpline(new loftmesh::InterpolatedSpline(
                                      new loftmesh::NaturalCatmullRomInterpolator, brush->curveInterpolationSteps,
                                      new loftmesh::SmoothedSpline(brush->curveSmoothness, timeLineSpline))),
      highlightCallback(new korvexUtils::HighlightCallback(highlightPulsesPerSecond)) {
    applyShapeAndColour();
    applyTilting();
    // Has to follow applyTilting, which gives the surface its leading spline.
    leadingSpline = surface->getLeadingSpline();
    surface->setOrientationsArray(orientations);
    surface->addUpdateCallback(highlightCallback);
    makeGlossy(*surface->getOrCreateStateSet());
    addChild(surface);

    setStartTime(environment ? environment->getArtTime() : 0);
    setAttribute("SELECTABLE", 1);
    setName("Brush-Stroke");
}

void BrushStroke::applyShapeAndColour() {
    surface->setColorGenerator(brush->getColorAdapter()->getGenerator());
    surface->setDiameterGenerator(brush->getDiameterAdapter()->getGenerator());
    surface->setCrossSectionSpline(brush->getCrossSectionAdapter()->getGenerator());
}

// Sets the frame generator and the spline together, as the choice of one decides the other.
void BrushStroke::applyTilting() {
    surface->setRFGenerator(brush->getRotationFrameAdapter()->getGenerator());
    // The other frames stay on the samples themselves, which is where the hand's orientations are known.
    if (brush->getRotationFrameAdapterName() == AdapterName::automaticFrame)
        surface->setLeadingSpline(interpolatedSpline);
    else
        surface->setLeadingSpline(timeLineSpline);
}

// For a start at 10 and a duration of 4, time 9 shows nothing, 12 shows the first 2 seconds, and
// 14 or later shows the whole stroke.
void BrushStroke::setPlaybackTime(double time) {
    if (playbackStartTime > time)
        timeLineSpline->setTime(TimeLineSpline::nothing);
    else if (playbackStartTime + getDuration() > time)
        timeLineSpline->setTime(time - playbackStartTime);
    else
        timeLineSpline->setTime(TimeLineSpline::whole);
}

void BrushStroke::setSmoothness(double) {
    printError("BrushStroke::setSmoothness", "Not implemented!");
}

void BrushStroke::visualizeControlPoints(bool) {
    printError("BrushStroke::visualizeControlPoints", "Not implemented!");
}

void BrushStroke::update() {
    printLine("useless call of: APQUENVARA::BrushStroke::update");
}

void BrushStroke::createMenuStructure(korvexUtils::Menu& parent) {
    korvexUtils::Menu& menu = parent.addMenu("", "");
    brush->createMenu(menu, true);
    menu.addItem("Closed-Spline", "Open/Close Stroke", MenuColour::ordinary);
    menu.addItem("Dummy", " ", MenuColour::spacer);
    menu.addItem("PoA-Delete", "Delete", MenuColour::destructive);
}

// Each setter gives false and changes nothing for a name outside its list, so the id can be tried
// on one family after another. This needs adapter names that are unique across all four families.
// Deleting only marks the stroke here.
void BrushStroke::GUIItemClicked(const std::string& id) {
    if (brush->setColorAdapter(id) || brush->setDiameterAdapter(id) || brush->setCrossSectionAdapter(id))
        applyShapeAndColour();
    else if (brush->setRotationFrameAdapter(id))
        applyTilting();
    else if (id.find("EvokeColorPicker") != std::string::npos)
        evokeColorPicker(id);
    else if (id == "Closed-Spline")
        sampledSpline->setClosed(!sampledSpline->isClosed());
    else if (id == "PoA-Delete")
        setState(MarkedForRemoval);
}

// "EvokeColorPicker@1" gives index 1, and an id whose number cannot be read gives 0. The index is
// stored before the request, because the colour that comes back to onMessageColour does not say
// which setting it is for.
void BrushStroke::evokeColorPicker(const std::string& id) {
    const std::optional<double> index = korvex::fromText<double>(id.substr(id.find('@') + 1));
    brush->getColorAdapter()->colorIndex = truncated(index.value_or(0));
    colorPickerPin.request({getSenderString()});
}

// The colour goes to the adapter that is current when the message arrives, under that adapter's
// own colorIndex.
void BrushStroke::onMessageColour(const korvex::MessageVec4& colour) {
    brush->getColorAdapter()->setColor(colour.getValue());
}

void BrushStroke::GUISliderChanged(const std::string& id, float value) {
    if (!brush->sliderChanged(id, value) && id == "PoA-Smoothness")
        setSmoothness(value);
}

} // namespace APQUENVARA
