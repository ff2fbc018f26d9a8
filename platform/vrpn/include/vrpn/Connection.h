#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vrpn {
class Link;
class Remote;
struct Message;
} // namespace vrpn

/// The TCP link to one VRPN server, which carries all the devices of that server. It is made by `mainloop`, and made
/// again whenever it breaks or the server sends nonsense; each new kind of trouble is one line on the standard error
/// stream. For one thread only.
class vrpn_Connection : public std::enable_shared_from_this<vrpn_Connection> {
public:
    ~vrpn_Connection();

    /// Hands the reports that have arrived to the remotes, and never waits. A handler may create and destroy remotes,
    /// its own too, and let go of the connection; a `mainloop` called from a handler does nothing.
    void mainloop();

private:
    friend class vrpn::Remote;
    friend std::shared_ptr<vrpn_Connection> vrpn_get_connection_by_name(const std::string& address);

    explicit vrpn_Connection(std::unique_ptr<vrpn::Link> link);
    void attach(vrpn::Remote& remote);
    void detach(vrpn::Remote& remote);
    void deliver(const vrpn::Message& message);

    std::unique_ptr<vrpn::Link> link;
    std::vector<vrpn::Remote*> remotes; ///< A remote that has gone is null here until the next `mainloop`.
    bool delivering = false;
};

/// The connection to the server at `host`, `host:port` or `tcp://host:port`, with or without `device@` in front; the
/// port is 3883 unless given. All who name the same server share one connection, which closes with its last owner:
/// a server stalls for all its clients when one of them stays and does not read.
/// Throws std::invalid_argument for an address of another form.
std::shared_ptr<vrpn_Connection> vrpn_get_connection_by_name(const std::string& address);
