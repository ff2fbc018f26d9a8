#pragma once

#include <osg/Vec2f>

#include <string_view>
#include <vector>

namespace APGUI {

/// A line or a convex area within the unit square; y grows downwards.
struct Figure {
    std::vector<osg::Vec2f> points;
    bool closed = false;
    bool filled = false;
};

using Picture = std::vector<Figure>;

/// The pictogram of that name, or null. The names are those of the table in Pictures.cpp.
const Picture* findPicture(std::string_view name);

} // namespace APGUI
