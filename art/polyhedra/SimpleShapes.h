#pragma once

#include <osg/Geode>
#include <osg/ShapeDrawable>

/// What `SimpleBox` and `SimpleCylinder` have in common.
namespace APQUENVARA::SimpleShapes {

/// A new shape is sunk this far into what it stands on, so that no gap shows.
constexpr float sinkage = 0.01f;

/// Puts `drawable` into a geode, in `colour`; a colour that is not nearly opaque makes it translucent.
/// `dynamic` says that the shape will change.
osg::ref_ptr<osg::Geode> makeGeode(osg::ShapeDrawable& drawable, bool dynamic, const osg::Vec4f& colour);

void setMaterial(osg::Geode& geode, const osg::Vec4f& colour);

/// Must follow every change of the drawable's shape.
void rebuild(osg::ShapeDrawable& drawable);

} // namespace APQUENVARA::SimpleShapes
