#pragma once

#include "core/AreaPose.h"
#include "core/Menus.h"
#include "core/PoA.h"
#include "core/Stroke.h"
#include "strings/HoopShape.h"

#include <korvex/Pins.h>
#include <korvexUtils/HighlightCallback.h>
#include <loftmesh/Loftmesh.h>
#include <loftmesh/Sector.h>
#include <loftmesh/Splines.h>

#include <osg/Switch>

namespace physics {
class NxActor;
}

namespace APQUENVARA {

class Ctrl_StringSculptures;

/// One ring of a string sculpture: a tube along the outline of its shape. Strings and hooks attach to the points of
/// that outline, and during a simulation the hoop is a rigid body.
class Hoop : public PoA, public Stroke {
public:
    Hoop(Ctrl_StringSculptures& owner, osg::ref_ptr<HoopShape> shape);

    HoopShape& getHoopShape() const { return *hoopShape; }
    void setHoopShape(osg::ref_ptr<HoopShape> shape);

    /// The outline's points in the hoop's own coordinates, and the same in those of the art area. A closed outline
    /// ends with its first point again. Valid until the hoop changes.
    loftmesh::Points getOutline() const;
    loftmesh::Points getSnapPoints();
    /// The snap points without that repetition.
    loftmesh::Points getDistinctSnapPoints();

    double getDiameter() const { return diameterGen->getDiameterValue(); }
    osg::Vec4f getColor() const { return constantColorGen->getColorValue(); }
    void setColor(const osg::Vec4f& colour) { constantColorGen->setColorValue(colour); }
    loftmesh::SectorColorGen& getSectorColorGen() const { return *sectorColorGen; }

    /// Shows what helps with that type of tool: the sectors' colours for the selector, the axes for the rotation tool.
    void dressFor(int toolType);

    /// The hoop's body, which the physics scene owns; null outside a simulation.
    physics::NxActor* getActor() const { return actor; }
    void releaseActor();
    /// Brings the body, if there is one, to where the hoop is, and stops it there.
    void updateActorPose();
    /// Takes the pose of the body, which is made first if it is missing.
    void update() override;

    void createMenuStructure(korvexUtils::Menu& parent) override;
    void GUIItemClicked(const std::string& id) override;
    void GUISliderChanged(const std::string& id, float value) override;
    void setHighlighting(bool on) override { highlightCallback->setHighlighting(on); }
    int load(const korvex::DOMNode* element) override;
    void save(korvex::DOMNode* element) override;

    osg::ref_ptr<osg::Vec3Array> getPositions() override { return positions; }
    osg::ref_ptr<osg::Vec4Array> getOrientations() override { return orientations; }
    osg::ref_ptr<osg::DoubleArray> getTimeStamps() override { return timeStamps; }
    osg::ref_ptr<loftmesh::Spline> getLeadingSpline() override { return hoopShape->getSpline(); }

private:
    void buildSurface();
    void createActor();
    void duplicate();
    void setSegmentCount(double count);
    /// What follows a change of the outline or the tube.
    void reshaped();
    void onMessageColour(const korvex::MessageVec4& colour) { setColor(colour.getValue()); }

    Ctrl_StringSculptures& owner;
    osg::ref_ptr<HoopShape> hoopShape;
    physics::NxActor* actor = nullptr;
    SliderFilter sliderFilter;

    osg::ref_ptr<loftmesh::Loftmesh> surface = new loftmesh::Loftmesh;
    osg::ref_ptr<loftmesh::RegularPolygonSpline> crossSectionPolygon;
    osg::ref_ptr<loftmesh::ConstantDiameterGen> diameterGen;
    osg::ref_ptr<loftmesh::ConstantColorGen> constantColorGen = new loftmesh::ConstantColorGen;
    osg::ref_ptr<loftmesh::SectorColorGen> sectorColorGen;
    osg::ref_ptr<korvexUtils::HighlightCallback> highlightCallback = new korvexUtils::HighlightCallback(1.0);
    osg::ref_ptr<osg::Switch> axesSwitch = new osg::Switch;

    std::vector<osg::Vec3f> snapPoints;
    std::optional<Pose> snapPose; ///< The pose that the snap points are for; none once the outline has changed.
    loftmesh::Input<loftmesh::Spline> outline{[this] { snapPose.reset(); }};

    osg::ref_ptr<osg::Vec3Array> positions = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec4Array> orientations = new osg::Vec4Array;
    osg::ref_ptr<osg::DoubleArray> timeStamps = new osg::DoubleArray;

    korvex::RequestOutputPin<korvex::MessageString, korvex::MessageBool> colorPickerPin{*this, "EvokeHSLColorPicker"};
    korvex::InputPin<korvex::MessageVec4> colourPin{*this, "Colour", &Hoop::onMessageColour};
};

} // namespace APQUENVARA
