#pragma once

#include "IsAt.h"
#include "Studio.h"
#include "polyhedra/Ctrl_PolyhedraSculptures.h"

#include <gmock/gmock.h>

namespace test {

using namespace APQUENVARA;

inline std::string errorsOf(const std::function<void()>& work) {
    return captureOutput(work).err;
}

inline std::vector<osg::Vec3f> positionsOf(const PS_Component& component) {
    std::vector<osg::Vec3f> positions;
    for (const auto& point : component.getControlPoints())
        positions.push_back(point->getPosition());
    return positions;
}

/// The studio with the polyhedra technique on and, if a type is named, a sculpture of it.
class Workshop : public Studio {
public:
    explicit Workshop(const std::string& type = {}) : Studio("Ctrl_PolyhedraSculptures") {
        if (!type.empty())
            click("NewSculpture:" + type);
    }

    static PolyhedraSculpture& sculpture() { return *controller<Ctrl_PolyhedraSculptures>().getSculpture(); }
    static PS_Layer& layer() { return *sculpture().getActiveLayer(); }
    static PS_Polyhedron& polyhedron() { return *layer().getPolyhedron(); }
    static PS_Component& component() { return layer().getComponent(); }

    /// A point of the face that is drawn on, in world coordinates.
    static osg::Vec3f onFace(float x, float y) {
        return osg::Vec3f(x, y, 0) * layer().getActiveFacePlane()->getWorldMatrices().front();
    }

    /// Picks a tool, and drags it over the face with the hand well in front of it.
    void use(const std::string& tool, std::initializer_list<osg::Vec2f> path) {
        click(tool);
        std::vector<osg::Vec3f> hands;
        for (const osg::Vec2f& point : path)
            hands.push_back((onFace(point.x(), point.y()) + world.getActualAvatarView().position) / 2);
        drag(hands);
    }

    /// Draws a straight arm of six control points along x, from 0.5 to 3.5.
    void drawArm() { use("Tool_Brush", {{0.5F, 0}, {1, 0}, {2, 0}, {3.5F, 0}}); }

    /// Opens the sculpture's menu by pointing at the front face, and uses one of its items or sliders.
    void choose(const std::string& entry) {
        moveTo(onFace(0, 0));
        openMenu();
        click(entry);
        if (entry.find(';') != entry.npos)
            click("dummy");
    }
};

} // namespace test
