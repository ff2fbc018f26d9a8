#pragma once

#include <korvex/EnvironmentObject.h>

namespace APTirovane {

/// The nearest shown scene object on the ray, or none. Geometry that belongs to no object, such as a text, lets the ray
/// through. Unlike pointing, a shot is also stopped by the model of an object that cannot be selected.
osg::ref_ptr<korvex::EnvironmentObject> pickEnvironmentObject(const osg::Vec3f& start, const osg::Vec3f& direction);

} // namespace APTirovane
