/*
 * Runs the MicroScribe driver against a simulated arm and follows the session from handshake to
 * closing. In a frame the driver takes at most one report, and what it hands out gathers in the
 * fixture's lists. An answer given to next therefore shows up there after the following call. A
 * report counts as lost when both its real time and its frames have run out, which is why some
 * steps sleep as well as run frames.
 */
#include "DeviceTest.h"
#include "microscribe/MicroScribeArm.h"

#include <thread>

using namespace korvexDP_base;
using namespace simulators;
using namespace testing;

namespace {

// A whole turn is 16384 counts.
constexpr int quarterTurn = 4096;
/// The time that a report may take, and the same in frames.
constexpr std::chrono::milliseconds patience{100};
constexpr int framesOfPatience = 6;
const std::string timedOut = "\nTimed out waiting for packet\n";
const std::string corrupted = "\nCorrupted packet\n";

struct Arm : DeviceTest {
    void connect() {
        ASSERT_THAT(load("MicroScribe3D", arm.path()), FieldsAre("", ""));
        ASSERT_TRUE(arm.await(arm.report, ++requests));
    }

    /// Runs frames in which the driver takes what has arrived and asks once more, to which the arm gives `answer`.
    std::string next(const std::string& answer, int count = 1) {
        arm.answerOnce(arm.report, answer);
        // Frames run faster than the clock, so the real time is let pass first. The number of
        // frames then decides when the time-out comes.
        if (count >= framesOfPatience)
            std::this_thread::sleep_for(patience);
        const std::string printed = frames(count);
        EXPECT_TRUE(arm.await(arm.report, ++requests));
        return printed;
    }

    DigitizingArm arm;
    int requests = 0;
    std::vector<int>& buttons = host.recordValues<int>("De|0#Buttons");
    std::vector<osg::Vec3f>& positions = host.recordValues<osg::Vec3f>("De|0#Position");
    std::vector<osg::Vec3f>& normals = host.recordValues<osg::Vec3f>("De|0#Normal");
    std::vector<osg::Quat>& orientations = host.recordValues<osg::Quat>("De|0#Orientation");
};

TEST_F(Arm, GoesFromHandshakeToStylus) {
    // The answers to the handshake have a stray letter in front, and the session has to open all
    // the same.
    arm.answerOnce("IMMC", "IIMMC");
    arm.answerOnce("IMMC", "XIMMC");
    connect();
    EXPECT_EQ(arm.baud(), 38400);
    EXPECT_THAT(arm.received(), EndsWith("\xC5IMMC\xC5IMMCBEGIN\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xC6\xC0\x03"));

    next(armReport(2, {0, quarterTurn}));
    next("");
    EXPECT_THAT(buttons, ElementsAre(0, 2));
    // The tip stands at (1, 2, 3) inches in the arm's axes. The host's x, y and z are the arm's y,
    // z and x at 0.254 units an inch, which gives (0.508, 0.762, 0.254). A turn of the second
    // count tilts the stylus but leaves its tip in place.
    EXPECT_THAT(positions, Each(IsAt(0.508, 0.762, 0.254)));
    EXPECT_THAT(normals, ElementsAre(IsAt(0, 0, 1), IsAt(1, 0, 0)));
    EXPECT_THAT(orientations[0], IsRotation(-0.5, -0.5, -0.5, 0.5));
    EXPECT_THAT(orientations[1] * osg::Z_AXIS, IsAt(0, 0, 1));

    closeDevices();
    EXPECT_TRUE(test::eventually([&] { return arm.received().ends_with("\x03\xC5"); }));
}

TEST_F(Arm, RepeatsItsValuesWhileAReportIsArriving) {
    connect();
    const std::string report = armReport(1, {quarterTurn});
    next("");
    // Slow to begin and slow to end, but each within its own time.
    for (const std::string& piece : {report.substr(0, 5), report.substr(5)}) {
        EXPECT_EQ(frames(framesOfPatience - 2), "");
        arm.send(piece);
    }
    // One frame in next and twice four in the loop make nine, all with the last known position.
    EXPECT_THAT(positions, AllOf(SizeIs(9), Each(IsAt(0.508, 0.762, 0.254))));
    next("");
    EXPECT_THAT(positions.back(), IsAt(0.254, 0.762, -0.508));
}

TEST_F(Arm, IsAskedAgainAfterALostOrDamagedReport) {
    connect();
    const std::pair<std::string, std::string> troubles[] = {{"", timedOut},
                                                            {armReport(9).substr(0, 13), timedOut},
                                                            {"AB", corrupted + corrupted},
                                                            {"\xC8some text", corrupted},
                                                            {"A" + std::string(1000, '\x83'), corrupted}};
    int pressed = 0;
    for (const auto& [answer, complaint] : troubles) {
        // The frame in here takes the good report of the round before, and its request gets the
        // bad answer.
        next(answer);
        EXPECT_EQ(buttons.back(), pressed);
        const bool isLost = complaint == timedOut;
        if (isLost && !answer.empty())
            frames(); // The packet's time counts from its first byte.
        buttons.clear();
        const int count = isLost ? framesOfPatience : 1;
        EXPECT_EQ(next(armReport(++pressed), count), complaint);
        // Old values are repeated while the driver waits, and the frame that complains gives none:
        // 6 - 1 = 5 after a loss, 1 - 1 = 0 after damage.
        EXPECT_EQ(std::ssize(buttons), count - 1);
    }

    arm.unplug();
    frames(2);
    std::this_thread::sleep_for(patience);
    EXPECT_THAT(frames(framesOfPatience), HasSubstr(timedOut));
    arm.plugIn();
    // The test does not load the device again, so the driver has to resume by itself.
    arm.answer(arm.report, armReport(7));
    EXPECT_TRUE(host.waitUntil([&] { return buttons.back() == 7; }));
}

TEST_F(Arm, SendsNothingWhileItsReportIsOverdue) {
    connect();
    next("");
    EXPECT_EQ(next("", framesOfPatience), timedOut);
    buttons.clear();
    // Once the report is overdue, each further frame complains again and adds no values until the
    // late report is in.
    EXPECT_EQ(frames(2), timedOut + timedOut);
    arm.send(armReport(3));
    EXPECT_EQ(next(""), "");
    EXPECT_THAT(buttons, ElementsAre(3));
}

TEST_F(Arm, LosesNoReportThatFollowsNoiseOrAnotherReport) {
    connect();
    next("A" + armReport(1) + "\xC8text" + armReport(2) + armReport(3));
    // Five frames work through what came in one piece: the complaint about A, report 1, the
    // complaint about the text, then reports 2 and 3.
    EXPECT_EQ(next(armReport(4), 5), corrupted + corrupted);
    next("");
    EXPECT_THAT(buttons, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(arm.received(), EndsWith("\xC0\x03\x03\x03\x03")) << "a surplus must not make later reports late";
}

TEST_F(Arm, IsNotHurriedByFramesThatRunAheadOfRealTime) {
    HciTimer timer;
    timer.start(std::chrono::hours(1));
    // The frame clock jumps two hours, which must not use up one hour of real time.
    korvex::Timer::instance()->step(2 * 3600);
    EXPECT_FALSE(timer.expired());
}

TEST_F(Arm, TakesTheTiltOfBetaFirmwareAndTheTipFile) {
    test::writeFile("MSTIP.DAT", "D5Delta = 1\n");
    arm.answerText(0xCC, "Standard+Beta");
    arm.answerBlock(0xD3, bytes({0x40, 0}));
    connect();
    next("");
    EXPECT_THAT(normals, ElementsAre(IsAt(1, 0, 0)));
    // Compared with the plain arm the tip is 0.254 further along z, which is one inch of D5Delta.
    EXPECT_THAT(positions, ElementsAre(IsAt(0.508, 0.762, 0.508)));
}

TEST_F(Arm, DoesNotOpenOnABadAnswer) {
    const std::string block = armBlock({}, {}, {});
    // A new arm gives one command a bad answer and the rest their usual ones. An empty complaint
    // means that the driver refuses without printing anything here.
    const std::tuple<std::string, std::string, std::string> answers[] = {
        {"BEGIN", std::string(32, 'x'), "\nCorrupted packet\n\nFound HCI but can't begin session\n"},
        {"\xC8", "", "\nTimed out waiting for packet\n"},
        {"\xCA", "\xCA" + std::string(32, 'x') + '\0', "\nCorrupted packet\n"},
        {"\xCA", "\xCAno end", ""},
        {"\xCD", "\xCD" + std::string("Format DH0.6") + '\0', ""},
        {"\xC6", "\xC6short", "\nTimed out waiting for packet\n"},
        {"\xC6", armReport(0), "\nCorrupted packet\n"},
        {"\xC0", bytes({0xC0, 35}) + block.substr(1), ""},
        {"\xC0", bytes({0xC0, 72}) + block + block, "\nCorrupted packet\n"},
    };
    for (const auto& [command, answer, complaint] : answers) {
        DigitizingArm faulty;
        faulty.answer(command, answer);
        EXPECT_EQ(load("MicroScribe3D", faulty.path()).out, complaint) << PrintToString(answer);
        EXPECT_FALSE(device("MicroScribe3D"));
    }
}

TEST_F(Arm, SilentPortIsGivenUpWithoutSpinning) {
    const ScriptedPort silent;
    // std::clock measures processor time, so a driver that sleeps while it waits passes, and one
    // that polls without a pause does not.
    const std::clock_t busyBefore = std::clock();
    EXPECT_EQ(load("MicroScribe3D", silent.path()).out, "\nUnable to find HCI\n");
    EXPECT_LT(std::clock() - busyBefore, CLOCKS_PER_SEC);
}

TEST_F(Arm, ModelReadsOneReportInOtherUnits) {
    MicroScribeArm model;
    model.settings = {LengthUnit::Inches, AngleUnit::Degrees};
    ASSERT_EQ(model.connect(arm.path()), HciResult::Success);
    // The first count is a turn and a quarter.
    arm.answer(arm.report, armReport(0).replace(2, 1, "\xA0"));
    ASSERT_EQ(model.readStylus6DOF(), HciResult::Success);
    // The whole turn falls away, and the quarter that is left turns (1, 2, 3) about z into (-2, 1,
    // 3).
    EXPECT_THAT(model.getStylusPosition(), IsAt(-2, 1, 3));
    EXPECT_THAT(model.getStylusAngles(), IsAt(0, 0, 90));
}

TEST(HciErrors, GoToTheirOwnHandlerElseToTheDefault) {
    HciState hci;
    // Without handlers the result comes back unchanged. Later a handler of its own replaces the
    // result and keeps it from the default one, which prints the bad format but says nothing about
    // success or an unfinished packet.
    EXPECT_EQ(hci.handleError(HciResult::NoHci), HciResult::NoHci);
    hci.errorHandlers[HciResult::NoHci] = [](HciResult) { return HciResult::TryAgain; };
    hci.defaultErrorHandler = HciState::printError;
    const auto output = test::captureOutput([&] {
        EXPECT_EQ(hci.handleError(HciResult::NoHci), HciResult::TryAgain);
        for (const HciResult result : {HciResult::Success, HciResult::NotYetComplete, HciResult::BadFormat})
            EXPECT_EQ(hci.handleError(result), result);
    });
    EXPECT_EQ(output.out, "\n**HCI Error: Unknown firmware parameter format\n");
}

} // namespace
