/*
 * Drives the GUI plug-in as a user would, with a simulated hand and messages to its pins, and
 * checks what it shows and sends. The fixture writes layout files, loads a small scene and
 * registers a menu in the main slot; a Receiver supplies that menu's structure and notes the
 * replies. Clicks on panel items are recorded apart from clicks in menus, so a test can tell which
 * of the two took a click. Much of the effect of a message shows only after a frame, which is why
 * tests run frames between an action and a check.
 */
#include "GuiUser.h"

#include <gui/RotationGizmo.h>
#include <korvex/Logger.h>
#include <korvexUtils/Menu.h>

#include <gmock/gmock.h>

namespace {

using namespace korvex;
using namespace APGUI;
using namespace testing;

// The hand's position reaches the GUI by way of the Sensors ability, and the "*" connections
// accept any sender. LayoutFolder is relative, so the files have to lie in "layouts" before this
// scene is loaded.
constexpr const char* sceneText = R"(<Scene>
  <Alias Name="gui" For="Wr#Ab|GUI::Controller"/>
  <Alias Name="sensors" For="Wr#Ab|navigation::Sensors"/>
  <Ability Plugin="navigation" Name="Sensors"/>
  <Ability Plugin="GUI" Name="Controller"><Parameters><LayoutFolder>layouts</LayoutFolder></Parameters></Ability>
  <Connect From="*#Sensor_Transformation" To="sensors#Sensor_Transformation"/>
  <Connect From="*#SelectedObjectID" To="sensors#SelectedObjectID"/>
  <Connect From="sensors#Sensor_0_position" To="gui#Sensor_0_position"/>
</Scene>)";

// Included by both layouts below, so that a test can check that they share one "time" and one
// "play". Only "play" asks for external deactivation.
constexpr const char* sharedText = R"(<Layout>
  <Panel Place="Bottom">
    <Icon Name="play" Picture="play" RunningPicture="pause" ExternalDeactivation="true"/>
    <Slider Name="time"/>
  </Panel>
</Layout>)";

// The first icon's name reads a##%s& once the XML is parsed, which shows whether a name is used as
// it stands and not as a format. Both icons have the caption "A", so only their names tell them
// apart.
constexpr const char* firstText = R"(<Layout Name="First">
  <Include File="Shared.xml"/>
  <Panel Title="First">
    <Row><Icon Name="a##%s&amp;" Caption="A" Picture="brush"/><Icon Name="b" Caption="A" Picture="tongs"/></Row>
    <Slider Name="count" Min="2" Max="12" Value="3" Whole="true"/>
    <ColourPicker Colour="0 1 0 1"/>
  </Panel>
</Layout>)";

// Has a "count" of its own with another range and value, so a lookup by that name shows which
// layout answered.
constexpr const char* secondText = R"(<Layout Name="Second">
  <Include File="Shared.xml"/>
  <Panel Place="Right"><Slider Name="count" Max="9" Value="7"/></Panel>
</Layout>)";

const osg::Vec4f plain(0.9F, 0.8F, 0.8F, 1);
const osg::Vec2f openSpace(640, 300);

/// Answers for a menu, and notes what it hears.
struct Receiver : Ability {
    Receiver() : Ability("Receiver") {}

    osg::ref_ptr<korvexUtils::MenuRoot> root = new korvexUtils::MenuRoot;
    // Clicks and the hiding of the menu go into one list, so that a test can check their order as
    // well.
    std::vector<std::string> heard;
    std::vector<osg::Vec4f> colours;
    OutputPin<MessageString> structure{*this, "MenuStructure"};
    // Replies from inside the handler, so the structure is sent while the request is still being
    // delivered. It is built from root at that moment, which lets a test add entries up to the
    // time it opens the menu.
    InputPin<MessageInt> create{*this, "CreateMenuStructure",
                                [this](const MessageInt&) { structure.send({root->toXMLString()}); }};
    InputPin<MessageString> clicked{*this, "GUIItemClicked",
                                    [this](const MessageString& click) { heard.push_back(click.value); }};
    InputPin<MessageBool> hiding{*this, "HidingMenu", [this](const MessageBool&) { heard.push_back("(hidden)"); }};
    InputPin<MessageVec4> colour{*this, "Colour", [this](const MessageVec4& value) { colours.push_back(value.value); }};
};

class Gui : public Test {
protected:
    // The layout files come first, since the scene's Controller reads them, and the layout is
    // chosen only once they are loaded. The hand ends in open space, so every test starts with
    // nothing pointed at.
    void SetUp() override {
        test::writeFile("layouts/Shared.xml", sharedText);
        test::writeFile("layouts/First.xml", firstText);
        test::writeFile("layouts/Second.xml", secondText);
        host.loadSceneText(sceneText);
        gui().switchLayout("First");
        gui().registerGlobalGuiItem(GUI_Controller::mainMenuSlot, makeMenu(receiver, 1));
        user.moveTo(openSpace);
    }

    GUI_Controller& gui() { return user.gui(); }

    Receiver& makeReceiver() {
        return static_cast<Receiver&>(*host.world.addAbility(std::make_unique<Receiver>(), {}));
    }

    // The menu gets the receiver's address and asks there for its entries. With a pointable object
    // the menu belongs to that object; without one it is an ability of the world.
    Menu* makeMenu(const Receiver& answering, int slot, EnvironmentObject* pointable = nullptr) {
        auto* menu = dynamic_cast<Menu*>(host.world.createAbility("GUI", "Menu", pointable));
        EXPECT_TRUE(menu->initialize("Menu", answering.getSenderString(), slot, "", "", pointable));
        return menu;
    }

    // Runs frames after the message, so that a menu is opened or closed by the time this returns.
    void trigger(const char* pin) {
        host.send(gui().getPinAddress(pin), MessageBool{true});
        host.frames();
    }

    /// Whether the GUI takes it.
    bool button(bool down) {
        // A reply of false and no reply at all both count as not taken.
        return host.send(gui().getPinAddress("Sensor_0_actionMain"), MessageBool{down}) ==
               KorvexMessage(MessageBool{true});
    }

    // The order of these members matters: user, receiver and the recorders all need host. The
    // recorders exist before SetUp loads the scene, so they also catch what is sent during
    // loading, such as the announcement of "play".
    test::TestHost host;
    test::GuiUser user{host};
    Receiver& receiver = makeReceiver();
    std::vector<std::string>& clicks = host.recordValues<std::string>("Wr#Ab|GUI::Controller#GUIItemClicked");
    std::vector<ObjectID>& announced = host.recordValues<ObjectID>("Wr#Ab|GUI::Controller#ExternalDeactivation");
};

TEST_F(Gui, TakesTheClicksOnItsPanelsAndNoOthers) {
    // The hand is in open space, so the press is left to others, and the release has to follow it
    // there although the hand is over an icon by then.
    EXPECT_FALSE(button(true));
    user.pointAt("b");
    EXPECT_FALSE(button(false)) << "a stroke that ends over an icon";

    // A move, a press and a release, all between two frames.
    const AvatarView& view = host.world.getActualAvatarView();
    // Moves the hand without running a frame, so the GUI has to work out what lies under it when
    // the press arrives and not rely on the last frame.
    host.hand(0, view.fromScreen(*gui().findOnScreen("a##%s&"), 10));
    EXPECT_TRUE(button(true));
    EXPECT_TRUE(button(false));

    // Places within an item are fractions of its size; -0.3 lies outside the icon by three tenths
    // of its height, but still on the panel.
    user.pointAt("b", {0.5F, -0.3F});
    EXPECT_TRUE(button(true)) << "the panel between its controls";
    EXPECT_TRUE(button(false));

    user.pointAt("b");
    button(true);
    user.moveTo(openSpace);
    EXPECT_TRUE(button(false)) << "a press that is thought better of";

    gui().enableGUI(false);
    user.pointAt("b");
    EXPECT_FALSE(button(true));
    // Only the full click counts. The press between the controls, the one released in open space
    // and the one on a disabled GUI add nothing.
    EXPECT_THAT(clicks, ElementsAre("a##%s&"));
}

TEST_F(Gui, SliderFollowsADragBeyondItsEndsAndSendsEachValueOnce) {
    // The range is 2 to 12, so the middle gives 2 + 0.5 * 10 = 7. At 0.51 it is 7.1, which rounds
    // to 7 again and is not sent twice. Far beyond the right end the value stops at 12, and after
    // the release the pointer at the left end changes nothing.
    user.pointAt("count");
    button(true);
    user.pointAt("count", {0.51F, 0.5F});
    user.pointAt("count", {3, 20});
    button(false);
    user.pointAt("count", {0, 0.5F});
    EXPECT_THAT(clicks, ElementsAre("count;7", "count;12"));
    EXPECT_EQ(dynamic_cast<Slider&>(*gui().getItembyName("count")).getValue(), 12);
}

TEST_F(Gui, LayoutsShareIncludedItemsAndKeepTheirOwn) {
    const GUI_Item* time = gui().getItembyName("time");
    host.send(gui().getPinAddress("SwitchLayout"), MessageString{"Second"});
    host.frames();
    EXPECT_FALSE(user.sees("b"));
    // An item of a layout that is not shown can still be found, while a name that both layouts use
    // gives the item of the current one: 7 here, not the 3 of "First".
    EXPECT_NE(gui().getItembyName("b"), nullptr);
    EXPECT_EQ(gui().getItembyName("time"), time);
    EXPECT_EQ(dynamic_cast<Slider&>(*gui().getItembyName("count")).getValue(), 7);
    EXPECT_EQ(gui().getItembyName("nothing"), nullptr);

    // A name without a layout is reported and the current layout stays.
    EXPECT_THAT(test::captureOutput([&] { gui().switchLayout("Third"); }).err, HasSubstr("Third"));
    EXPECT_EQ(gui().getLayoutString(), "Second");
}

TEST_F(Gui, SwitchIsAnnouncedAndCanBeResetThroughItsSceneObject) {
    // One announcement, though two layouts include the icon. It carries the ID of a scene object,
    // through which others can reach the icon's ability.
    ASSERT_EQ(announced.size(), 1U);
    const EnvironmentObject* carrier = host.world.getScenePtr()->getEnvironmentObject(announced[0]);
    ASSERT_NE(carrier, nullptr);
    auto& icon = dynamic_cast<Icon&>(*carrier->getAbility("GUI", "Icon"));
    user.click("play");
    EXPECT_EQ(icon.getState(), Icon::running);
    icon.setState(true);
    user.click("play");
    EXPECT_EQ(icon.getState(), Icon::running);
    EXPECT_THAT(clicks, ElementsAre("play", "play"));
}

TEST_F(Gui, MenuShowsSubmenusSlidersAndAnyCharacters) {
    // The name has to pass through the menu's XML and come back in the click byte for byte. It
    // holds markup, quotes, a format conversion, a two-byte UTF-8 letter and the byte FF, which no
    // valid UTF-8 contains.
    const std::string odd = "Load@<a&b>\"##%n\xC3\xA9\xFF.xml";
    // Entries of a menu without a name show at the top level, so the sliders can be clicked with
    // no submenu opened first.
    korvexUtils::Menu& nameless = receiver.root->addMenu("", "");
    nameless.addSlider("size", "Size", -1, 1, 0.5, false, plain);
    nameless.addSlider("steps", "Steps", 0, 10, 5, true, plain);
    korvexUtils::Menu& inner = receiver.root->addMenu("outer", "Outer").addMenu("inner", "Inner");
    inner.addItem("dummy", "Nothing here", plain);
    inner.addItem(odd, odd, plain);

    trigger("ShowMainMenu");
    EXPECT_FALSE(user.sees("inner"));
    // On -1 to 1, the place 0.4 gives -1 + 0.4 * 2 = -0.2. On 0 to 10, the place 0.43 gives 4.3,
    // and a whole slider sends 4.
    user.click("size", {0.4F, 0.5F});
    user.click("steps", {0.43F, 0.5F});
    user.choose({"outer", "inner", "Nothing here", odd});
    // The entry named "dummy" was on the way but left no mark, and the menu stayed open for the
    // choice after it.
    EXPECT_THAT(receiver.heard, ElementsAre("size;-0.2", "steps;4", odd, "(hidden)"));
    EXPECT_FALSE(user.sees("outer"));
}

TEST_F(Gui, SubmenuSurvivesTheWayToItButNotARestOnAnotherEntry) {
    receiver.root->addMenu("outer", "Outer").addItem("goal", "Goal", plain);
    receiver.root->addItem("other", "Other", plain);
    trigger("ShowMainMenu");
    // The hand crosses the next entry in steps, as on a slanting way to the submenu. While it
    // keeps moving the submenu stays; two frames at rest on "other" close it.
    user.pointAt("outer", {0.2F, 0.5F});
    user.pointAt("other", {0.6F, 0.5F});
    user.pointAt("other", {0.9F, 0.5F});
    EXPECT_TRUE(user.sees("goal"));
    host.frames(2);
    EXPECT_FALSE(user.sees("goal"));
}

TEST_F(Gui, EveryWayOutOfAMenuSendsTheDummyClickAndNothingElse) {
    receiver.root->addItem("item", "Item", plain);
    // The order counts. Clicking "b" needs the layout "First", so it comes before the switch to
    // "Second", and nothing enables the GUI again after the last way.
    const std::function<void()> ways[] = {
        [&] { trigger("CloseMenu"); },    [&] { trigger("ShowMainMenu"); },      [&] { user.click("b"); },
        [&] { trigger("ShowToolMenu"); }, [&] { gui().switchLayout("Second"); }, [&] { gui().enableGUI(false); },
    };
    for (const auto& leave : ways) {
        receiver.heard.clear();
        user.moveTo(openSpace);
        trigger("ShowMainMenu");
        ASSERT_TRUE(user.sees("item"));
        leave();
        host.frames();
        EXPECT_FALSE(user.sees("item"));
        // A receiver can rely on hearing of the end of a menu even if nothing was chosen: first
        // the click "dummy", then the hiding.
        EXPECT_THAT(receiver.heard, ElementsAre("dummy", "(hidden)"));
    }
    // The click on "b" only closed the menu and did not press the icon as well.
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Gui, EachOfHundredsOfEntriesCanBeReachedFromACornerOfASmallWindow) {
    AvatarView& view = host.world.getActualAvatarView();
    view.width = 640;
    view.height = 480;
    for (int i = 0; i < 300; ++i)
        receiver.root->addItem(std::to_string(i), std::string(30, 'x'), plain);
    // Five pixels from the right and lower edges, where a menu has no room to unfold in that
    // direction.
    user.moveTo({635, 475});
    trigger("ShowMainMenu");
    // The captions are all alike, so entries are found by name. One click on "More" has to bring
    // the next entry into view, otherwise value() throws and ends the test.
    for (int i = 0; i < 300; ++i) {
        if (!user.sees(std::to_string(i)))
            user.click("More");
        // The far corner of the entry has to lie in the window too, not just its beginning.
        const osg::Vec2f place = gui().findOnScreen(std::to_string(i), {1, 1}).value();
        ASSERT_TRUE(place.x() > 0 && place.x() < 640 && place.y() > 0 && place.y() < 480) << i;
    }
    user.click("299");
    EXPECT_THAT(receiver.heard, ElementsAre("299", "(hidden)"));
}

TEST_F(Gui, ToolMenuGoesWithItsTool) {
    Receiver& tool = makeReceiver();
    tool.root->addItem("option", "Option", plain);
    Menu* menu = makeMenu(tool, 0);
    gui().registerGlobalGuiItem(0, menu);
    // Unregistering a menu that does not hold the slot leaves the registered one in place, so a
    // tool that leaves late cannot remove its successor's menu.
    gui().unregisterGlobalGuiItem(0, makeMenu(receiver, 0));
    trigger("ShowToolMenu");
    EXPECT_TRUE(user.sees("option"));

    gui().unregisterGlobalGuiItem(0, menu);
    host.frames();
    EXPECT_FALSE(user.sees("option"));
    trigger("ShowToolMenu");
    EXPECT_TRUE(user.sees("This tool has no menu."));
    // The text shown in place of a menu takes no presses.
    EXPECT_FALSE(button(true));
}

TEST_F(Gui, ObjectPointedAtOpensItsOwnMenuWhileItLives) {
    test::writeFile("face.obj", "v -1 -1 0\nv 1 -1 0\nv 0 1 0\nf 1 2 3\n");
    osg::ref_ptr object = new EnvironmentObject;
    ASSERT_TRUE(object->loadGeometry("face.obj"));
    host.world.getScenePtr()->addEnvironmentObject(object);
    Receiver& own = makeReceiver();
    own.root->addItem("own", "Own", plain);
    receiver.root->addItem("main", "Main", plain);
    makeMenu(own, 1, object);
    // The origin lies inside the triangle, so the second hand points at the object, and its own
    // menu is preferred to the one in the main slot.
    host.hand(1, {0, 0, 0});
    trigger("ShowMainMenu");

    // Gives up the scene's reference and then the test's own while the object's menu is still
    // open, so the click that follows falls on a menu whose object has gone.
    host.world.getScenePtr()->getRoot()->removeChild(object);
    object = nullptr;
    user.click("own");
    trigger("ShowMainMenu");
    EXPECT_TRUE(user.sees("main"));
}

TEST_F(Gui, EachColourPickerSendsToItsOwnReceiver) {
    const auto& panelColours = host.recordValues<osg::Vec4f>(gui().getPinAddress("Colour"));
    // Across the picker runs the hue: two thirds of the circle is 240 degrees, which turns the
    // panel's green into blue.
    user.click("ColourPicker", {2.0F / 3, 0.5F});

    user.moveTo(openSpace);
    // The clicked entry's grey is where the picker starts. Grey has no saturation, so the hue at
    // 0.5 has no effect, and a quarter of the way down the lightness is 0.75.
    receiver.root->addItem("pick", "Pick", {0.5F, 0.5F, 0.5F, 1});
    trigger("ShowMainMenu");
    user.click("pick");
    // Drops the click on "pick" and the hiding, so that the last check sees only what the picker
    // causes.
    receiver.heard.clear();
    host.send(gui().getPinAddress("EvokeHSLColorPicker"), MessageString{receiver.getSenderString()});
    host.frames();
    user.click("HSLColorPicker", {0.5F, 0.25F});
    user.click("Done");
    EXPECT_FALSE(user.sees("HSLColorPicker"));

    ASSERT_EQ(panelColours.size(), 1U);
    EXPECT_LT((panelColours[0] - osg::Vec4f(0, 0, 1, 1)).length(), 0.05);
    ASSERT_EQ(receiver.colours.size(), 1U);
    EXPECT_LT((receiver.colours[0] - osg::Vec4f(0.75F, 0.75F, 0.75F, 1)).length(), 0.05) << "it starts from the grey";
    EXPECT_THAT(receiver.heard, IsEmpty());
}

TEST_F(Gui, ErrorsShowLongerThanNoticesAndAreNotCrowdedOutByThem) {
    test::captureOutput([] {
        // The error is logged first and ten notices follow it, so a list that simply dropped its
        // oldest line would lose the error.
        logger.errorLog("Disk full.");
        for (int i = 0; i < 10; ++i)
            logger.noticeLog("Notice %d", i);
    });
    host.frames();
    EXPECT_TRUE(user.sees("Notice 9"));
    host.frames(4 * 60);
    EXPECT_FALSE(user.sees("Notice 9"));
    EXPECT_TRUE(user.sees("Disk full."));
    host.frames(5 * 60);
    EXPECT_FALSE(user.sees("Disk full."));
}

TEST_F(Gui, RotationGizmoShowsOneSetOfRingsAroundItsOwner) {
    const osg::ref_ptr object = new EnvironmentObject;
    auto& gizmo = dynamic_cast<RotationGizmo&>(*host.world.createAbility("GUI", "RotationGizmo", object));
    gizmo.evoke();
    const float radius = object->getBound().radius();
    // A second call must not add another set: the child count stays at one and the bounds do not
    // grow.
    gizmo.evoke();
    EXPECT_GT(radius, 0);
    EXPECT_EQ(object->getBound().radius(), radius);
    EXPECT_EQ(object->getNumChildren(), 1U);
}

TEST(LayoutFile, FaultIsNamedAndCostsOnlyThatLayout) {
    // Each case pairs the content of a layout with a word its error message must contain. The
    // first leaves a tag open, so the whole file is unreadable and only its name can be reported.
    // The value "nan" is there because common number parsers accept it, and the include of Bad.xml
    // is the file including itself.
    const std::pair<std::string, const char*> cases[] = {
        {"<Panel>", "Bad.xml"},
        {"<Panel Place='Middle'/>", "Middle"},
        {"<Panel><Knob/></Panel>", "Knob"},
        {"<Panel><Icon/></Panel>", "has no Name"},
        {"<Panel><Icon Name='a' Picture='zebra'/></Panel>", "zebra"},
        {"<Panel><Slider Name='a' Max='nan'/></Panel>", "Max"},
        {"<Include File='Bad.xml'/>", "circle"},
        {"<Include File='Gone.xml'/>", "Gone.xml"},
    };
    for (const auto& [content, complaint] : cases) {
        test::TestHost host;
        test::writeFile("layouts/Bad.xml", "<Layout Name='Bad'>" + content + "</Layout>");
        // Stands beside the faulty file in the same folder, to show that the rest of the folder is
        // still loaded.
        test::writeFile("layouts/Good.xml", "<Layout Name='Good'><Panel><Icon Name='good'/></Panel></Layout>");
        EXPECT_THAT(test::captureOutput([&] { host.loadSceneText(sceneText); }).err, HasSubstr(complaint));
        EXPECT_NE(test::GuiUser(host).gui().getItembyName("good"), nullptr);
    }
}

} // namespace
