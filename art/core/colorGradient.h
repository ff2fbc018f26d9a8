#pragma once

#include <osg/Vec4f>

#include <vector>

namespace APQUENVARA {

/// Colours spaced evenly from 0 to 1.
struct colorGradient {
    std::vector<osg::Vec4f> colors;

    /// The blend at t. Without colours, or for a t outside the range, an error line and opaque black.
    osg::Vec4f getColor(double t) const;
};

} // namespace APQUENVARA
