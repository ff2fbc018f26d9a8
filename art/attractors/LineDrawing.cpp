/*
 * Shows a bundle through one geometry for each curve, all sharing one primitive set and one colour
 * array. The vertex arrays belong to the bundle and are refilled in place, so redraw has only to
 * move the strip, renew the colours when needed, place the markers and drop the cached bounds.
 */
#include "attractors/LineDrawing.h"

#include <korvex/EnvironmentObject.h>

#include <osg/LineWidth>

#include <algorithm>

namespace APQUENVARA {
namespace {

constexpr float lineWidth = 2.2f;
const osg::Vec3f markerSize(0.5f, 0.5f, 0.5f);

} // namespace

LineDrawing::LineDrawing(const LineBundle& bundle) {
    for (const auto& curve : bundle.curves()) {
        osg::ref_ptr line = new osg::Geometry;
        line->setNodeMask(korvex::NodeMask::drawn);
        line->setDataVariance(osg::Object::DYNAMIC);
        line->setUseDisplayList(false);
        line->setVertexArray(curve);
        line->setColorArray(colours);
        line->addPrimitiveSet(strip);
        addDrawable(line);
    }
    addDrawable(markers);

    osg::StateSet& state = *getOrCreateStateSet();
    // Protected, so that an override further up in the scene cannot switch blending off.
    state.setMode(GL_BLEND, osg::StateAttribute::ON | osg::StateAttribute::PROTECTED);
    state.setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
    state.setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    state.setAttributeAndModes(new osg::LineWidth(lineWidth));
}

void LineDrawing::redraw(const LineBundle& bundle) {
    // Without a window the strip is empty and no markers are placed.
    const LineBundle::Window window = bundle.window().value_or(LineBundle::Window{0, 0});
    strip->set(GL_LINE_STRIP, window.first, window.head - window.first);
    recolour(bundle, window.head);
    placeMarkers(bundle, window);
    // The points change inside the arrays, which a drawable does not notice; with an old bound it
    // could be culled while in view.
    for (unsigned line = 0; line < getNumDrawables(); ++line)
        getDrawable(line)->dirtyBound();
}

/// The ramp belongs to the places in the curves, not to the window; it moves on only when the head would outrun it.
void LineDrawing::recolour(const LineBundle& bundle, int head) {
    const LineSettings& settings = bundle.active();
    const std::size_t size = bundle.curves().front()->size();
    if (settings == colouredFor && head - 1 <= brightest && size == colours->size())
        return;
    // With default settings and a full curve the head runs from 99 to 107, so the ramp settles at
    // 106 and later frames return early. New settings start it afresh, just past the head.
    brightest = settings == colouredFor ? std::max(brightest, head - 1) : head + 1;
    colouredFor = settings;

    colours->resize(size);
    for (int point = 0; point < std::ssize(*colours); ++point) {
        // With the ramp at 106 and a full size of 117, point 9 fades by 97/117 and keeps about 17%
        // of the colour. Points beyond the ramp keep all of it.
        const float fading = static_cast<float>(std::max(brightest - point, 0)) / bundle.fullSize();
        (*colours)[point] = {settings.colour * (1 - fading), 1};
    }
    colours->dirty();
}

void LineDrawing::placeMarkers(const LineBundle& bundle, LineBundle::Window window) {
    const osg::Vec3Array& curve = *bundle.curves().front();
    // At least 1, as the count is at least 2; zero would break the remainder below. A count of 9
    // gives 4, so a window from 9 to 99 gets boxes at 12, 16 and on to 96.
    const int spacing = bundle.active().interpolationCount / 2;
    markerCentres.clear();
    for (int point = window.first; point < window.head; ++point)
        if (point % spacing == 0)
            markerCentres.push_back(curve[point]);
    markers->place(markerCentres, markerSize);
}

} // namespace APQUENVARA
