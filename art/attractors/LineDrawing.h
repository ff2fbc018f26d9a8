#pragma once

#include "attractors/LineBundle.h"
#include "attractors/PointableBoxes.h"

#include <osg/Geode>

namespace APQUENVARA {

/// A bundle in the scene: the window of each curve, fading from the head to the tail, and a row of boxes along the
/// first line to point at. It draws from the bundle's own arrays and allocates nothing once the lines are full.
class LineDrawing : public osg::Geode {
public:
    explicit LineDrawing(const LineBundle& bundle);

    /// Follows the bundle that it was made for; once after each `LineBundle::advance`.
    void redraw(const LineBundle& bundle);

private:
    void recolour(const LineBundle& bundle, int head);
    void placeMarkers(const LineBundle& bundle, LineBundle::Window window);

    osg::ref_ptr<osg::DrawArrays> strip = new osg::DrawArrays(GL_LINE_STRIP);               ///< Shared by all lines,
    osg::ref_ptr<osg::Vec4Array> colours = new osg::Vec4Array(osg::Array::BIND_PER_VERTEX); ///< as these are.
    osg::ref_ptr<PointableBoxes> markers = new PointableBoxes;
    std::vector<osg::Vec3f> markerCentres;
    LineSettings colouredFor;
    int brightest = 0; ///< The point from which on the lines have their full colour.
};

} // namespace APQUENVARA
