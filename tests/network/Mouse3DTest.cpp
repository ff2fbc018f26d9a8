/*
 * Runs the 3D mouse device against a scripted server: button and analog reports are sent, frames
 * are run, and the events that the device raises are recorded in lists. Sending does not wait for
 * the device, so a test calls settle() before it reads a list. For the start of a real server
 * process, a small shell script takes the program's place.
 */
#include "ServedHost.h"

#include <gmock/gmock.h>

using namespace test;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

enum Button { Menu = 0, Fit = 1, Rotate = 26, Panzoom, Dominant, Plus, Minus };

struct VRPN3DMouse : testing::Test, ServedHost {
    VRPN3DMouse() : ServedHost(ScriptedServer::standardPort) {}

    korvex::Device& start(const std::string& parameters = {}) {
        korvex::Device& device = addDevice("VRPN3DMouse", parameters);
        server.greet(frame);
        return device;
    }
    void press(int button, int times = 1) {
        while (times-- > 0)
            server.send(server.script.button("device0", button, true));
    }
    void report(const std::vector<double>& channels) { server.send(server.script.analog("device0", channels)); }
    /// Runs frames until all that was sent has been handled.
    void settle() {
        // Reports are handled in the order sent, so once this press shows up, what came before it
        // is done. The marker is erased, which leaves the list with the test's own buttons.
        press(Fit);
        runUntil(frame, [&] { return std::erase(buttons, "Fit") > 0; });
    }
    float speed() {
        report({1});
        settle();
        return moves.back().x();
    }

    std::vector<std::string>& buttons = host.recordValues<std::string>("De|0#Button");
    std::vector<osg::Vec3f>& positions = host.recordValues<osg::Vec3f>("De|0#Position");
    std::vector<osg::Vec3f>& moves = host.recordValues<osg::Vec3f>("De|0#Move");
    std::vector<osg::Quat>& rotations = host.recordValues<osg::Quat>("De|0#Rotation");
    std::vector<osg::Quat>& orientations = host.recordValues<osg::Quat>("De|0#Orientation");
};

TEST_F(VRPN3DMouse, AddsUpStepsAndRepeatsTheLastOneEveryFrame) {
    start();
    report({1, 2, 3, 0, 0, 0, 99});
    report({NAN, 0, 0, INFINITY, 0, 0});
    report({0, 1, 0, 2}); // The missing channels count as 0.
    settle();
    // Channels x, y, z become x, -z, y at a speed of 0.3, so (1, 2, 3) moves by (0.3, -0.9, 0.6).
    // The report with NaN leaves no trace, and the third one gives the second position.
    const osg::Vec3f first = host.world.getActualAvatarView().position + osg::Vec3f(1, -3, 2) * 0.3F;
    const osg::Vec3f step(0, 0, 0.3F);
    const osg::Quat turn(2 * (0.05F * 0.3F), osg::X_AXIS);
    EXPECT_THAT(positions, ElementsAre(first, first + step));
    EXPECT_THAT(orientations, ElementsAre(osg::Quat(), turn));

    moves.clear();
    rotations.clear();
    host.frames(2);
    EXPECT_THAT(moves, ElementsAre(step, step));
    EXPECT_THAT(rotations, ElementsAre(turn, turn));
}

TEST_F(VRPN3DMouse, ButtonsSwitchPushesAndTwistsOrAreSentByName) {
    start("<AxisControl>false</AxisControl><MoveControl>false</MoveControl>");
    for (const int button : std::initializer_list<int>{Rotate, Panzoom, Plus, 21, 31, -1})
        press(button);
    settle();
    rotations.clear();
    report({1, 1, 1, 1, 1, 1});
    settle();
    EXPECT_THAT(buttons, ElementsAre("Panzoom", "10"));
    EXPECT_TRUE(positions.empty() && moves.empty() && orientations.empty() && rotations.empty());

    press(Dominant);
    press(Rotate);
    settle();
    EXPECT_THAT(rotations, Each(osg::Quat()));
    EXPECT_FLOAT_EQ(speed(), 0.3);
}

TEST_F(VRPN3DMouse, PlusAndMinusChangeTheSpeedWithinLimits) {
    start();
    // The speed goes in steps of 0.1 between 0.1 and 3: from 0.3, three down stop at 0.1, twelve
    // up give 1.3, and forty more stop at 3.
    const std::tuple<Button, int, float> steps[] = {{Minus, 3, 0.1}, {Plus, 12, 1.3}, {Plus, 40, 3}};
    for (const auto& [button, times, expected] : steps) {
        press(button, times);
        EXPECT_NEAR(speed(), expected, 1e-4);
    }
    EXPECT_THAT(buttons, IsEmpty());
}

TEST_F(VRPN3DMouse, ClosesEvenFromInsideAReportAndOpensAgain) {
    korvex::Device& device = start();
    // This closes the device in the middle of its own report, while it is still raising events.
    host.world.getEventDispatcherPtr()->watch("De|0#Position", [&](const auto&) { device.closeDevice(); });
    report({1});
    runUntil(frame, [&] { return server.hasClientLeft(); });
    moves.clear();
    host.frames();
    EXPECT_THAT(moves, IsEmpty());

    // The server program cannot be started here, so opening returns 1, yet the device still
    // connects and gets the Menu press.
    EXPECT_EQ(captureOutput([&] { EXPECT_EQ(device.openDevice(), 1); }).err,
              " FAILED to start VRPN server! 3D mouse will be disabled.\n");
    server.greet(frame);
    press(Menu);
    settle();
    EXPECT_THAT(buttons, ElementsAre("Menu"));
}

TEST_F(VRPN3DMouse, StartsItsServerAndEndsThatProcessAlone) {
    const fs::path program = "vrpn_all/bin/vrpn_server";
    // exec keeps the process number, so the file id names the process that must be gone at the
    // end.
    writeFile(program, "#!/bin/sh\nprintf %s \"$*\" >arguments\nprintf $$ >id\nexec sleep 600\n");
    fs::permissions(program, fs::perms::owner_all);
    // This has the same command line as the server after its exec, so ending processes by name
    // would hit it too.
    Process bystander({"sleep", "600"});
    // Two folders down, hence the ../../ in the arguments. The blank and the semicolon would split
    // an unquoted shell command.
    fs::create_directories("studio/a b; c");
    fs::current_path("studio/a b; c");

    korvex::Device* device = nullptr;
    EXPECT_EQ(captureOutput([&] { device = &addDevice("VRPN3DMouse", ""); }).out,
              "VRPN server started successfully.\n");
    ASSERT_TRUE(eventually([] { return !readFile("id").empty(); }));
    EXPECT_EQ(readFile("arguments"), "-f ../../vrpn_all/bin/vrpn.cfg");
    EXPECT_TRUE(fs::exists("/proc/" + readFile("id")));
    EXPECT_EQ(device->closeDevice(), 0);
    EXPECT_FALSE(fs::exists("/proc/" + readFile("id")));
    EXPECT_TRUE(bystander.isRunning());
}

} // namespace
