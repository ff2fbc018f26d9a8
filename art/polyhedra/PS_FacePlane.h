#pragma once

#include <korvex/EnvironmentObject.h>

#include <osg/Shape>

namespace APQUENVARA {

/// One face of a polyhedron: a scene object that can be pointed at, and shows the face shape and the component that all
/// faces share. Its own coordinates have the face's centre as origin and its outward normal as z.
class PS_FacePlane : public korvex::EnvironmentObject {
public:
    /// The face that lies at `distance` along z, turned about the polyhedron's centre.
    PS_FacePlane(double distance, const osg::Quat& rotation);

    void setFaceShape(osg::Node* shape) { shapeGroup->addChild(shape); }
    void addComponent(osg::Node* component) { componentGroup->addChild(component); }
    /// Adds a translucent disc that shows the plane beyond the face.
    void createPlaneVisual();

    /// An active face carries the component and takes part in the stellation. Setting the flag shows or hides its copy.
    void setActive(bool value);
    void toggleActive() { setActive(!active); }
    bool isActive() const { return active; }
    /// Leaves a face that is not active as it is.
    void setComponentVisible(bool visible);

    /// Says that the selector points at the face. It does not change how the face looks.
    void setHighlighted(bool value) { highlighted = value; }
    bool isHighlighted() const { return highlighted; }

    /// Shows the whole face, component and all, for an opacity above one half, and hides it otherwise.
    void setVisibility(double opacity);

    /// In the layer's coordinates, with the normal pointing away from the centre.
    const osg::InfinitePlane& getPlane() const { return *plane; }
    /// The way from the face's centre to the foot of `point` on the plane, in the layer's coordinates.
    osg::Vec3f projectPoint(const osg::Vec3f& point) const;

private:
    bool active = true;
    bool highlighted = false;
    osg::ref_ptr<osg::InfinitePlane> plane = new osg::InfinitePlane;
    osg::ref_ptr<osg::Group> shapeGroup = new osg::Group;
    osg::ref_ptr<osg::Group> componentGroup = new osg::Group;
};

} // namespace APQUENVARA
