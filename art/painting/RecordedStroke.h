#pragma once

#include <korvex/Xml.h>

#include <osg/Vec3f>
#include <osg/Vec4f>

#include <vector>

namespace APQUENVARA {

/// A stroke of the older scene format, which stores the mesh and not the path.
struct RecordedStroke {
    std::vector<osg::Vec3f> points; ///< Two or more whole rings.
    osg::Vec4f colour;
    unsigned ringSize; ///< At least 2. In a larger ring the last point repeats the first.
};

/// The "Stroke" elements at any depth below `root`, in document order. One without an area is passed over; one whose
/// children do not bear out its counts gets an error line too.
std::vector<RecordedStroke> readRecordedStrokes(const korvex::DOMNode* root);

} // namespace APQUENVARA
