/*
 * Checks how messages travel between the pins of abilities: by address, by wildcard, by priority
 * and by the text they carry. Probes stand at both ends; each notes what it hears, and a test sets
 * how it answers. Connections are made in the world's dispatcher, which finds the receivers when
 * something is sent, so a probe's list shows at once who was reached and in what order.
 */
#include "TestHost.h"

#include <korvex/Pins.h>

#include <gmock/gmock.h>

using namespace korvex;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down what it hears.
struct Probe : Ability {
    // The plug-in name is part of the address, which is why connections can name "test::Probe".
    Probe() : Ability("Probe") { setPluginName("test"); }

    std::vector<std::string> heard;
    bool takesPresses = false;
    // Left empty, the probe hears a request but does not answer it, and the request goes on to the
    // next receiver.
    std::optional<MessageString> answer;
    // Runs after the message has been noted, so a test can change the connections in the middle of
    // a delivery. The default does nothing, so it can be called without a check.
    std::function<void()> onText = [] {};

    OutputPin<MessageString> out{*this, "Out"};
    RequestOutputPin<MessageInt, MessageString> ask{*this, "Ask"};
    InputPin<MessageString> text{*this, "Text", [this](const MessageString& message) {
                                     heard.push_back(message.value);
                                     onText();
                                 }};
    RequestInputPin<MessageInt, MessageString> question{*this, "Question", [this](const MessageInt&) {
                                                            heard.push_back("asked");
                                                            return answer;
                                                        }};
    // Hears the press whether or not it takes it; a reply of false passes the press on.
    RequestInputPin<MessageBool, MessageBool> button{*this, "Button", [this](const MessageBool& down) {
                                                         heard.push_back(down.value ? "down" : "up");
                                                         return MessageBool{takesPresses};
                                                     }};
};

struct Pins : testing::Test {
    World world;
    EventDispatcher& dispatcher = *world.getEventDispatcherPtr();

    Probe& add(EnvironmentObject* owner = nullptr) {
        return static_cast<Probe&>(*world.addAbility(std::make_unique<Probe>(), owner));
    }
};

} // namespace

TEST_F(Pins, AddressesAreUniqueAndConnectionsMayComeBeforeThem) {
    // Made twice and before either end exists. The connection still has to work later and deliver
    // "hello" only once.
    for (int times = 0; times < 2; ++times)
        dispatcher.insertEventInterconnection("Wr#Ab|test::Probe#Out", "EO|7#Ab|test::Probe.2#Text");

    Probe& sender = add();
    sender.out.send({"to nobody"});
    const osg::ref_ptr<EnvironmentObject> object = new EnvironmentObject;
    // The ID is set before the probes are added, as it is part of their addresses. The second
    // probe of the same kind on one object gets ".2".
    ASSERT_TRUE(object->setID(7));
    Probe& first = add(object.get());
    Probe& second = add(object.get());
    sender.out.send({"hello"});

    EXPECT_EQ(first.getSenderString(), "EO|7#Ab|test::Probe");
    EXPECT_THAT(first.heard, IsEmpty());
    EXPECT_THAT(second.heard, ElementsAre("hello"));
}

TEST_F(Pins, AWildcardServesEverySenderOnce) {
    Probe &one = add(), &other = add(), &listener = add();
    dispatcher.connect({"*#Out", listener.text.getAddress()});
    // Now two connections lead from the first sender to the listener, yet its message may arrive
    // only once.
    dispatcher.connect({one.out.getAddress(), listener.text.getAddress()});
    one.out.send({"one"});
    other.out.send({"other"});
    EXPECT_THAT(listener.heard, ElementsAre("one", "other"));
}

TEST_F(Pins, ARequestGoesByPriorityToTheFirstThatAnswers) {
    Probe &asker = add(), &low = add(), &middle = add(), &silent = add();
    EXPECT_FALSE(asker.ask.request({1}));

    low.answer = {"low"};
    middle.answer = {"middle"};
    // Highest priority first: the silent one at 5 is asked and gives nothing, the middle one at 0
    // answers through a wildcard, and the low one at -1 is never reached.
    dispatcher.connect({asker.ask.getAddress(), low.question.getAddress(), -1});
    dispatcher.connect({"*#Ask", middle.question.getAddress(), 0});
    dispatcher.connect({asker.ask.getAddress(), silent.question.getAddress(), 5});

    EXPECT_EQ(asker.ask.request({1}), MessageString{"middle"});
    EXPECT_THAT(silent.heard, ElementsAre("asked"));
    EXPECT_THAT(low.heard, IsEmpty());
}

TEST_F(Pins, AReleaseGoesToWhoeverGotThePress) {
    Probe &mouse = add(), &menu = add(), &tool = add();
    for (const auto& [text, down] : {std::pair{"Left", true}, std::pair{"Left.rel", false}}) {
        // Passes on only messages with this text and delivers the bool in their place: "Left"
        // arrives as true and "Left.rel" as false. The menu, at priority 1, is asked before the
        // tool at 0.
        dispatcher.connect({mouse.out.getAddress(), tool.button.getAddress(), 0, text, MessageBool{down}});
        dispatcher.connect({mouse.out.getAddress(), menu.button.getAddress(), 1, text, MessageBool{down}});
    }
    // Switches the menu's answer between press and release. If the release were offered afresh by
    // priority, the menu would get it or refuse it by its new answer, and one side would hear a
    // press without its release.
    const auto click = [&](bool takenAtPress) {
        menu.takesPresses = takenAtPress;
        mouse.out.send({"Left"});
        // The hand has moved on or off the menu meanwhile.
        menu.takesPresses = !takenAtPress;
        mouse.out.send({"Left.rel"});
    };

    // Matches neither text, so neither list holds anything from it.
    mouse.out.send({"Right"});
    click(true);
    EXPECT_THAT(menu.heard, ElementsAre("down", "up"));
    EXPECT_THAT(tool.heard, IsEmpty());
    click(false);
    EXPECT_THAT(tool.heard, ElementsAre("down", "up"));
}

TEST_F(Pins, AMessageOfTheWrongTypeIsReportedOnceAndDropped) {
    Probe &sender = add(), &receiver = add();
    // Connects a text sender to a bool pin. Two messages are sent, but the log may hold only one
    // line, and it has to name the receiving pin.
    dispatcher.connect({sender.out.getAddress(), receiver.button.getAddress()});
    const test::Output output = test::captureOutput([&] {
        sender.out.send({"a"});
        sender.out.send({"b"});
    });
    EXPECT_THAT(receiver.heard, IsEmpty());
    EXPECT_THAT(output.err, testing::HasSubstr(receiver.button.getAddress()));
    EXPECT_EQ(std::ranges::count(output.err, '\n'), 1);
}

TEST_F(Pins, AHandlerMayRewireAndDestroyOtherReceivers) {
    osg::ref_ptr<EnvironmentObject> object = new EnvironmentObject;
    Probe &sender = add(), &first = add(), &doomed = add(object.get()), &last = add();
    for (const Probe* receiver : {&first, &doomed, &last})
        dispatcher.connect({sender.out.getAddress(), receiver->text.getAddress()});
    // During the first message this drops the object that owns the next receiver and removes the
    // connection being served. The delivery has to go on to the last receiver, and the second
    // message then reaches that one alone.
    first.onText = [&] {
        object = nullptr;
        dispatcher.disconnect(sender.out.getAddress(), first.text.getAddress());
    };

    sender.out.send({"1"});
    sender.out.send({"2"});
    EXPECT_THAT(first.heard, ElementsAre("1"));
    EXPECT_THAT(last.heard, ElementsAre("1", "2"));
}

TEST(MessageText, AStringIsAllThatFollowsItsType) {
    // One space separates the type from the text; the second space and the one at the end belong
    // to the value.
    EXPECT_EQ(parseMessage("string  Regular polygon;1 "), KorvexMessage(MessageString{" Regular polygon;1 "}));
    EXPECT_EQ(parseMessage("string"), KorvexMessage(MessageString{}));
    EXPECT_FALSE(parseMessage("text a"));
}
