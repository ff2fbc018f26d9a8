/*
 * Models the tool cursors in code, from lathed profiles, rods, wires, slabs and boxes that are
 * painted and added together. Most tools are built upright with their working point at the origin
 * and then leaned by held; the slice, the selector and the rotation set their own pose. Finally
 * cursors pairs each shape with the path of its model file.
 */
#include "Assets.h"
#include "Palette.h"

namespace generator {
namespace {

using namespace palette;

/// Leans a tool that was modelled upright on its tip as a right hand would hold it.
Shape held(const Shape& upright) {
    // The order of the turns matters, as swapping them would give another pose.
    return upright.turned(-40).turned(15, xAxis);
}

Shape brush() {
    const Shape hair = lathe(rounded({{0, 0}, {0.04f, 0.12f}, {0.16f, 0.32f}, {0.08f, 0.5f}}));
    const Shape handle = lathe(rounded({{0.085f, 0.7f}, {0.11f, 0.95f}, {0.045f, 1.7f}, {0, 1.72f}}));
    // The gold rod runs from 0.48 to 0.72, over the hair's end at 0.5 and the handle's start at
    // 0.7, so no gap shows.
    return held(hair.painted(ink) + rod(0.48f, 0.72f, 0.085f, 0.09f).painted(gold) + handle.painted(red));
}

Shape pen() {
    const Shape clip = wire({{0.11f, 1.45f}, {0.16f, 1.4f}, {0.16f, 1.05f}}, 0.025f);
    const Shape trim = rod(0.1f, 0.38f, 0.03f, 0.1f) + rod(1.42f, 1.58f, 0.11f, 0.08f) + clip;
    // The rods meet end to end with equal radii: 0.03 at height 0.1, 0.1 at 0.38 and 0.11 at 1.42.
    return held(rod(0, 0.1f, 0, 0.03f).painted(ink) + trim.painted(gold) +
                rod(0.38f, 1.42f, 0.1f, 0.11f).painted(blue));
}

Shape tongs() {
    const Shape jaw = wire(rounded({{0.1f, 0}, {0.32f, 0.22f}, {0.2f, 0.5f}, {-0.12f, 0.82f}}), 0.045f);
    const Shape grip = wire(rounded({{0.12f, 0.82f}, {0.27f, 1.05f}, {0.2f, 1.5f}}), 0.07f);
    // The jaw passes from x 0.2 to -0.12 between heights 0.5 and 0.82, so it crosses its mirror
    // image near 0.7, where the rivet sits.
    const Shape rivet = ball(0.09f).moved(0, 0.69f);
    return held(jaw.paired().painted(ink) + grip.paired().painted(orange) + rivet.painted(steel));
}

Shape eraser() {
    // The lower edge rises to 0.16, so that only the corner at the origin touches.
    const Shape rubber = slab({{0, 0}, {0.42f, 0.16f}, {0.42f, 0.5f}, {0, 0.5f}}, -0.1f, 0.1f);
    const Shape sleeve = box({-0.02f, 0.5f, -0.12f}, {0.44f, 1.1f, 0.12f});
    // Larger than the sleeve by 0.01 at the sides, front and back, so that its faces stand clear
    // of the sleeve's.
    const Shape band = box({-0.03f, 0.7f, -0.13f}, {0.45f, 0.84f, 0.13f});
    return held((rubber.painted(pink) + sleeve.painted(blue) + band.painted(ivory)).turned(-20, yAxis));
}

/// Two rings that mark the layer which the tool leaves visible.
Shape slice() {
    constexpr float halfLayer = 0.25f, radius = 0.55f;
    const Shape ring = wire(arc(radius, 0, fullTurn), 0.03f).turned(90, xAxis);
    // Starts and ends at the rings' radius and heights, and so joins them on the right.
    const Shape fork =
        wire(rounded({{radius, -halfLayer}, {0.85f, -halfLayer}, {0.85f, halfLayer}, {radius, halfLayer}}), 0.04f);
    const Shape rings = ring.moved(0, halfLayer) + ring.moved(0, -halfLayer);
    return rings.painted(gold) + fork.painted(ink) + wire({{0.9f, 0}, {1.45f, 0}}, 0.08f).painted(green);
}

Shape magicWand() {
    const Shape stick = rod(0.2f, 1.35f, 0.045f, 0.06f).painted(ink) + rod(1.35f, 1.6f, 0.06f, 0.065f).painted(ivory);
    const Shape head = wire(star(5, 0.3f, 0.14f) + Outline{{0, 0.3f}}, 0.035f);
    // Moved up, the stick starts at 0.28, just below the star's upper point at 0.3.
    return held(stick.moved(0, 0.08f) + head.painted(gold));
}

Shape magnet() {
    constexpr float halfGap = 0.27f, thickness = 0.1f;
    // Half of the bow: the quarter circle ends at (0, 0.97), on the middle line, where the
    // mirrored half in the other colour meets it.
    const Shape arm = wire(Outline{{halfGap, 0.3f}} + arc(halfGap, 0, 90, {0, 0.7f}), thickness);
    const Shape pole = rod(0.02f, 0.3f, 1.1f * thickness, 1.1f * thickness).moved(halfGap, 0);
    return held(arm.painted(red) + arm.scaled(-1, 1, 1).painted(blue) + pole.paired().painted(steel));
}

Shape selector() {
    const auto arrow = [](float rim, float front) {
        // `rim` widens the arrow into its own border. With 0.05 the side grows from 0.22 to 0.295
        // and the tip drops from 0.14 to 0, the origin. The border is also thinner, 0.02 against
        // 0.04, so the ivory arrow stands out in front of it.
        const float side = 0.22f + 1.5f * rim, stem = 0.05f + rim, neck = 0.68f + rim;
        return slab({{0, 0.14f - 2.8f * rim}, {side, neck}, {-side, neck}}, -front, front) +
               box({-stem, neck, -front}, {stem, 1.05f + rim, front});
    };
    return (arrow(0.05f, 0.02f).painted(ink) + arrow(0, 0.04f).painted(ivory)).turned(-145);
}

Shape rotation() {
    constexpr float radius = 0.48f, sweep = 120;
    // The arc ends at angle 0, where the cone takes over; its turn of 12 degrees bends it inwards
    // along the circle.
    const Shape arrow = wire(arc(radius, -sweep, 0), 0.045f) + rod(0, 0.3f, 0.14f, 0).turned(12).moved(radius, 0);
    // One arc covers -120 to 0 degrees and its copy 60 to 180, which leaves gaps of 60 degrees for
    // the heads.
    return arrow.painted(green) + arrow.turned(180).painted(orange);
}

Shape hook() {
    // The arc goes from 150 degrees through the bottom and ends at (0.24, 0.12), just below the
    // start of the shank.
    const Outline curve =
        arc(0.24f, 150, fullTurn, {0, 0.12f}) + rounded({{0.24f, 0.2f}, {0.22f, 0.42f}, {0, 0.55f}, {0, 0.85f}});
    return held(wire(curve, 0.045f).painted(gold) + wire({{0, 0.88f}, {0, 1.45f}}, 0.09f).painted(ink));
}

Shape knife() {
    const Outline edge = rounded({{0, 0}, {0.24f, 0.25f}, {0.24f, 0.9f}});
    // The added corner closes the curved edge into a blade with a straight back at x 0, which the
    // spine follows.
    const Shape blade = slab(edge + Outline{{0, 0.9f}}, -0.015f, 0.015f).painted(steel);
    const Shape spine = wire({{0, 0.02f}, {0, 0.9f}}, 0.02f) + wire({{-0.06f, 0.92f}, {0.28f, 0.92f}}, 0.04f);
    return held(blade + spine.painted(ink) + wire({{0.08f, 1.02f}, {0.08f, 1.55f}}, 0.09f).painted(wood));
}

} // namespace

Models cursors() {
    const std::pair<const char*, Shape> shapes[] = {
        {"Brush", brush()},       {"Pen", pen()},       {"Tongs", tongs()},          {"Eraser", eraser()},
        {"Slice", slice()},       {"Magnet", magnet()}, {"Magic_Wand", magicWand()}, {"Selector", selector()},
        {"Rotation", rotation()}, {"Hook", hook()},     {"Knife", knife()},
    };
    Models models;
    for (const auto& [name, shape] : shapes)
        models.push_back({std::string("Quenvara/Models/Cursors/") + name + ".3ds", shape.toNode()});
    return models;
}

} // namespace generator
