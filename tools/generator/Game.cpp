// The game's models are built as the player sees them, and then turned back by what the game will turn them.

#include "Assets.h"
#include "Palette.h"

namespace generator {
namespace {

using namespace palette;

const Colour crimson = rgb(0xA81E2C), walnut = rgb(0x4A2C1C), night = rgb(0x16264A);

constexpr float boardRadius = 1.4f;
/// From the hinge, which is the target's origin, to the middle of its board.
constexpr float boardHeight = 1.95f;

// The booth's measures are in world units, with z = 0 where the targets stand.
constexpr float halfOpening = 10.2f;
/// Far enough back for a target to fall flat.
constexpr float backWall = -3.8f;
/// Far enough out to fill a wide window.
constexpr float farEdge = 30;
constexpr std::array shelfLevels{1.2f, -3.75f};

/// The sector of the ringed board between two angles, around the origin.
Shape board(float from, float to) {
    constexpr int rings = 5;
    constexpr float width = boardRadius / rings, halfThickness = 0.07f;
    Shape shape = lathe({{0, -halfThickness}, {boardRadius, -halfThickness}}, from, to).painted(wood);
    shape += lathe(arc(1.3f * halfThickness, -150, 150, {boardRadius, 0}), from, to).painted(gold);
    for (int ring = 0; ring < rings; ++ring)
        shape += lathe({{(ring + 1) * width, halfThickness}, {ring * width, halfThickness}}, from, to)
                     .painted(ring % 2 ? ivory : red);
    return shape.turned(90, xAxis);
}

/// Puts a board on its post and hinge, and lays the whole on its back.
Shape mounted(const Shape& face) {
    const Shape post = box({-0.13f, 0, -0.2f}, {0.13f, boardHeight - 1, -0.08f}).painted(wood);
    const Shape hinge = wire({{-0.45f, 0}, {0.45f, 0}}, 0.17f).painted(steel);
    return (face.moved(0, boardHeight) + post + hinge).turned(-90, xAxis);
}

/// A target whose board has burst, in a flash, along cracks at these rising angles.
Shape broken(std::vector<float> cracks) {
    Shape pieces = slab(star(9, 1.05f, 0.45f), 0.1f, 0.14f).painted(gold).turned(cracks.front()) +
                   slab(star(7, 0.55f, 0.25f), 0.14f, 0.18f).painted(ivory);
    cracks.push_back(cracks.front() + fullTurn);
    for (std::size_t i = 0; i + 1 < cracks.size(); ++i)
        pieces += board(cracks[i], cracks[i + 1])
                      .turned(i % 2 ? 7 : -5)
                      .moved(polar(0.32f, (cracks[i] + cracks[i + 1]) / 2), -0.02f * i);
    return mounted(pieces);
}

/// Open in the middle, for the shot passes through it. The dark edge keeps it in sight on a target.
Shape crosshair() {
    const auto sight = [](float thickness) {
        Shape shape = wire(arc(0.5f, 0, fullTurn), thickness);
        for (const float angle : {0, 90, 180, 270})
            shape += wire({{0.24f, 0}, {0.78f, 0}}, thickness).turned(angle);
        return shape.scaled(1, 1, 0.2f);
    };
    return (sight(0.04f).painted(rgb(0x7DFFB0)) + sight(0.075f).painted(ink).moved(0, 0, -0.03f)).turned(-90, xAxis);
}

/// The fractional parts of an irrational step's multiples: evenly scattered, and the same in every build.
float scatter(int index, float step) {
    return std::fmod(index * step, 1.f);
}

/// Dark, so that the white prompts can be read in front of it.
Shape nightSky() {
    Shape sky = box({-farEdge, -farEdge, backWall - 0.2f}, {farEdge, farEdge, backWall}).painted(night);
    for (int i = 1; i <= 44; ++i) {
        const float size = 0.07f + 0.13f * scatter(i, 0.414f);
        sky += plate(star(4, size, size / 3))
                   .painted(rgb(0x7890C8))
                   .moved(24 * scatter(i, 0.7549f) - 12, 6 * scatter(i, 0.5698f) + 2.5f, backWall + 0.02f);
    }
    const Shape disc = plate(arc(0.7f, 0, fullTurn));
    const Shape moon = disc.painted(rgb(0xF2E2A8)) + disc.painted(night).moved(0.32f, 0.16f, 0.02f);
    return sky + moon.moved(-7.9f, 5.9f, backWall + 0.04f);
}

/// A row of overlapping half discs, standing on y = 0 and facing the player.
Shape scallops(float radius, float spacing) {
    Shape row;
    for (int i = 0; i * spacing < halfOpening + 3; ++i)
        row += plate(arc(radius, 0, 180)).moved((i + 0.5f) * spacing, 0);
    return row.paired();
}

/// A track for the targets, with painted hills behind it.
Shape shelf(float level) {
    constexpr float reach = halfOpening + 3;
    const Shape hills =
        scallops(2.6f, 4.2f).scaled(1, 0.7f, 1).painted(rgb(0x1C3C66)).moved(1.3f, 0, backWall + 0.05f) +
        scallops(1.5f, 2.5f).scaled(1, 0.6f, 1).painted(rgb(0x1F5878)).moved(0, 0, backWall + 0.15f);
    const Shape plank = box({-reach, -0.42f, backWall}, {reach, -0.04f, 0.3f}).painted(walnut);
    Shape studs;
    for (float x = 0.6f; x < reach; x += 1.2f)
        studs += plate(star(3, 0.06f, 0.06f)).moved(x, -0.23f, 0.33f);
    return (hills + plank + studs.paired().painted(wood)).moved(0, level);
}

/// Rows of waves between the lower track and the counter.
Shape waves() {
    constexpr float spacing = 1.3f;
    Shape sea;
    for (int row = 0; row < 3; ++row)
        sea += scallops(0.85f, spacing)
                   .painted(row % 2 ? rgb(0x2A86A8) : rgb(0x1F6690))
                   .moved(row * spacing / 2, -5.3f - 0.42f * row, 0.2f * (row - 1));
    return sea;
}

/// The right-hand curtain, gathered to the side at two thirds of its drop.
Shape curtain() {
    constexpr int rows = 12, folds = 18, columnsPerFold = 8;
    constexpr float bottom = -7, top = 7, tieLevel = -2.5f;
    const auto pointAt = [](int row, int column) {
        const float y = bottom + (top - bottom) * row / rows,
                    across = static_cast<float>(column) / (folds * columnsPerFold);
        const float edge =
            halfOpening - 1.7f * smoothStep(tieLevel, top + 3, y) - 0.4f * smoothStep(tieLevel, bottom, y);
        return osg::Vec3f(std::lerp(edge, farEdge, across), y,
                          0.7f + polar(0.3f, column * fullTurn / columnsPerFold).y());
    };
    return sheet(rows, folds * columnsPerFold, pointAt).painted(crimson);
}

/// Stripes from the middle to the right-hand edge, each made by `stripe` from its width.
Shape striped(const std::function<Shape(float)>& stripe) {
    constexpr float width = 1.5f;
    Shape row;
    for (int i = -static_cast<int>(farEdge / width); i * width < farEdge; ++i)
        row += stripe(width).painted(i % 2 ? ivory : red).moved(i * width, 0);
    return row;
}

Shape awning() {
    return striped([](float width) {
               const Shape cloth = sheet(1, 1, [&](int row, int column) {
                   return osg::Vec3f((column - 0.5f) * width, row * 12.f, -row * 3.f);
               });
               return cloth + plate(arc(width / 2, 180, fullTurn)).scaled(1, 0.75f, 1).moved(0, 0.01f, 0.01f);
           })
        .moved(0, 6.9f, 1.2f);
}

/// The board behind the time and the score, framed by light bulbs.
Shape scoreboard() {
    constexpr float halfWidth = 4.6f, radius = 0.72f;
    const Outline rim = arc(radius, -90, 90, {halfWidth, 0}) + arc(radius, 90, 270, {-halfWidth, 0});
    Shape bulbs;
    for (int i = 0; i <= 8; ++i)
        for (const float y : {-radius, radius})
            bulbs += ball(0.11f).moved(halfWidth * (i / 4.f - 1), y, 0.05f);
    const Shape frame = wire(rim + Outline{rim.front()}, 0.07f);
    return (slab(rim, -0.1f, 0).painted(ink) + frame.painted(gold) + bulbs.painted(ivory)).moved(0, 6.9f, 1.4f);
}

Shape counter() {
    const Shape top = box({-farEdge, -0.3f, -1}, {farEdge, 0, 0.25f}).painted(wood);
    const Shape trim = wire({{-farEdge, -0.36f}, {farEdge, -0.36f}}, 0.07f).moved(0, 0, 0.1f).painted(gold);
    const Shape front = striped([](float width) { return box({-width / 2, -12, -0.1f}, {width / 2, -0.3f, 0}); });
    return (top + trim + front).moved(0, -5.9f, 1.2f);
}

/// Nothing of it hides a target, and all of it is behind the crosshair.
Shape booth() {
    Shape whole = nightSky() + waves() + curtain().paired() + awning() + scoreboard() + counter();
    for (const float level : shelfLevels)
        whole += shelf(level);
    return whole.moved(1, 0).turned(90, xAxis).scaled(1 / 1.3f);
}

} // namespace

Models gameModels() {
    const std::string folder = "Tirovane/models/";
    return {
        {folder + "wall.obj", booth().toNode()},
        {folder + "crossair.obj", crosshair().toNode()},
        {folder + "target.obj", mounted(board(0, fullTurn)).toNode()},
        {folder + "damaged1.obj", broken({20, 130, 235}).toNode()},
        {folder + "damaged2.obj", broken({65, 115, 205, 320}).toNode()},
        {folder + "damaged3.obj", broken({0, 50, 105, 170, 230, 305}).toNode()},
    };
}

} // namespace generator
