#pragma once

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LineWidth>
#include <osg/Material>

#include <algorithm>

namespace APQUENVARA {

/// Draws all strings of the sculpture, as lines of one colour. They cannot be pointed at, so they hide no hoop.
class PatternsGeode : public osg::Geode {
public:
    PatternsGeode();

    const char* libraryName() const override { return "APQUENVARA"; }
    const char* className() const override { return "PatternsGeode"; }

    /// The two ends of each string. Call `updateLines` after changing them.
    osg::Vec3Array& getVertexArray() { return *vertices; }
    void updateLines();

    /// In pixels; a string is never drawn thinner than one.
    void setLineWidth(float width) { lineWidth->setWidth(std::max(width, 1.0F)); }
    /// Strings have no side to be lit from, so they glow in their colour.
    void setColor(const osg::Vec4f& color) { material->setEmission(osg::Material::FRONT_AND_BACK, color); }
    osg::Vec4f getColor() const { return material->getEmission(osg::Material::FRONT); }

private:
    osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
    osg::ref_ptr<osg::DrawArrays> lines = new osg::DrawArrays(GL_LINES);
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    osg::ref_ptr<osg::LineWidth> lineWidth = new osg::LineWidth;
    osg::ref_ptr<osg::Material> material = new osg::Material;
};

} // namespace APQUENVARA
