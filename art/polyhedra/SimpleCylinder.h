#pragma once

#include <korvex/EnvironmentObject.h>

#include <osg/Geode>
#include <osg/ShapeDrawable>

namespace APQUENVARA {

/// One coloured cylinder that stands on the object's origin, its axis along z. Pointing passes through it.
class SimpleCylinder : public korvex::EnvironmentObject {
public:
    /// `dynamic` says that the cylinder will change.
    SimpleCylinder(const osg::Vec3f& position, double radius, double height, bool dynamic, const osg::Vec4f& colour);

    /// The bottom stays where it is.
    void setHeight(double height);
    void setRadius(double radius);
    void setColor(const osg::Vec4f& colour);

    const osg::Cylinder& getCylinder() const { return *cylinder; }

private:
    osg::ref_ptr<osg::Cylinder> cylinder;
    osg::ref_ptr<osg::ShapeDrawable> drawable;
    osg::ref_ptr<osg::Geode> geode;
};

} // namespace APQUENVARA
