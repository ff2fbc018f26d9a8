#pragma once

#include "ScriptedServer.h"
#include "TestHost.h"

namespace test {

/// A host, and the VRPN server that its devices talk to.
struct ServedHost {
    explicit ServedHost(std::uint16_t port = ScriptedServer::anyPort) : server(port) {}

    /// Loads a scene of one device, "De|0".
    korvex::Device& addDevice(const std::string& type, const std::string& parameters) {
        host.loadSceneText("<Scene><Device Type='" + type + "'><Parameters>" + parameters +
                           "</Parameters></Device></Scene>");
        return *host.world.getDeviceManagerPtr()->getDevicePtrByType(type);
    }
    korvex::Device& addTracker(const std::string& parameters) {
        return addDevice("OptiTrack", "<ServerAddress>" + server.address() + "</ServerAddress>" + parameters);
    }

    /// Serves a whole connection's bytes, with a frame after each piece.
    void serveInPieces(std::string_view bytes, std::size_t pieceSize) {
        server.accept(frame);
        for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
            server.send(bytes.substr(at, pieceSize));
            frame();
        }
        server.hangUp();
    }

    template <class List>
    void awaitCount(const List& list, std::size_t count) {
        runUntil(frame, [&] { return list.size() >= count; });
    }

    ScriptedServer server;
    TestHost host;
    const std::function<void()> frame = [this] { host.frames(); };
};

} // namespace test
