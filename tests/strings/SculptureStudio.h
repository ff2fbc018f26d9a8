/*
 * Drives the string sculptures for the tests, adding hoops, sectors and hooks to the running
 * studio and reading back the strings. Hoops and hooks are made by clicks and drags as a user
 * would make them, whereas sectors go straight to their manager. Points are named by their index
 * on a hoop, and pointOf turns an index into the place where the hand has to be.
 */
#pragma once

#include "Studio.h"
#include "strings/Ctrl_StringSculptures.h"
#include "strings/HookList.h"
#include "strings/PhysXManager.h"

namespace test {

/// The studio with the string sculptures as its technique.
class SculptureStudio : public Studio {
public:
    using Hoop = APQUENVARA::Hoop;

    /// Of a new ellipse.
    static constexpr float radius = 2.5F;
    static constexpr int pointCount = 150;
    /// Lays a hoop flat, its points running from +x over +z.
    static inline const osg::Quat level{osg::PI_2, osg::X_AXIS};

    SculptureStudio() : Studio("Ctrl_StringSculptures") {}

    static APQUENVARA::Ctrl_StringSculptures& sculpture() { return controller<APQUENVARA::Ctrl_StringSculptures>(); }
    static APQUENVARA::SectorManager& sectors() { return APQUENVARA::SectorManager::getInstance(); }
    static APQUENVARA::PhysXManager& physx() { return APQUENVARA::PhysXManager::getInstance(); }
    static const auto& hooks() { return APQUENVARA::HookList::getInstance().getHooks(); }

    static std::vector<osg::Vec3f> strings() {
        // Two entries make one string. They are in the art area's coordinates, so they match
        // pointOf only while the art area is at its default pose.
        const loftmesh::Points ends = sculpture().getStrings();
        return {ends.begin(), ends.end()};
    }

    static std::vector<float> stringLengths() {
        const loftmesh::Points ends = sculpture().getStrings();
        std::vector<float> lengths;
        for (std::size_t i = 1; i < ends.size(); i += 2)
            lengths.push_back((ends[i] - ends[i - 1]).length());
        return lengths;
    }

    Hoop& addHoop(const osg::Vec3f& position, const osg::Quat& orientation = {}, const std::string& shape = "Ellipse") {
        click(shape);
        // The click has just added the hoop, so it is the last object.
        auto& hoop = object<Hoop>(objects().size() - 1);
        hoop.setPosition(position);
        hoop.setRotation(orientation);
        return hoop;
    }

    /// By default, once round.
    static void addSector(Hoop& hoop, double start = 0, double end = 0.975) {
        sectors().addSector(new loftmesh::Sector(start, end, {}, loftmesh::Sector::Forward), hoop);
        // Adding to the manager directly goes past the tools, so the strings have to be brought up
        // to date here.
        sculpture().updateScene();
    }

    /// Where a point of the hoop's outline is in the world.
    static osg::Vec3f pointOf(Hoop& hoop, std::size_t index) {
        return hoop.getSnapPoints()[index] * artArea().getMatrix();
    }

    void hangHook(Hoop& hoop, std::size_t index) {
        click("Tool_Hook");
        drag({pointOf(hoop, index)});
    }
};

} // namespace test
