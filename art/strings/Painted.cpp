/*
 * Holds a hand-drawn outline as two chained splines: `sampled` keeps the points, the filter
 * distance and the closed state, and an interpolated spline takes it as input. The base class
 * hands out the interpolated one as the outline. The menu, the file and the copy read and write
 * `sampled`.
 */
#include "strings/Painted.h"

#include "core/Diagnostics.h"
#include "core/Menus.h"

#include <korvex/ReaderWriter.h>

namespace APQUENVARA {
namespace {

using namespace korvex::ReaderWriter;

constexpr double initialFilter = 0.2;
constexpr double largestFilter = 4;
constexpr unsigned curveSteps = 10;

} // namespace

Painted::Painted() : sampled(new loftmesh::SampledSpline(initialFilter, false, new osg::Vec3Array)) {
    setSpline(new loftmesh::InterpolatedSpline(new loftmesh::CatmullRomInterpolator, curveSteps, sampled));
}

void Painted::createMenu(korvexUtils::Menu& menu) const {
    menu.addSlider("sampleDistance", "Filter", 0, largestFilter, sampled->getMinimalSampleDistance(), false,
                   MenuColour::ordinary);
    menu.addItem("closed", sampled->isClosed() ? "Closed [ON]" : "Closed[OFF]", MenuColour::ordinary);
}

bool Painted::itemClicked(std::string_view id) {
    if (id != "closed")
        return false;
    sampled->setClosed(!sampled->isClosed());
    return true;
}

bool Painted::sliderChanged(std::string_view id, float value) {
    if (id != "sampleDistance")
        return false;
    sampled->setMinimalSampleDistance(value);
    return true;
}

void Painted::load(const korvex::DOMNode* hoopElement) {
    const korvex::DOMNode* list = findNodeByName(hoopElement, "Points");
    // Without the list the shape is left as it was, filter and closed state included.
    if (!list)
        return printError("Painted::load", "Points node missing. ");

    const osg::ref_ptr points = new osg::Vec3Array;
    for (const korvex::DOMNode* point : childElements(list))
        points->push_back(getVec3Value(point, "PointPos"));
    setPoints(points);
    // A file that names no filter gets 0, not the 0.2 that a new shape starts with.
    sampled->setMinimalSampleDistance(getDoubleValue(hoopElement, "Filter", 0));
    sampled->setClosed(getBoolValue(hoopElement, "Closed", false));
}

void Painted::save(korvex::DOMNode* hoopElement) const {
    appendElementAndDoubleValue(hoopElement, "Filter", sampled->getMinimalSampleDistance());
    korvex::DOMNode* list = appendElement(hoopElement, "Points");
    // These are the samples and not the curve through them.
    for (const osg::Vec3& point : sampled->getVertexArray()->asVector())
        appendElementAndVec3Value(list, "PointPos", point);
    // Left out when false, which is what loading assumes for a missing element.
    if (sampled->isClosed())
        appendElementAndBoolValue(hoopElement, "Closed", true);
}

osg::ref_ptr<HoopShape> Painted::clone() const {
    const osg::ref_ptr copy = new Painted;
    // `setPoints` shares its array, so the copy needs one of its own; otherwise adding to one
    // shape's points would change both.
    copy->setPoints(new osg::Vec3Array(*sampled->getVertexArray()));
    copy->sampled->setMinimalSampleDistance(sampled->getMinimalSampleDistance());
    copy->sampled->setClosed(sampled->isClosed());
    return copy;
}

} // namespace APQUENVARA
