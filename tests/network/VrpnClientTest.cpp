/*
 * Tests the VRPN client on its own against a scripted server: sharing and sorting, late servers,
 * lost connections, nonsense bytes and malformed addresses. A listener holds a remote and stores
 * the x of its poses, so a list of numbers tells which messages got through. The client works
 * while its step is called, which is why the server's accept and greet take that step.
 */
#include "ScriptedServer.h"

#include <vrpn/Remotes.h>

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

using namespace test;
using testing::ElementsAre;

namespace {

/// Notes the x of every pose of one tracker.
struct Listener {
    explicit Listener(const std::string& address) : remote(address) {
        // The handler keeps a bare pointer to this listener, so the listener must stay where it
        // was built.
        remote.register_change_handler(this, [](void* self, const vrpn::TrackerReport& report) {
            static_cast<Listener*>(self)->heard.push_back(report.position[0]);
        });
    }
    // The count covers everything heard since the listener was made, not just the new reports.
    void awaitReports(std::size_t count) {
        runUntil(step, [&] { return heard.size() >= count; });
    }

    vrpn_Tracker_Remote remote;
    std::vector<double> heard;
    const std::function<void()> step = [this] { remote.mainloop(); };
};

TEST(VrpnClient, SharesOneConnectionAndSortsReportsByName) {
    ScriptedServer server;
    Listener head("head@" + server.address());
    // The prefix does not make it another address: the server accepts once, and turning the head's
    // main loop delivers the hand's pose too.
    Listener hand("hand@tcp://" + server.address());
    EXPECT_EQ(server.accept(head.step), VrpnScript::cookie());

    server.send(VrpnScript::cookie("07.11"));
    // Names are matched by case, so "Head" reaches neither listener.
    server.send(server.script.pose("Head", {1, 0, 0}));
    server.send(server.script.pose("hand", {2, 0, 0}));
    server.send(server.script.message("head", "vrpn_Tracker Velocity", std::string(72, '\1')));
    // An unknown sender and an unknown system message are passed over without losing the
    // connection.
    server.send(VrpnScript::frame(77, 0, "undescribed sender") + VrpnScript::frame(0, -3, "other system message"));
    // This pose is sent last, so once the head has heard it, the hand's pose has been handled as
    // well.
    server.send(server.script.pose("head", {3, 0, 0}));
    head.awaitReports(1);
    EXPECT_THAT(head.heard, ElementsAre(3));
    EXPECT_THAT(hand.heard, ElementsAre(2));
}

TEST(VrpnClient, FindsAServerThatStartsLaterAndLeavesWithItsLastRemote) {
    // The temporary server is gone at the end of this statement and leaves a port number with
    // nobody behind it.
    const std::uint16_t port = ScriptedServer().port();
    // The capitals send this name through the lookup that runs in the background.
    std::optional<Listener> head("head@LocalHost:" + std::to_string(port));
    // The client turns without a server until the condition has been checked twenty times.
    int steps = 0;
    runUntil(head->step, [&] { return ++steps == 20; });

    ScriptedServer server(port);
    server.greet(head->step);
    server.send(server.script.pose("head", {1, 0, 0}));
    head->awaitReports(1);
    head.reset();
    // The step is empty because no remote is left to turn. Destroying the last one must end the
    // connection by itself.
    runUntil([] {}, [&] { return server.hasClientLeft(); });
}

TEST(VrpnClient, ForgetsIdsAndHalfAMessageWhenTheServerDies) {
    ScriptedServer server;
    Listener head("head@" + server.address());
    server.greet(head.step);
    server.send(server.script.pose("head", {1, 0, 0}));
    // Built before the hang-up, so these bytes carry the ids of the first connection.
    const std::string withOldIds = server.script.pose("head", {2, 0, 0});
    server.send(withOldIds.substr(0, withOldIds.size() / 2));
    server.hangUp();

    server.greet(head.step);
    // If the client still knew the old ids, it would hear 2. If it had kept the half message,
    // these bytes would be read as its continuation and the stream would lose step.
    server.send(withOldIds);
    server.send(server.script.pose("other", {3, 0, 0}));
    server.send(server.script.pose("head", {4, 0, 0}));
    head.awaitReports(2);
    EXPECT_THAT(head.heard, ElementsAre(1, 4));
}

TEST(VrpnClient, DropsTheConnectionOnNonsenseAndTriesAgain) {
    const std::string cookie = VrpnScript::cookie();
    const auto report = [&](const std::string& type, const std::string& payload) {
        return cookie + VrpnScript().message("head", type, payload);
    };
    // In most of these cases a number promises more than follows: a name of 50 bytes has 5, three
    // channels have two values, and two button states have one. A pose of 56 bytes has room for
    // its seven doubles but not for the sensor number before them.
    const std::pair<const char*, std::string> cases[] = {
        {"another protocol", "HTTP/1.1 400 Bad Request\r\n\r\n"},
        {"another major version", VrpnScript::cookie("08.00")},
        {"length too small", cookie + VrpnScript::header(23, 0, 0)},
        {"length too great", cookie + VrpnScript::header(64001, 0, 0)},
        {"length all ones", cookie + VrpnScript::header(-1, 0, 0)},
        {"id too great", cookie + VrpnScript::frame(2000, -1, wireInt(1) + '\0')},
        {"id negative", cookie + VrpnScript::frame(-7, -2, wireInt(1) + '\0')},
        {"name beyond the payload", cookie + VrpnScript::frame(0, -1, wireInt(50) + "short")},
        {"short pose", report("vrpn_Tracker Pos_Quat", std::string(56, '\0'))},
        {"channels beyond the payload", report("vrpn_Analog Channel", wireDoubles({3, 1, 2}))},
        {"huge channel count", report("vrpn_Analog Channel", wireDoubles({1e18}))},
        {"channel count not a number", report("vrpn_Analog Channel", wireDoubles({NAN}))},
        {"short button change", report("vrpn_Button Change", wireInt(1))},
        {"states beyond the payload", report("vrpn_Button States", wireInt(2) + wireInt(0))},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ScriptedServer server;
        Listener head("head@" + server.address());
        // These two are never read. They make the client decode the analog and button reports of
        // the cases above.
        const vrpn_Analog_Remote axes("head@" + server.address());
        const vrpn_Button_Remote buttons("head@" + server.address());
        server.accept(head.step);
        server.send(bytes);

        // Greeting needs a second connection, so it succeeds only if the client has dropped the
        // first. The pose that follows shows that the new one works.
        server.greet(head.step);
        server.send(server.script.pose("head", {1, 0, 0}));
        head.awaitReports(1);
        EXPECT_THAT(head.heard, ElementsAre(1));
    }
}

TEST(VrpnClient, RefusesAMalformedAddress) {
    // A port must be a whole number from 1 to 65535 with nothing after it, and neither the host
    // nor the port may be left out.
    for (const char* address : {"", "head@", "localhost:", "localhost:0", "localhost:70000", "localhost:38x"})
        EXPECT_THROW(vrpn_get_connection_by_name(address), std::invalid_argument) << address;
}

} // namespace
