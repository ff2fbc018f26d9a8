#pragma once

#include <osg/Camera>
#include <osg/Geometry>
#include <osg/Texture2D>

struct ImDrawData;
struct ImFontAtlas;

namespace APGUI {

/// ImGui's draw lists as one geometry under a camera that draws over the scene. It needs no graphics context.
/// Clip rectangles are not applied: the GUI cuts its texts to fit instead.
class Overlay {
public:
    Overlay();

    osg::Camera* node() const { return camera.get(); }

    void setAtlas(ImFontAtlas& atlas);
    void show(const ImDrawData& drawn);

private:
    osg::ref_ptr<osg::Camera> camera = new osg::Camera;
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    osg::ref_ptr<osg::Vec3Array> positions = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec2Array> texels = new osg::Vec2Array;
    osg::ref_ptr<osg::Vec4ubArray> colours = new osg::Vec4ubArray;
    osg::ref_ptr<osg::DrawElementsUInt> triangles = new osg::DrawElementsUInt(GL_TRIANGLES);
};

} // namespace APGUI
