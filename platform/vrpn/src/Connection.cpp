/*
 * Shares one connection among all who name the same server, and hands each message to the remotes
 * whose device sent it. A `mainloop` lets the link read, and the link calls `deliver` for each
 * message. Handlers may change the list of remotes meanwhile, so entries are nulled during
 * delivery and removed at the start of the next `mainloop`.
 */
#include <vrpn/Connection.h>

#include "Link.h"

#include <algorithm>
#include <map>

vrpn_Connection::vrpn_Connection(std::unique_ptr<vrpn::Link> link) : link(std::move(link)) {}

vrpn_Connection::~vrpn_Connection() = default;

void vrpn_Connection::mainloop() {
    if (delivering)
        return;
    /// Keeps the connection alive, and closed to a second `mainloop`, however the handlers end.
    struct Delivery {
        // Released after the destructor's body, so the flag is cleared while the connection still
        // exists, even if a handler let go of the last other owner.
        std::shared_ptr<vrpn_Connection> connection;
        ~Delivery() { connection->delivering = false; }
    } const delivery{shared_from_this()};
    delivering = true;

    std::erase(remotes, nullptr);
    link->receive([this](const vrpn::Message& message) { deliver(message); });
}

void vrpn_Connection::deliver(const vrpn::Message& message) {
    // By index, since handlers add remotes; those begin with the next message.
    for (std::size_t i = 0, count = remotes.size(); i < count; ++i)
        if (remotes[i] && remotes[i]->device == message.sender)
            remotes[i]->receive(message);
}

void vrpn_Connection::attach(vrpn::Remote& remote) {
    remotes.push_back(&remote);
}

// Nulled rather than erased, because `deliver` may be walking the list by index. The remote must
// have been attached.
void vrpn_Connection::detach(vrpn::Remote& remote) {
    *std::ranges::find(remotes, &remote) = nullptr;
}

std::shared_ptr<vrpn_Connection> vrpn_get_connection_by_name(const std::string& address) {
    static std::map<std::string, std::weak_ptr<vrpn_Connection>> connections;
    const auto server = vrpn::ServerAddress::parse(address);
    std::weak_ptr<vrpn_Connection>& known = connections[server.text()];
    std::shared_ptr<vrpn_Connection> connection = known.lock();
    if (!connection) {
        // Not make_shared, which could not reach the private constructor.
        connection.reset(new vrpn_Connection(std::make_unique<vrpn::Link>(server)));
        known = connection;
    }
    return connection;
}
