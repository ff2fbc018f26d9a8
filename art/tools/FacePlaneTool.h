#pragma once

#include "core/MenuTool.h"
#include "polyhedra/PolyhedraSculpture.h"
#include "polyhedra/SimpleCylinder.h"

namespace APQUENVARA {

/// The base of the tools that work on the first face of a sculpture's active layer. While one is current, it follows
/// that layer and marks, every frame, the spot of the face's plane that the eye sees behind the hand.
/// The sculpture is the one that was current when the tool was turned on.
class FacePlaneTool : public MenuTool {
public:
    void turnOn() override;
    void turnOff() override;
    void update() override;

protected:
    /// `unanswered` is the error line for a frame in which the hand's pose is not to be had.
    FacePlaneTool(const ToolKind& kind, MenuTexts menuTexts, std::string unanswered, double markerRadius);

    /// Called each frame in which the face is shown, with the marker's place in the face's coordinates.
    virtual void handAt(const osg::Vec3f& spot) = 0;

    /// Takes the controller's current sculpture, which may be none.
    void takeSculpture();
    /// Whether there is a sculpture for a press to act on; says so if not.
    bool requireSculpture() const;
    /// Null without a sculpture.
    PS_Component* getComponent() const { return layer ? &layer->getComponent() : nullptr; }
    /// Nothing while there is no face, or it is hidden.
    std::optional<osg::Vec3f> spotBehind(const osg::Vec3f& hand) const;

    osg::ref_ptr<SimpleCylinder> planeMarker;
    /// What hangs under the face: the marker, and whatever the tool adds.
    osg::ref_ptr<osg::Group> markers = new osg::Group;

private:
    void switchLayer(PS_Layer* newLayer);
    PS_FacePlane* getFacePlane() const { return layer ? layer->getActiveFacePlane() : nullptr; }
    void fitMarker();

    std::string unanswered;
    osg::ref_ptr<PolyhedraSculpture> sculpture;
    osg::ref_ptr<PS_Layer> layer;
};

} // namespace APQUENVARA
