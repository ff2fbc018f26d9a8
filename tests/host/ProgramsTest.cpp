#include "Desktop.h"

#include <gmock/gmock.h>

#include <csignal>

using testing::HasSubstr;

namespace {

struct Programs : testing::Test {
    test::Sandbox sandbox;
    test::Output output;

    int run(const std::string& program, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), test::programPath(program));
        test::Process process(arguments);
        const int status = process.finish();
        output = process.output();
        return status;
    }

    int replay(const std::string& script) {
        test::writeFile("scene.xml", R"(<Scene>
            <Ability Plugin="navigation" Name="Sensors"/>
            <Alias Name="hands" For="Wr#Ab|navigation::Sensors"/>
            <Connect From="*#Sensor_Transformation" To="hands#Sensor_Transformation"/>
        </Scene>)");
        test::writeFile("script", script);
        return run("korvex-replay", {"scene.xml", "script"});
    }
};

using ProgramsWindow = Programs;

} // namespace

TEST_F(Programs, ASceneThatCannotBeSetUpGivesOneLineAndAFailure) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<Scene>\n<Object></Scene>", "scene.xml:2:"},
        {"<Quenvara/>", "not Scene"},
        {"<Scene><Abilty/></Scene>", "Abilty"},
        {"<Scene><Ability Plugin='Nowhere' Name='A'/></Scene>", "korvexAP_Nowhere"},
        {"<Scene><Ability Plugin='/../korvexHost' Name='A'/></Scene>", "no name of a plug-in"},
        {"<Scene><Ability Plugin='navigation' Name='Wings'/></Scene>", "Wings"},
        {"<Scene><Ability Name='A'/></Scene>", "Plugin"},
        {"<Scene><Device Type='A3DBird'/></Scene>", "A3DBird"},
        {"<Scene><Object ID='4'/><Object ID='4'/></Scene>", "ID 4"},
        {"<Scene><Object Model='none.osg'/></Scene>", "none.osg"},
        {"<Scene><Connect From='De|0' To='a#b'/></Scene>", "De|0"},
        {"<Scene><Connect From='a#b' To='a#b' Send='int x'/></Scene>", "int x"},
        {"<Scene><Include File='absent.xml'/></Scene>", "absent.xml"},
        {"<Scene><Include File='scene.xml'/></Scene>", "without end"},
        {"<Scene/>", "cannot open the display"},
    };
    unsetenv("DISPLAY");
    for (const auto& [scene, said] : cases) {
        test::writeFile("scene.xml", scene);
        EXPECT_EQ(run("korvex", {"scene.xml"}), 1) << scene;
        EXPECT_THAT(output.err, HasSubstr(said));
        EXPECT_EQ(std::ranges::count(output.err, '\n'), 1) << output.err;
    }
    EXPECT_EQ(run("korvex", {"absent.xml"}), 1);
    EXPECT_EQ(output.err, "korvex: absent.xml: No such file or directory\n");
}

TEST_F(Programs, ReplayCarriesOutItsScript) {
    const std::string hands = "Wr#Ab|navigation::Sensors#";
    EXPECT_EQ(replay("frames 2\n\n# a note\nwatch " + hands +
                     "Sensor_1_position\nwatch Replay#Sensor_Transformation\n" +
                     "hand 1 1 2.5 -3 0 1 0 0\nwait 0.01\nsend " + hands + "Sensor_1_position vec3 4 5 6\n"),
              0);
    EXPECT_EQ(output.out, "Replay#Sensor_Transformation 1 1 2.5 -3 0 1 0 0\n" + hands + "Sensor_1_position 1 2.5 -3\n" +
                              hands + "Sensor_1_position 4 5 6\n");
}

TEST_F(Programs, ReplayEndsAtTheLineItCannotCarryOut) {
    for (const std::string line :
         {"dance", "frames", "frames -1", "wait soon", "hand 0 1 2", "hand 0 1 2 3 4", "watch nowhere",
          "screenshot a.png", "send De|9#Pin bool true", "send Wr#Ab|navigation::Sensors#Sensor_0_position bool true",
          "send Wr#Ab|navigation::Sensors#Sensor_0_position vec3 1 2"}) {
        EXPECT_EQ(replay("frames 1\n" + line + "\nframes 1\n"), 1) << line;
        EXPECT_THAT(output.err, HasSubstr("line 2: ")) << line;
    }
}

TEST_F(ProgramsWindow, CtrlQAndATerminationRequestBothQuitCleanly) {
    const test::VirtualDisplay display;
    test::writeFile("scene.xml", "<Scene><View><Title>Trial</Title></View></Scene>");
    for (const bool byKey : {true, false}) {
        test::Process korvex({test::programPath("korvex"), "scene.xml"});
        test::VirtualDisplay::xdotool("search --sync --onlyvisible --name Trial");
        // Again and again, since a window drops the keys that come before its first frame.
        ASSERT_TRUE(test::eventually([&] {
            if (byKey)
                test::VirtualDisplay::xdotool("key ctrl+q");
            else
                korvex.signal(SIGTERM);
            return !korvex.isRunning();
        }));
        EXPECT_EQ(korvex.finish(), 0);
        EXPECT_EQ(korvex.output().err, "");
    }
}
