#include "core/Diagnostics.h"
#include "painting/BrushStroke.h"

#include <korvex/Finite.h>
#include <modelexport/Export.h>

#include <algorithm>
#include <numeric>

namespace APQUENVARA {

using namespace korvex::ReaderWriter;
using korvex::DOMNode;

namespace {

/// The rate given to the samples of a stroke that was saved without times.
constexpr double untimedSamplesPerSecond = 100;

/// Times that a stroke can be played with: from 0 on, never back, and moving on where there are two samples or more.
bool arePaintedTimes(const osg::DoubleArray& times) {
    return times.empty() ||
           (times.front() >= 0 && std::ranges::is_sorted(times) && (times.size() == 1 || times.back() > times.front()));
}

/// A recorded mesh's radius, by the diameter of the brush that stands for it.
constexpr double recordedRadiusPerDiameter = 25;
constexpr double secondsPerRecordedPoint = 0.0025;

osg::Vec3f ringCentre(const RecordedStroke& recorded, std::size_t firstPoint) {
    const unsigned distinct = recorded.ringSize > 2 ? recorded.ringSize - 1 : recorded.ringSize;
    const auto ring = std::span(recorded.points).subspan(firstPoint, distinct);
    return std::accumulate(ring.begin(), ring.end(), osg::Vec3f()) / static_cast<float>(distinct);
}

/// The orientation of the first ring, which is given to all.
osg::Vec4f recordedOrientation(const RecordedStroke& recorded) {
    osg::Quat ontoPath, ontoRadius;
    ontoPath.makeRotate(osg::X_AXIS, recorded.points[recorded.ringSize] - recorded.points[0]);
    ontoRadius.makeRotate(ontoPath * osg::X_AXIS, ringCentre(recorded, 0) - recorded.points[0]);
    const osg::Quat orientation = ontoPath * ontoRadius;
    return (korvex::isFinite(orientation) ? orientation : osg::Quat()).asVec4();
}

/// The recorded ribbons all have one ring size, and are told apart by their colour. Gives the factor of the diameter.
double chooseRibbon(const osg::Vec4f& colour, Brush& brush) {
    constexpr double waveFactor = 0.9, flatFactor = 1.5, whiteFactor = 0.1;
    const bool isBlue = colour.r() < 0.1f && colour.b() > 0.85f;
    const bool isWhite = std::min({colour.r(), colour.g(), colour.b()}) > 0.9f;
    brush.setRotationFrameAdapter(AdapterName::axisFrame);
    brush.setCrossSectionAdapter(isBlue ? AdapterName::wave : AdapterName::flat);
    return isBlue ? waveFactor : flatFactor * (isWhite ? whiteFactor : 1);
}

void chooseBrush(const RecordedStroke& recorded, Brush& brush) {
    enum RingSize : unsigned { Strip = 2, Ribbon = 7, Tube = 19 };
    const std::vector<osg::Vec3f>& points = recorded.points;
    double radius = (points[0] - ringCentre(recorded, 0)).length();
    switch (recorded.ringSize) {
    case Strip:
        brush.setCrossSectionAdapter(AdapterName::flat);
        break;
    case Ribbon:
        radius *= chooseRibbon(recorded.colour, brush);
        break;
    case Tube:
        brush.setCrossSectionAdapter(AdapterName::rounded);
        break;
    default:
        radius = (points[0] - points[(points.size() - 1) / 2]).length();
    }
    brush.setDiameter(static_cast<float>(radius / recordedRadiusPerDiameter));
    brush.getColorAdapter()->setColor(recorded.colour);
}

} // namespace

int BrushStroke::load(const DOMNode* element) {
    const DOMNode* parameters = findNodeByName(element, "Parameters");
    if (!parameters) {
        printErrorLine("   Loading failed - parameters node missing. ");
        return 1;
    }
    setStartTime(getDoubleValue(parameters, "BrushStrokeTime", 0));
    setPosition(getVec3Value(parameters, "Position"));
    setRotation(getQuatValue(parameters, "Orientation"));
    sampledSpline->setClosed(getBoolValue(parameters, "Closed", false));
    brush->load(parameters);
    applyShapeAndColour();
    applyTilting();
    loadSamples(findNodeByName(element, "Samples"));
    return 0;
}

void BrushStroke::loadSamples(const DOMNode* samples) {
    for (const DOMNode* sample : childElements(samples, "Sample")) {
        const osg::Vec3f position = getVec3Value(sample, "Position");
        if (!positions->empty() && !areApart(position, positions->back()))
            continue;
        timeStamps->push_back(getDoubleValue(sample, "TimeStamp", 0));
        positions->push_back(position);
        orientations->push_back(getVec4Value(sample, "Orientation"));
    }
    // Older files kept no times, and began every stroke at 0. The first stroke of a new work or of an import begins
    // there too, and keeps the times that it was made with.
    if (recordedStartTime == 0 && !arePaintedTimes(*timeStamps))
        for (std::size_t i = 0; i < timeStamps->size(); ++i)
            (*timeStamps)[i] = static_cast<double>(i) / untimedSamplesPerSecond;
    sampledSpline->dirty();
}

void BrushStroke::save(DOMNode* element) {
    DOMNode* parameters = appendElement(element, "Parameters");
    appendElementAndDoubleValue(parameters, "BrushStrokeTime", recordedStartTime);
    appendElementAndVec3Value(parameters, "Position", getPosition());
    appendElementAndQuatValue(parameters, "Orientation", getOrientation());
    appendElementAndIntValue(parameters, "SamplesCount", static_cast<int>(positions->size()));
    if (sampledSpline->isClosed())
        appendElementAndBoolValue(parameters, "Closed", true);
    brush->save(parameters);
    saveSamples(appendElement(element, "Samples"));
}

void BrushStroke::saveSamples(DOMNode* samples) const {
    if (positions->size() != timeStamps->size() || positions->size() != orientations->size()) {
        printError("BrushStroke::save",
                   " Different number of position and timestamps samples. Can't save brush-stroke.");
        return;
    }
    for (std::size_t i = 0; i < positions->size(); ++i) {
        DOMNode* sample = appendElement(samples, "Sample");
        appendElementAndVec3Value(sample, "Position", (*positions)[i]);
        appendElementAndVec4Value(sample, "Orientation", (*orientations)[i]);
        appendElementAndDoubleValue(sample, "TimeStamp", (*timeStamps)[i]);
    }
}

void BrushStroke::createFromImport(const RecordedStroke& recorded) {
    // A ribbon's new tilting shows only once it is chosen in the menu or the stroke is loaded again.
    chooseBrush(recorded, *brush);
    applyShapeAndColour();

    const osg::Vec4f orientation = recordedOrientation(recorded);
    for (std::size_t first = 0; first < recorded.points.size(); first += recorded.ringSize) {
        positions->push_back(ringCentre(recorded, first));
        orientations->push_back(orientation);
        timeStamps->push_back(static_cast<double>(first) * secondsPerRecordedPoint);
    }
    sampledSpline->dirty();
    printLine("Stroke was created with: " + std::to_string(positions->size()) + " samples.");
}

bool BrushStroke::exportToFile(const std::string& fileName) {
    printLine("Exporting to file...");
    const bool written = korvex::exportModel(*this, fileName);
    if (written)
        printLine("Export done.");
    else
        printError("BrushStroke::exportToFile", "Export to '" + fileName + "' failed!");
    return written;
}

} // namespace APQUENVARA
