/*
 * Feeds the keyboard and mouse driver with input and compares the messages it sends, written as
 * lines of text in the order of their arrival. One fixture builds osgGA events by hand and passes
 * them straight to the driver, standing in for the viewer and the window as well. The other runs
 * the host's window on a virtual display and has a simulated user press and move there. Releases
 * and motion may need frames to come out, so tests run frames before they look.
 */
#include "KeyboardMouse.h"
#include "Desktop.h"
#include "DeviceTest.h"

using namespace testing;

namespace {

using Event = osgGA::GUIEventAdapter;
using Lines = std::vector<std::string>;

/// Collects all that the driver sends, as "Pin value".
void listen(korvex::World& world, Lines& lines) {
    // Each watcher has its own copy of `pin` but only a reference to `lines`, which must therefore
    // live as long as messages can arrive.
    for (const std::string pin : {"Key", "MousePosition", "MouseButton", "MouseDoubleButton", "MouseScroll"})
        world.getEventDispatcherPtr()->watch("De|0#" + pin, [&lines, pin](const korvex::KorvexMessage& message) {
            lines.push_back(pin + ' ' + korvex::valueText(message));
        });
}

/// Plays a window of 200 by 100 pixels.
struct KeyboardMouse : DeviceTest, korvex::Viewer, osgGA::GUIActionAdapter {
    void SetUp() override {
        // Watching starts before the driver is loaded, so nothing that it sends from the start is
        // missed.
        listen(host.world, lines);
        load("KeyboardMouse", "");
        driver = device<korvexDP_base::KeyboardMouse>("KeyboardMouse");
        ASSERT_TRUE(driver);
    }

    // The fixture is the viewer that is asked for the foreground and also the adapter that takes
    // the driver's requests to move the pointer.
    bool isForeground() const override { return foreground; }
    void requestRedraw() override {}
    void requestContinuousUpdate(bool) override {}
    void requestWarpPointer(float x, float y) override { warps.emplace_back(x, y); }

    // Starts from the middle of the window, which is 0 0 in normalised coordinates, and lets
    // `describe` change what matters. The driver must return false each time, so that other
    // handlers get the event too.
    void happen(Event::EventType type, const std::function<void(Event&)>& describe) {
        const osg::ref_ptr<Event> event = new Event;
        event->setInputRange(0, 0, 200, 100);
        event->setMouseYOrientation(Event::Y_INCREASING_UPWARDS);
        event->setX(100);
        event->setY(50);
        describe(*event);
        event->setEventType(type);
        EXPECT_FALSE(driver->handle(*event, *this));
    }
    void key(Event::EventType type, int symbol) {
        happen(type, [&](Event& event) { event.setKey(symbol); });
    }
    void mouse(Event::EventType type, int button, float x = 100, float y = 50) {
        happen(type, [&](Event& event) {
            event.setButton(button);
            event.setX(x);
            event.setY(y);
        });
    }
    // Empties the list as well, so the next check sees only newer lines.
    Lines sent() { return std::exchange(lines, {}); }

    korvexDP_base::KeyboardMouse* driver = nullptr;
    Lines lines;
    std::vector<osg::Vec2f> warps;
    bool foreground = true;
};

TEST_F(KeyboardMouse, KeysAreSentAtOnceAndReleasedAMomentLater) {
    const std::pair<int, std::string> keys[] = {{'a', "a"},      {' ', "Space"},      {0xFFC2, "F5"},
                                                {0xFF1B, "Esc"}, {0xFFAB, "NumPad+"}, {0xFFE3, "LeftControl"},
                                                {0xFFFF, "Del"}, {0xFF00, ""}};
    for (const auto& [symbol, name] : keys) {
        key(Event::KEYDOWN, symbol);
        key(Event::KEYUP, symbol);
        driver->update();
        // One update right after the release still finds the key down; only the frames that follow
        // end it. The last symbol, 0xFF00, has no name: it is tracked in the same way but sends
        // nothing.
        EXPECT_TRUE(driver->isKeyDown(symbol));
        frames(2);
        EXPECT_FALSE(driver->isKeyDown(symbol));
        EXPECT_EQ(sent(), name.empty() ? Lines() : Lines({"Key " + name, "Key " + name + ".rel"}));
    }
}

TEST_F(KeyboardMouse, HeldKeyIsNotReleasedByAutoRepeat) {
    key(Event::KEYDOWN, 'a');
    key(Event::KEYDOWN, 'a');
    for (int repeat = 0; repeat < 3; ++repeat) {
        // Auto-repeat comes as a release and a press in quick succession. Such a pair within one
        // frame sends nothing, while the two presses above, with no release between them, are both
        // sent.
        key(Event::KEYUP, 'a');
        key(Event::KEYDOWN, 'a');
        frames();
    }
    EXPECT_THAT(sent(), ElementsAre("Key a", "Key a"));
    key(Event::KEYUP, 'a');
    // With a whole frame before the next press, the release counts as a real one.
    frames();
    key(Event::KEYDOWN, 'a');
    EXPECT_THAT(sent(), ElementsAre("Key a.rel", "Key a"));
}

TEST_F(KeyboardMouse, MotionCountsFromTheFourthMoveAndComesBeforeItsButton) {
    // The first three moves do not count. The fourth gives 2 * 150 / 200 - 1 = 0.5 across and 2 *
    // 0 / 100 - 1 = -1 upwards.
    for (int move = 0; move < 4; ++move)
        mouse(Event::MOVE, 0, 150, 0);
    mouse(Event::DRAG, 0);
    // Pressed off the middle, so its motion, 2 * 75 / 200 - 1 = -0.25, must be sent ahead of the
    // button. Button 8 and SCROLL_2D below send nothing.
    mouse(Event::PUSH, Event::LEFT_MOUSE_BUTTON, 75, 50);
    mouse(Event::RELEASE, Event::MIDDLE_MOUSE_BUTTON);
    mouse(Event::DOUBLECLICK, Event::RIGHT_MOUSE_BUTTON);
    mouse(Event::PUSH, 8);
    for (const auto motion : {Event::SCROLL_UP, Event::SCROLL_2D, Event::SCROLL_LEFT})
        happen(Event::SCROLL, [&](Event& event) { event.setScrollingMotion(motion); });
    frames();
    EXPECT_THAT(sent(), ElementsAre("MousePosition 0.5 -1", "MousePosition -0.25 0", "MouseButton LeftButton",
                                    "MouseButton MiddleButton.rel", "MouseDoubleButton RightButton", "MouseScroll Up",
                                    "MouseScroll Left"));
    // The pointer is put back to the middle of the window, from where motion is measured.
    EXPECT_EQ(warps, std::vector(5, osg::Vec2f(100, 50)));
}

TEST_F(KeyboardMouse, LeavesTheInputAloneWhileAnotherWindowHasIt) {
    host.world.setViewer(this);
    for (int move = 0; move < 3; ++move)
        mouse(Event::MOVE, 0);
    // This release is still waiting when the window loses the foreground, and is sent only after
    // it has come back.
    key(Event::KEYUP, 'a');
    foreground = false;
    warps.clear();
    key(Event::KEYDOWN, 'b');
    mouse(Event::MOVE, 0, 0, 0);
    frames();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(warps, IsEmpty());

    foreground = true;
    // The press that comes first after the return sends no button message.
    mouse(Event::PUSH, Event::LEFT_MOUSE_BUTTON);
    for (int move = 0; move < 4; ++move)
        mouse(Event::MOVE, 0, 0, 0);
    frames();
    EXPECT_THAT(sent(), ElementsAre("MousePosition -1 -1", "Key a.rel"));
    // The fixture's viewer part is destroyed before the host, so the world must not keep a pointer
    // to it.
    host.world.setViewer(nullptr);
}

/// The driver behind the host's real window.
struct KeyboardMouseWindow : Test {
    KeyboardMouseWindow() { host.loadSceneText("<Scene><Device Type='KeyboardMouse'/></Scene>"); }

    // Declared before the host, so the display is there when the host starts and goes away after
    // it.
    const test::VirtualDisplay display;
    test::TestHost host;
};

TEST_F(KeyboardMouseWindow, RealKeysAndMovesArrive) {
    test::User user(host);
    // Uses up the moves that do not count, before the recording begins.
    for (int move = 0; move < 4; ++move)
        user.moveBy(1, 1);
    const auto& moves = host.recordValues<osg::Vec2f>("De|0#MousePosition");
    // X11 counts y downwards, so -40 is a move up and gives a positive value.
    user.moveBy(64, -40);
    host.frames(5);
    ASSERT_THAT(moves, SizeIs(1));
    EXPECT_LT((moves[0] - osg::Vec2f(0.1f, 0.1f)).length(), 1e-3f);

    Lines lines;
    listen(host.world, lines);
    user.click(3);
    user.click(4);
    // Shift is let go first, yet "+" is released under the name it was pressed with, and ahead of
    // LeftShift.
    user.xdotool("keydown Shift_L keydown equal keyup Shift_L keyup equal");
    EXPECT_THAT(lines, ElementsAre("MouseButton RightButton", "MouseButton RightButton.rel", "MouseScroll Up",
                                   "Key LeftShift", "Key +", "Key +.rel", "Key LeftShift.rel"));
}

TEST_F(KeyboardMouseWindow, TheWheelTurnsFourWaysInItsOrderAndOtherButtonsSendNothing) {
    test::User user(host);
    Lines lines;
    listen(host.world, lines);
    // X11 gives the wheel as buttons 4 up, 5 down, 6 left and 7 right; these come within one frame.
    user.xdotool("click 4 click 6 click 5 click 7 click 6");
    // Back, forward and one past them, also while the mouse moves.
    user.xdotool("click 8 click 9 click 10 mousedown 9 mousemove_relative 20 0");
    // Lets go of the button that the command before left pressed; buttons 8 to 10 must add no line
    // in either state.
    user.xdotool("mouseup 9");
    user.click(1);
    EXPECT_THAT(lines, ElementsAre("MouseScroll Up", "MouseScroll Left", "MouseScroll Down", "MouseScroll Right",
                                   "MouseScroll Left", StartsWith("MousePosition "), "MouseButton LeftButton",
                                   "MouseButton LeftButton.rel"));
}

} // namespace
