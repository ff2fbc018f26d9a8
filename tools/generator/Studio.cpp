#include "Assets.h"
#include "Palette.h"

#include <osg/Depth>
#include <osg/Geometry>

namespace generator {
namespace {

using namespace palette;

constexpr float groundLevel = -4.95f;
constexpr float roomRadius = 150;
/// The node-mask bit for what is drawn. Without the others, the room cannot be pointed at.
constexpr unsigned drawnOnly = 1;

Colour mix(const Colour& from, const Colour& to, float share) {
    return from * (1 - share) + to * share;
}

/// A pool of light under the art area, haze at the horizon, and a deeper tone overhead.
Colour roomColour(const osg::Vec3f& point) {
    const Colour pool = rgb(0xA3ADBB), floor = rgb(0x7F8B9E), haze = rgb(0xA6B3C5), sky = rgb(0x6F819D);
    const float distance = std::hypot(point.x(), point.z()), height = point.y() - groundLevel;
    if (height > 0.5f)
        return mix(haze, sky, std::sin(std::min(height / 75, 1.f) * osg::PI_2f));
    return mix(mix(pool, floor, smoothStep(0, 32, distance)), haze, smoothStep(20, roomRadius, distance));
}

/// A floor under a dome, seen from within.
osg::ref_ptr<osg::Node> shell() {
    constexpr int floorRings = 30, domeRings = 30;
    Outline profile;
    for (int ring = domeRings; ring > 0; --ring)
        profile.push_back(polar(roomRadius, 90.f * ring / domeRings));
    for (int ring = floorRings; ring >= 0; --ring)
        profile.emplace_back(roomRadius * osg::square(static_cast<float>(ring) / floorRings), 0);
    return lathe(profile).moved(0, groundLevel).painted(roomColour).toNode();
}

/// Lines on the floor that fade with their distance from the art area.
osg::ref_ptr<osg::Node> grid() {
    constexpr int cells = 24, cellsPerMajorLine = 4;
    constexpr float cellSize = 2.5f, reach = cells * cellSize;
    const osg::ref_ptr points = new osg::Vec3Array;
    const osg::ref_ptr colours = new osg::Vec4Array;
    const auto addPoint = [&](int x, int z, float strength) {
        const osg::Vec2f place = osg::Vec2f(x, z) * cellSize;
        points->push_back({place.x(), groundLevel, place.y()});
        colours->push_back({0.9f, 0.94f, 1, strength * osg::square(1 - smoothStep(0, reach, place.length()))});
    };
    for (int line = -cells; line <= cells; ++line) {
        const float strength = line % cellsPerMajorLine == 0 ? 0.42f : 0.2f;
        for (int cell = -cells; cell < cells; ++cell) {
            if (std::hypot(line, cell) > cells)
                continue;
            addPoint(line, cell, strength);
            addPoint(line, cell + 1, strength);
            addPoint(cell, line, strength);
            addPoint(cell + 1, line, strength);
        }
    }
    const osg::ref_ptr lines = new osg::Geometry;
    lines->setVertexArray(points);
    lines->setColorArray(colours, osg::Array::BIND_PER_VERTEX);
    lines->addPrimitiveSet(new osg::DrawArrays(GL_LINES, 0, points->size()));
    lines->getOrCreateStateSet()->setMode(GL_BLEND, osg::StateAttribute::ON);
    const osg::ref_ptr geode = new osg::Geode;
    geode->addDrawable(lines);
    return geode;
}

/// The room is drawn first and leaves no depth, so that a work which reaches below the ground stays in sight.
osg::ref_ptr<osg::Node> room() {
    const osg::ref_ptr group = new osg::Group;
    int bin = -10;
    for (const osg::ref_ptr<osg::Node>& layer : {shell(), grid()}) {
        layer->getOrCreateStateSet()->setRenderBinDetails(bin++, "RenderBin");
        group->addChild(layer);
    }
    group->setNodeMask(drawnOnly);
    group->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    group->getOrCreateStateSet()->setAttributeAndModes(new osg::Depth(osg::Depth::ALWAYS, 0, 1, false));
    return group;
}

/// A bead, small enough to be the tip of any cursor.
Shape firstPointer() {
    return ball(0.06f).painted(orange) + wire(arc(0.07f, 0, fullTurn), 0.016f).painted(ink);
}

/// An open ring, since with a mouse it is seen right behind the first pointer. Of its two tones one always shows.
Shape secondPointer() {
    constexpr int dashes = 8;
    constexpr float sweep = fullTurn / dashes;
    Shape ring;
    for (int dash = 0; dash < dashes; ++dash)
        ring += wire(arc(0.24f, dash * sweep, (dash + 1) * sweep), 0.018f).painted(dash % 2 ? ink : ivory);
    return ring;
}

/// Made for a hoop whose tube, of radius 0.2, passes through the origin.
Shape hoopHook() {
    const Outline neck = rounded({{0.34f, 0.08f}, {0.3f, 0.36f}, {0, 0.52f}, {0, 0.95f}});
    const Shape metal =
        wire(arc(0.34f, 140, fullTurn) + neck, 0.075f) + wire(arc(0.18f, 0, fullTurn, {0, 1.25f}), 0.06f);
    // Half turned, so that it clasps a tube that runs across the view and still shows its shape.
    return (metal.painted(gold) + rod(0.82f, 1.08f, 0.14f, 0.11f).painted(ink)).turned(55, yAxis);
}

Shape axes() {
    const Shape arrow = rod(0, 2.1f, 0.04f, 0.04f) + rod(2.1f, 2.5f, 0.14f, 0);
    return arrow.turned(-90).painted(red) + arrow.painted(green) + arrow.turned(90, xAxis).painted(blue) +
           ball(0.1f).painted(ivory);
}

/// Something to paint on and around, standing on the ground.
Shape vase() {
    const Outline outside =
        rounded({{1.7f, 0}, {1.2f, 0.6f}, {2.7f, 2.6f}, {3.3f, 5.2f}, {0.9f, 7}, {1, 8.3f}, {1.8f, 9}});
    const Outline inside = rounded({{1.6f, 9.05f}, {0.8f, 8.3f}, {0.7f, 7}, {0, 6.5f}});
    return lathe(Outline{{0, 0}} + outside + inside).moved(0, groundLevel).painted(rgb(0xE6D8C3));
}

} // namespace

Models studioModels() {
    return {
        {"Quenvara/Models/Studio.osg", room()},
        {"Quenvara/Models/Pointer0.osg", firstPointer().toNode()},
        {"Quenvara/Models/Pointer1.osg", secondPointer().toNode()},
        {"Quenvara/Models/Icons/HookBig2.3ds", hoopHook().toNode()},
        {"Quenvara/Templates/Vase.obj", vase().toNode()},
        {"models/axes.osg", axes().toNode()},
    };
}

} // namespace generator
