#pragma once

#include "core/PoA.h"
#include "core/Stroke.h"
#include "painting/Brush.h"
#include "painting/RecordedStroke.h"
#include "painting/TimeLineSpline.h"

#include <korvex/Pins.h>
#include <korvexUtils/HighlightCallback.h>
#include <loftmesh/Loftmesh.h>
#include <loftmesh/Splines.h>

namespace APQUENVARA {

/// What the brush leaves behind: timed samples of the hand, and the surface that its own brush sweeps along them.
/// Its file element, and its making from a recorded stroke, are in BrushStrokeFiles.cpp.
class BrushStroke : public PoA, public Stroke {
public:
    /// An empty stroke that begins now. `ownBrush` must be nobody else's.
    explicit BrushStroke(osg::ref_ptr<Brush> ownBrush);

    osg::ref_ptr<osg::Vec3Array> getPositions() override { return positions; }
    osg::ref_ptr<osg::Vec4Array> getOrientations() override { return orientations; }
    osg::ref_ptr<osg::DoubleArray> getTimeStamps() override { return timeStamps; }
    osg::ref_ptr<loftmesh::Spline> getLeadingSpline() override { return leadingSpline; }

    /// In seconds, up to the last sample.
    double getDuration() const { return timeStamps->empty() ? 0 : timeStamps->back(); }
    /// Sets both start times.
    void setStartTime(double artTime) { recordedStartTime = playbackStartTime = artTime; }
    /// Shows the stroke as it is at that time of the playback.
    void setPlaybackTime(double time);

    /// The segments of a rounded cross-section.
    void setInterpolationSteps(double steps) { brush->setInterpolationSteps(steps); }
    /// Both only report that they are not available.
    void setSmoothness(double smoothness);
    void visualizeControlPoints(bool on);

    void update() override;
    void createMenuStructure(korvexUtils::Menu& parent) override;
    void GUIItemClicked(const std::string& id) override;
    void GUISliderChanged(const std::string& id, float value) override;
    void setHighlighting(bool on) override { highlightCallback->setHighlighting(on); }

    /// For a new stroke. It stays empty when the element has no parameters.
    int load(const korvex::DOMNode* element) override;
    void save(korvex::DOMNode* element) override;
    /// For a new stroke: a sample at the centre of each ring, and the brush that is most like the mesh.
    void createFromImport(const RecordedStroke& recorded);
    /// Writes the stroke alone as a model (see korvex::exportModel), and tells whether that worked.
    bool exportToFile(const std::string& fileName);

    double recordedStartTime = 0; ///< The art time at which it was begun.
    double playbackStartTime = 0; ///< The same, until the controller closes the gaps between the strokes.

protected:
    ~BrushStroke() override = default;

private:
    /// Gives the surface the brush's current colouring, diameter and cross-section.
    void applyShapeAndColour();
    /// Gives it the brush's current rotation frames, and the path that goes with them.
    void applyTilting();
    void evokeColorPicker(const std::string& id);
    void onMessageColour(const korvex::MessageVec4& colour);
    void loadSamples(const korvex::DOMNode* samples);
    void saveSamples(korvex::DOMNode* samples) const;

    osg::ref_ptr<Brush> brush;
    osg::ref_ptr<osg::Vec3Array> positions = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec4Array> orientations = new osg::Vec4Array;
    osg::ref_ptr<osg::DoubleArray> timeStamps = new osg::DoubleArray;

    // One chain, each link made from the one before.
    osg::ref_ptr<loftmesh::SampledSpline> sampledSpline = new loftmesh::SampledSpline(0, false, positions);
    osg::ref_ptr<TimeLineSpline> timeLineSpline = new TimeLineSpline(timeStamps, sampledSpline);
    osg::ref_ptr<loftmesh::Spline> interpolatedSpline;
    osg::ref_ptr<loftmesh::Spline> leadingSpline; ///< The link that the surface followed at first.

    osg::ref_ptr<loftmesh::Loftmesh> surface = new loftmesh::Loftmesh;
    osg::ref_ptr<korvexUtils::HighlightCallback> highlightCallback;

    korvex::InputPin<korvex::MessageVec4> colourPin{*this, "Colour", &BrushStroke::onMessageColour};
    korvex::RequestOutputPin<korvex::MessageString, korvex::MessageBool> colorPickerPin{*this, "EvokeHSLColorPicker"};
};

} // namespace APQUENVARA
