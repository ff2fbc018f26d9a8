#pragma once

#include "attractors/Parameter.h"

#include <osg/Vec3d>
#include <osg/Vec3f>

#include <string_view>

namespace APQUENVARA {

/// One iterated map. It has no state, so any number of threads may use it.
struct ComputeStrategy {
    std::string name; ///< In menus and art-work files.
    double scale;     ///< Brings the attractor to about the size of the art area.
    Parameters defaults;

    /// One step, calculated in double and rounded to float. `parameters` is as long as `defaults`.
    osg::Vec3f (*compute)(osg::Vec3d point, const Parameters& parameters);
};

/// The map of that name, which lives as long as the plug-in, or null.
const ComputeStrategy* findStrategy(std::string_view name);

} // namespace APQUENVARA
