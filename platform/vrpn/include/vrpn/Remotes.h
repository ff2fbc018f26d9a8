#pragma once

#include <vrpn/Connection.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vrpn {

/// The values of all reports are as the server sent them, and need not be finite.
struct TrackerReport {
    int sensor;
    std::array<double, 3> position;   ///< In metres.
    std::array<double, 4> quaternion; ///< x, y, z, w.
};

struct AnalogReport {
    std::vector<double> channels;
};

struct ButtonReport {
    int button;
    int state; ///< 0 for a release.
};

/// Listens to one device of a server. A name that the server does not have is no error: no reports come.
class Remote {
public:
    /// `address` is `device@server`, or the device's name alone when the connection is given.
    /// Throws as `vrpn_get_connection_by_name` does.
    explicit Remote(const std::string& address, std::shared_ptr<vrpn_Connection> connection = nullptr);
    virtual ~Remote();
    Remote(const Remote&) = delete;
    Remote& operator=(const Remote&) = delete;

    /// Runs the connection, and so serves every remote on it.
    void mainloop() { connection->mainloop(); }

private:
    friend class ::vrpn_Connection;
    virtual void receive(const Message& message) const = 0;

    std::string device;
    std::shared_ptr<vrpn_Connection> connection;
};

template <class Report>
class RemoteOf final : public Remote {
public:
    using Handler = void (*)(void* userData, const Report& report);
    using Remote::Remote;

    /// Names the one function that gets this remote's reports, from within a `mainloop`.
    void register_change_handler(void* data, Handler function) {
        userData = data;
        handler = function;
    }

private:
    void receive(const Message& message) const override;

    void* userData = nullptr;
    Handler handler = nullptr;
};

extern template class RemoteOf<TrackerReport>;
extern template class RemoteOf<AnalogReport>;
extern template class RemoteOf<ButtonReport>;

} // namespace vrpn

/// The poses of all the sensors of a tracker.
using vrpn_Tracker_Remote = vrpn::RemoteOf<vrpn::TrackerReport>;
using vrpn_Analog_Remote = vrpn::RemoteOf<vrpn::AnalogReport>;
/// Changes only: of a button that is down when the link is made, just the release is heard.
using vrpn_Button_Remote = vrpn::RemoteOf<vrpn::ButtonReport>;
