/*
 * Turns an outline into a slab made of a bottom polygon, a raised copy as top and a triangle strip
 * as wall. An accepted outline is stored and given to the bottom first, because the top is derived
 * from the bottom and the wall takes its colours from there. Changes of outline or thickness
 * rebuild top and wall, while colour changes only refill the colour arrays.
 */
#include "polyhedra/PS_FlatShape.h"

#include "core/Diagnostics.h"

#include <korvex/Logger.h>

#include <osg/Depth>
#include <osg/Material>

#include <algorithm>
#include <cmath>

namespace APQUENVARA {
namespace {

bool isUsableOutline(const osg::Vec3Array* outline) {
    // The tessellator multiplies coordinates, so their squares must be finite too.
    const auto finite = [](const osg::Vec3f& point) { return std::isfinite(point.length2()); };
    // A coordinate of 1e20 is a finite float, but its square exceeds the float range, so such an
    // outline is refused.
    return outline && outline->size() >= 3 && std::ranges::all_of(*outline, finite);
}

osg::ref_ptr<osg::Material> makeGlossyMaterial() {
    constexpr float shininess = 128;
    const osg::Vec4f white(1, 1, 1, 1);
    const osg::ref_ptr<osg::Material> material = new osg::Material;
    // Lets the vertex colours act as the diffuse colour under lighting; otherwise the white set
    // below would cover them.
    material->setColorMode(osg::Material::DIFFUSE);
    material->setDiffuse(osg::Material::FRONT_AND_BACK, white);
    material->setSpecular(osg::Material::FRONT_AND_BACK, white);
    material->setShininess(osg::Material::FRONT_AND_BACK, shininess);
    return material;
}

} // namespace

PS_FlatShape::PS_FlatShape(double thickness, bool sidesVisible, bool closedSides)
    : thickness(thickness), zeroThickness(thickness == 0.0), sidesVisible(sidesVisible), closedSides(closedSides),
      colors(new osg::Vec4Array(1, &defaultShapeColor)) {
    getOrCreateStateSet()->setAttributeAndModes(makeGlossyMaterial());
    top->setFacingUp(true);

    // The wall's arrays are rewritten in place. A display list would go on drawing the old values,
    // whereas buffer objects are uploaded again once an array is marked dirty.
    side->setUseDisplayList(false);
    side->setUseVertexBufferObjects(true);
    side->setDataVariance(DYNAMIC);
    side->setVertexArray(sideVertices);
    side->setNormalArray(sideNormals, osg::Array::BIND_PER_VERTEX);
    side->setColorArray(sideColors, osg::Array::BIND_PER_VERTEX);
    side->addPrimitiveSet(sideStrip);

    if (zeroThickness && sidesVisible)
        korvex::logger.warningLog("There will be no visible sides with thickness at 0.0");
}

void PS_FlatShape::setPoints(const osg::Vec3Array* outline) {
    removeDrawable(bottom);
    if (!isUsableOutline(outline)) {
        printError("PS_FlatShape::setPoints", "Not valid vertex array.");
        return;
    }
    points = outline->asVector();
    bottom->setVertices(new osg::Vec3Array(points.begin(), points.end()));
    addDrawable(bottom);
    updateGeometry();
}

void PS_FlatShape::setThickness(double value) {
    thickness = value;
    // Cleared for good: from here on the top is built for whatever thickness is set, and the wall
    // too if sides are visible.
    zeroThickness = false;
    updateGeometry();
}

void PS_FlatShape::setColors(osg::ref_ptr<osg::Vec4Array> userColors) {
    colors = std::move(userColors);
    bottom->setUserColors(colors);
    top->setUserColors(colors);
    // Must come after the bottom has its new colours, since the wall copies them.
    computeSideGeometryColors();
}

void PS_FlatShape::setColoringType(ColoringType type) {
    bottom->setColoringType(type);
    top->setColoringType(type);
    computeSideGeometryColors();
}

void PS_FlatShape::setFlipped(bool value) {
    flipped = value;
    bottom->setFacingUp(flipped);
    top->setFacingUp(!flipped);
}

void PS_FlatShape::setTransparency(osg::StateSet* stateSet, bool blend) {
    stateSet->setMode(GL_BLEND, blend ? osg::StateAttribute::ON : osg::StateAttribute::OFF);
    stateSet->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
    stateSet->setMode(GL_DEPTH_TEST, osg::StateAttribute::ON);
    // Without depth writing, a translucent surface does not block others drawn behind it later.
    // PROTECTED keeps a parent's override from changing this.
    stateSet->setAttributeAndModes(new osg::Depth(osg::Depth::LESS, 0.0, 1.0, false),
                                   osg::StateAttribute::ON | osg::StateAttribute::PROTECTED);
}

void PS_FlatShape::updateGeometry() {
    // Both come out before anything is decided, so repeated calls do not add the same drawable
    // twice.
    removeDrawable(top);
    removeDrawable(side);
    if (points.empty() || zeroThickness)
        return;
    top->setOpposite(*bottom, static_cast<float>(thickness));
    addDrawable(top);
    if (sidesVisible) {
        createSideGeometry();
        addDrawable(side);
    }
}

void PS_FlatShape::createSideGeometry() {
    const osg::Vec3f lift(0, 0, static_cast<float>(thickness));
    // Four points give four pairs and three wall panels. Closing the sides adds a fifth pair,
    // whose index 4 % 4 = 0 repeats the first point and yields the fourth panel.
    const std::size_t pairs = points.size() + (closedSides ? 1 : 0);
    sideVertices->clear();
    for (std::size_t pair = 0; pair < pairs; ++pair) {
        const osg::Vec3f& point = points[pair % points.size()];
        sideVertices->push_back(point);
        sideVertices->push_back(point + lift);
    }
    sideVertices->dirty();
    sideStrip->setCount(static_cast<GLsizei>(sideVertices->size()));
    // The cached bounding box still belongs to the old wall, and culling by it could drop the new
    // one from view.
    side->dirtyBound();
    computeSideGeometryNormals();
    computeSideGeometryColors();
}

void PS_FlatShape::computeSideGeometryNormals() {
    const osg::Vec3Array& wall = *sideVertices;
    sideNormals->resize(wall.size());
    osg::Vec3f normal;
    for (std::size_t foot = 0; foot < wall.size(); foot += 2) {
        // The last pair has no edge ahead of it and keeps the normal before.
        if (foot + 2 < wall.size()) {
            // Works out as the upward direction crossed with the edge: an edge along +x under a
            // positive thickness gives +y, or -y when flipped. The flag is read only here, so
            // flipping later does not turn an existing wall's normals.
            normal = (wall[foot] - wall[foot + 1]) ^ (wall[foot] - wall[foot + 2]);
            normal.normalize();
            if (flipped)
                normal = -normal;
        }
        (*sideNormals)[foot] = (*sideNormals)[foot + 1] = normal;
    }
    sideNormals->dirty();
}

void PS_FlatShape::computeSideGeometryColors() {
    const osg::Vec4Array& shades = bottom->getVertexColors();
    sideColors->resize(sideVertices->size());
    // Both vertices of a pair share their point's colour, so 6 and 7 use colour 3. The modulo
    // brings the closing pair back to colour 0. With no outline yet there are no wall vertices,
    // and the loop never divides by zero points.
    for (std::size_t i = 0; i < sideColors->size(); ++i)
        (*sideColors)[i] = shades[i / 2 % points.size()];
    sideColors->dirty();
}

} // namespace APQUENVARA
