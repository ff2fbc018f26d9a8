#pragma once

#include <osg/Geometry>

#include <span>

namespace APQUENVARA {

/// Boxes that give a pointer something to hit among points and lines. They are neither drawn nor exported.
class PointableBoxes : public osg::Geometry {
public:
    PointableBoxes();

    /// A box of these edge lengths around each centre, in place of the boxes so far.
    void place(std::span<const osg::Vec3f> centres, const osg::Vec3f& size);

private:
    osg::ref_ptr<osg::Vec3Array> corners = new osg::Vec3Array;
    osg::ref_ptr<osg::DrawElementsUInt> faces = new osg::DrawElementsUInt(GL_QUADS);
};

} // namespace APQUENVARA
