/*
 * Supplies what the stress tests share: repeatable chance, a studio filled through its own user
 * interface, and ways to look at the result. Filling clicks and drags as a user would, one
 * technique after another, and moves new sculptures and shapes out of the middle. The helpers for
 * looking walk the controllers, the scene graph or the process status and change none of them.
 */
#include "Abuse.h"

#include <osg/Geometry>

#include <iostream>

namespace abuse {

using test::Studio;

namespace {

int setting(const char* variable, int byDefault) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : byDefault;
}

// Gives 13 points, both ends included, at one depth. Angles are in radians, so 0 to 4 is a little
// less than two thirds of a circle.
std::vector<osg::Vec3f> arc(const osg::Vec3f& centre, float radius, float from, float to) {
    constexpr int steps = 12;
    std::vector<osg::Vec3f> points;
    for (int step = 0; step <= steps; ++step) {
        const float angle = std::lerp(from, to, static_cast<float>(step) / steps);
        points.push_back(centre + osg::Vec3f(std::cos(angle), std::sin(angle), 0) * radius);
    }
    return points;
}

/// Carries the newest object from the middle of the art area to a place of its own.
void putAside(const osg::Vec3f& place) {
    Studio::objects().back()->setPosition(place);
    // The place's x also serves as the angle in radians, so objects set side by side are turned
    // differently, and one at x = 0 is not turned at all.
    Studio::objects().back()->setRotation(osg::Quat(place.x(), osg::Vec3f(1, 2, 0)));
}

void paint(Studio& studio) {
    studio.click("Tool_Brush");
    studio.drag(arc({-7, 3, 0}, 1, 0, 4));
    for (const char* choice : {"GradientSpeedColorAdapter", "BeginEndGradientDiamAdapter"})
        studio.clickTool(choice);
    studio.drag(arc({-7, 0, 1}, 1, 1, 6));
}

void stringHoops(Studio& studio) {
    studio.click("Tool_Brush_Round_2");
    const std::array<osg::Vec3f, 2> centres{{{6, 4, 0}, {6, -1, -1}}};
    for (const osg::Vec3f& centre : centres)
        studio.drag(arc(centre, 2, 0, 5));
    studio.click("Tool_Selector");
    // Follows the same circles as the hoops. A hoop's points are 5/12 apart, so 5/6 is exactly its
    // third point, and the stroke ends at 3, well before the hoop does.
    for (const osg::Vec3f& centre : centres)
        studio.drag(arc(centre, 2, 5.0F / 6, 3));
    float x = -10;
    for (const char* shape : {"Ellipse", "Rectangle", "Rod", "Regular polygon", "Elongated Circle"}) {
        studio.click(shape);
        // The addition comes before the use, so the five shapes stand at x = -6, -2, 2, 6 and 10.
        putAside({x += 4, 14, -9});
    }
}

struct VertexCollector : osg::NodeVisitor {
    VertexCollector() : NodeVisitor(TRAVERSE_ACTIVE_CHILDREN) { setTraversalMask(korvex::NodeMask::drawn); }

    void apply(osg::Geometry& geometry) override {
        // The node path starts at the node that was given the visitor, so its own transform is
        // included but none of those above it.
        const osg::Matrixd toWorld = osg::computeLocalToWorld(getNodePath());
        // Geometry without an array of this type is passed over. Vertices are taken by index, so
        // shared ones appear repeatedly, and at() throws for an index beyond the array instead of
        // reading past it.
        if (const auto* points = dynamic_cast<const osg::Vec3Array*>(geometry.getVertexArray()))
            for (unsigned set = 0; set < geometry.getNumPrimitiveSets(); ++set)
                for (unsigned at = 0; at < geometry.getPrimitiveSet(set)->getNumIndices(); ++at)
                    vertices.push_back(points->at(geometry.getPrimitiveSet(set)->index(at)) * toWorld);
    }

    std::vector<osg::Vec3f> vertices;
};

} // namespace

int rounds(int byDefault) {
    return setting("KORVEX_ROUNDS", byDefault);
}

// The seed is 1 unless asked otherwise, so a failing run can be repeated.
Dice::Dice() : engine(static_cast<unsigned>(setting("KORVEX_SEED", 1))) {}

void fillWithEveryTechnique(Studio& studio) {
    studio.click("switchContext@Ctrl_PolyhedraSculptures");
    studio.click("NewSculpture:Dodecahedron");
    studio.click("Tool_Brush");
    studio.drag({{0, 0, 5}, {1, 0.2F, 5}, {2, 0, 5}, {3, 0.5F, 5}, {3, 2, 5}});
    putAside({0, -14, -5});

    studio.click("switchContext@Ctrl_StringSculptures");
    stringHoops(studio);
    for (const char* technique : {"Ctrl_FreeHandPainting", "Ctrl_MotionVisualization"}) {
        studio.click(std::string("switchContext@") + technique);
        paint(studio);
    }

    studio.click("switchContext@Ctrl_PerlinLines");
    studio.drag({{0, 7, 0}});

    studio.click("switchContext@Ctrl_Attractor");
    studio.click("Lorenz");
    putAside({-20, 0, -20});
    studio.click("Julia");
    putAside({20, 0, -20});
    studio.finishClouds();
}

APQUENVARA::Controller::PoAList allObjects() {
    APQUENVARA::Controller::PoAList objects;
    for (const std::string& name : techniques)
        std::ranges::copy(controllerNamed(name).getPoAs(), std::back_inserter(objects));
    return objects;
}

// The lookup's result is dereferenced unchecked, so the name must belong to a controller that the
// environment has.
APQUENVARA::Controller& controllerNamed(const std::string& name) {
    return *Studio::environment().getControllerByType(APQUENVARA::Controller::getTypeByName(name));
}

std::vector<osg::Vec3f> drawnVertices(osg::Node& node) {
    VertexCollector collector;
    node.accept(collector);
    return collector.vertices;
}

long processStatus(const std::string& field) {
    const std::string status = test::readFile("/proc/self/status");
    // stol skips the blanks after the colon and stops before the unit, so a line with 51200 kB
    // gives 51200.
    return std::stol(status.substr(status.find(field + ':') + field.size() + 1));
}

Quiet::Quiet() : out(std::cout.rdbuf(nullptr)), err(std::cerr.rdbuf(&errors)) {}

Quiet::~Quiet() {
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
}

std::string Quiet::takeErrors() {
    // Moving the text out also empties the buffer, so the next call returns only what was written
    // after this one.
    return std::move(errors).str();
}

} // namespace abuse
