/*
 * Tests the remote control device from fake hardware up to pins and printed text. Keys and
 * movements are queued on a fake remote, a frame lets the device read them, and the results land
 * in the recorded pin values or in the captured output. Devices are numbered in scene order, and
 * the first two hear the first two remotes. The id in a device's parameters instead picks the
 * motor for its vibration.
 */
#include "FakeRemotes.h"
#include "TestHost.h"

#include <wiimote/Printing.h>
#include <wiimote/Wiimote.h>

#include <gmock/gmock.h>

using namespace test;
using korvex::MessageBool;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Wiimote : testing::Test {
    /// One device for each of the ids. Gives the first.
    korvex::Device* start(const std::vector<int>& ids) {
        // The place in the list gives the device its number: for {3, 0} the device with id 3 is
        // "De|0" and the one with id 0 is "De|1".
        std::string scene = "<Scene>";
        for (const int id : ids)
            scene += "<Device Type='Wiimote'><Parameters><WiimoteID>" + std::to_string(id) +
                     "</WiimoteID></Parameters></Device>";
        // The first frame belongs to the capture, so startUp also holds the status that is printed
        // then.
        startUp = captureOutput([&] {
                      host.loadSceneText(scene + "</Scene>");
                      host.frames();
                  }).out;
        return host.world.getDeviceManagerPtr()->getDevicePtrByType("Wiimote");
    }
    std::string printedInTwoFrames() {
        return captureOutput([&] { host.frames(2); }).out;
    }

    // Declared before the host, so the remotes exist when a scene opens its devices and are still
    // there when the host is destroyed.
    FakeRemotes remotes{3};
    TestHost host;
    std::string startUp;
    // Recording starts before any scene is loaded, so not even the first button is missed.
    std::vector<std::string>& firstButtons = host.recordValues<std::string>("De|0#Button");
    std::vector<std::string>& secondButtons = host.recordValues<std::string>("De|1#Button");
};

TEST_F(Wiimote, LightsAllRemotesAndHearsTheFirstTwoEachOnItsOwnPins) {
    const auto& tilts = host.recordValues<osg::Vec3f>("De|1#Orientation");
    start({1, 2});
    EXPECT_THAT(startUp, HasSubstr("Connected to 3 pWiimote (of 3 found).\n"));
    EXPECT_THAT(startUp,
                HasSubstr("\n\n--- CONTROLLER STATUS [wiimote id 2] ---\nattachment:      0\nspeaker:         0\n"
                          "ir:              1\nleds:            0 1 0 0\nbattery:         75.000000 %\n"));
    EXPECT_THAT(remotes[2].leds, ElementsAre(false, false, true, false));
    // The greeting is a short run of the motor, on and then off. The third remote is connected and
    // lit but gets none.
    EXPECT_THAT(remotes[1].motorCommands, ElementsAre(true, false));
    EXPECT_THAT(remotes[2].motorCommands, IsEmpty());

    // The keys go down in the reverse of the order expected below. Within one frame the device
    // reports buttons in its own order, not in that of the presses.
    for (const xwii_event_keys key : {XWII_KEY_HOME, XWII_KEY_TWO, XWII_KEY_ONE, XWII_KEY_PLUS, XWII_KEY_MINUS,
                                      XWII_KEY_RIGHT, XWII_KEY_LEFT, XWII_KEY_DOWN, XWII_KEY_UP, XWII_KEY_B})
        remotes[0].key(key, true);
    remotes[1].key(XWII_KEY_A, true);
    // The third remote has no device to speak for it, so this press must show up in neither list.
    remotes[2].key(XWII_KEY_A, true);
    host.frames();
    remotes[1].move(XWII_EVENT_ACCEL, {{100, 0, 0}});
    // Two frames pass but one tilt is expected, so a frame without news does not repeat the last
    // one.
    host.frames(2);
    EXPECT_THAT(tilts, ElementsAre(osg::Vec3f(90, 0, 0)));
    remotes[1].key(XWII_KEY_A, false);
    host.frames();
    EXPECT_THAT(firstButtons, ElementsAre("B", "Up", "Down", "Left", "Right", "Minus", "Plus", "One", "Two", "Home"));
    EXPECT_THAT(secondButtons, ElementsAre("A", "A.rel"));
}

TEST_F(Wiimote, VibrationRunsTheMotorOfItsIdIfThereIsOne) {
    // With three remotes only the id 3 names one, at index 2. The ids 0, 5, -1 and 4 lie outside 1
    // to 3 and must do nothing.
    start({3, 0, 5, -1, 4});
    for (const bool on : {true, true, false})
        for (const std::string device : {"De|0", "De|1", "De|2", "De|3", "De|4"})
            host.send(device + "#Vibration", MessageBool{on});
    // Vibration was switched on twice, yet the motor got one command for it.
    EXPECT_THAT(remotes[2].motorCommands, ElementsAre(true, false));
    EXPECT_EQ(remotes[0].motorCommands.size() + remotes[1].motorCommands.size(), 4); // The greeting alone.
}

TEST_F(Wiimote, ClosesEvenFromInsideAnEventAndOpensAgain) {
    korvex::Device* const owner = start({1, 2});
    // The first device is closed while its own button is being delivered. That closes the remotes
    // for the second device too.
    host.world.getEventDispatcherPtr()->watch("De|0#Button", [&](const auto&) { owner->closeDevice(); });
    // The motor is left running so that closing has something to stop.
    host.send("De|1#Vibration", MessageBool{true});
    remotes[0].key(XWII_KEY_A, true);
    host.frames(2);
    host.send("De|1#Vibration", MessageBool{true});
    // The last command is off: closing stopped the motor, and the request sent after it was not
    // carried out.
    EXPECT_FALSE(remotes[1].motorCommands.back());

    EXPECT_EQ(owner->openDevice(), 1);
    // From here on the first remote stays untouched, as one of its buttons would run the closing
    // handler again.
    remotes[1].key(XWII_KEY_B, true);
    // Called for its two frames. The text is captured to keep it out of the test's output.
    printedInTwoFrames();
    EXPECT_THAT(secondButtons, ElementsAre("B"));
}

TEST_F(Wiimote, ADestroyedDeviceHearsNoMoreWhateverItsId) {
    start({3, 0}); // Neither id names the remote that the device stands for.
    host.world.getDeviceManagerPtr()->closeAll();
    start({1}); // This is "De|2", and nobody stands for the second remote now.
    // The destroyed "De|1" used to hear this remote. If it were still listening, the press would
    // appear in secondButtons.
    remotes[1].key(XWII_KEY_A, true);
    host.frames();
    EXPECT_THAT(secondButtons, IsEmpty());
}

TEST_F(Wiimote, PrintsWhatHasNoPin) {
    start({1});
    remotes[0].plug("procontroller");
    EXPECT_EQ(printedInTwoFrames(), "Classic controller inserted.\n");
    remotes[0].key(XWII_KEY_TL, true, XWII_EVENT_PRO_CONTROLLER_KEY);
    // Angles run clockwise from up, and up is negative y. The left stick at x = -512 gives 270
    // degrees and, out of 1024, a magnitude of 0.5. The right stick at y = -1024 gives 0 degrees
    // and 1.
    remotes[0].move(XWII_EVENT_PRO_CONTROLLER_MOVE, {{-512, 0, 0}, {0, -1024, 0}});
    // The first source is at 1023, 1023, which means unseen, so only source 1 is printed. The
    // cursor is mirrored in x: 1023 - 23 = 1000. One source has no partner to measure against, and
    // the distance stays 0.
    remotes[0].move(XWII_EVENT_IR, {{1023, 1023, 0}, {23, 40, 0}});
    EXPECT_EQ(printedInTwoFrames(), "IR source 1: (23, 40)\nIR cursor: (1000, 40)\nIR z distance: 0.000000\n"
                                    "Classic: FULL L pressed\n"
                                    "classic L button pressed:         1.000000\n"
                                    "classic R button pressed:         0.000000\n"
                                    "classic left joystick angle:      270.000000\n"
                                    "classic left joystick magnitude:  0.500000\n"
                                    "classic right joystick angle:     0.000000\n"
                                    "classic right joystick magnitude: 1.000000\n");
    remotes[0].plug("none");
    // A removal prints the status first, so only the end is compared, from the percent sign of the
    // battery line on.
    EXPECT_THAT(printedInTwoFrames(), testing::EndsWith("%\nAn expansion was removed.\n"));
    remotes[0].switchOff();
    EXPECT_EQ(printedInTwoFrames(), "\n\n--- DISCONNECTED [wiimote id 1] ---\n");
}

TEST_F(Wiimote, PrintsTheCameraWhileItIsOn) {
    // The camera is taken away before the device opens. The second remote still connects, but its
    // status says ir: 0.
    remotes[1].available &= ~XWII_IFACE_IR;
    start({1, 2});
    EXPECT_THAT(startUp, HasSubstr("[wiimote id 1] ---\nattachment:      0\nspeaker:         0\nir:              1\n"));
    EXPECT_THAT(startUp, HasSubstr("[wiimote id 2] ---\nattachment:      0\nspeaker:         0\nir:              0\n"));
    remotes[0].key(XWII_KEY_A, true);
    remotes[1].key(XWII_KEY_A, true);
    // Both remotes have an event, but only the one with a camera prints a cursor. It sees nothing,
    // hence the zeros.
    EXPECT_EQ(printedInTwoFrames(), "IR cursor: (0, 0)\nIR z distance: 0.000000\n");
    EXPECT_THAT(firstButtons, ElementsAre("A"));
    EXPECT_THAT(secondButtons, ElementsAre("A"));
}

TEST(WiimoteStatus, TellsWhatTheRemoteHasSwitchedOn) {
    wiimote_t remote;
    remote.id = 3;
    remote.expansion = wiiuse::Expansion::Guitar;
    // The camera flag is missing here, which gives ir: 0. The rumbling flag has no line of its
    // own.
    remote.state = wiiuse::SpeakerInUse | wiiuse::Rumbling;
    remote.leds = wiiuse::Led2 | wiiuse::Led4;
    remote.batteryLevel = 0.5;
    EXPECT_EQ(captureOutput([&] { korvexDP_base::handle_ctrl_status(remote); }).out,
              "\n\n--- CONTROLLER STATUS [wiimote id 3] ---\nattachment:      3\nspeaker:         1\n"
              "ir:              0\nleds:            0 1 0 1\nbattery:         50.000000 %\n");
}

TEST(WiimoteAbsent, FailsToOpenAndThenDoesNothing) {
    // Without a remote the search fails. With one that may not be opened, the search succeeds and
    // connecting fails, so the message differs.
    for (const auto& [count, line] :
         {std::pair{0, "No pWiimote found.\n"}, {1, "Failed to connect to any wiimote.\n"}}) {
        FakeRemotes remotes(count);
        if (count > 0)
            remotes[0].mayOpen = false;
        korvexDP_base::Wiimote device;
        EXPECT_EQ(captureOutput([&] { EXPECT_EQ(device.openDevice(), 0); }).out, line);
        // Id 1 aims the vibration at the remote that exists in the second case but was never
        // opened. The calls after a failed opening must all be harmless, and closing still gives
        // 1.
        device.initialize(korvex::XmlDocument::parseText("<WiimoteID>1</WiimoteID>").root());
        device.findInputPin("Vibration")->receive(MessageBool{true});
        device.update();
        EXPECT_EQ(device.closeDevice(), 1);
    }
}

} // namespace
