#include <vrpn/Remotes.h>

#include "Decoder.h"

namespace vrpn {

Remote::Remote(const std::string& address, std::shared_ptr<vrpn_Connection> given)
    : device(given ? address : address.substr(0, address.find('@'))),
      connection(given ? std::move(given) : vrpn_get_connection_by_name(address)) {
    connection->attach(*this);
}

Remote::~Remote() {
    connection->detach(*this);
}

template <class Report>
void RemoteOf<Report>::receive(const Message& message) const {
    // The handler may destroy this remote, so nothing can follow the call.
    if (Report report{}; decode(message, report) && handler)
        handler(userData, report);
}

template class RemoteOf<TrackerReport>;
template class RemoteOf<AnalogReport>;
template class RemoteOf<ButtonReport>;

} // namespace vrpn
