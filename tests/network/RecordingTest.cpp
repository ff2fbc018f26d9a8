// What a real VRPN server once sent (recordings/*.bin), and what its own client made of it (recordings/*.txt).

#include "ServedHost.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace test;
using testing::ElementsAre;
using Pose = korvex::MessageSensorTransformation;

namespace {

/// The parameter is the size of the pieces in which the bytes arrive.
struct Recording : testing::TestWithParam<std::size_t> {
    const std::filesystem::path folder = sourceFolder() / "tests/network/recordings";
};

/// From lines such as "pose 1 time 17.02 sensor 0 pos 1 2 3 quat 0 0 0 1", without those of a lost body.
std::vector<Pose> listedPoses(const std::string& listing) {
    std::vector<Pose> poses;
    std::istringstream lines(listing);
    for (std::string line, kind, word; std::getline(lines, line);) {
        Pose pose;
        osg::Vec3d position;
        osg::Quat& q = pose.orientation;
        std::istringstream(line) >> kind >> pose.sensor >> word >> word >> word >> word >> word >> position.x() >>
            position.y() >> position.z() >> word >> q.x() >> q.y() >> q.z() >> q.w();
        pose.position = position;
        if (kind == "pose" && position != osg::Vec3d())
            poses.push_back(pose);
    }
    return poses;
}

TEST_P(Recording, OfTrackersGivesItsListedPoses) {
    const std::vector<Pose> listed = listedPoses(readFile(folder / "trackers.txt"));
    ASSERT_EQ(listed.size(), 8);
    ServedHost served;
    const auto& poses = served.host.record<Pose>("De|0#Sensor_Transformation");
    served.addTracker("");
    served.serveInPieces(readFile(folder / "trackers.bin"), GetParam());
    served.awaitCount(poses, listed.size());
    EXPECT_EQ(poses, listed);
}

TEST_P(Recording, OfAMouseGivesItsPushesTwistsAndButtons) {
    ServedHost served(ScriptedServer::standardPort);
    const auto& buttons = served.host.recordValues<std::string>("De|0#Button");
    const auto& positions = served.host.recordValues<osg::Vec3f>("De|0#Position");
    const auto& orientations = served.host.recordValues<osg::Quat>("De|0#Orientation");
    served.addDevice("VRPN3DMouse", "<SpeedFactor>1</SpeedFactor><RotateRatio>1</RotateRatio>");
    served.serveInPieces(readFile(folder / "mouse.bin"), GetParam());
    served.awaitCount(orientations, 4);

    EXPECT_THAT(buttons, ElementsAre("Menu", "Menu.rel", "Dominant.rel", "Plus.rel"));
    // After the second report Dominant stops the pushes, and Plus raises the speed.
    const osg::Vec3f pushed = served.host.world.getActualAvatarView().position + osg::Vec3f(1, -3, 2);
    EXPECT_THAT(positions, ElementsAre(pushed, pushed));
    const auto turn = [](osg::Vec3f by) {
        return osg::Quat(by.x(), osg::X_AXIS, by.y(), osg::Y_AXIS, by.z(), osg::Z_AXIS);
    };
    const osg::Quat once = turn({0.25, -0.75, -0.5});
    const osg::Quat twice = once * turn(osg::Vec3f(0.875, -0.0625, -1) * 1.1F);
    EXPECT_THAT(orientations, ElementsAre(osg::Quat(), once, twice, twice));
}

INSTANTIATE_TEST_SUITE_P(InPieces, Recording, testing::Values(1, 7, 24, 89, 100000));

} // namespace
