#pragma once

#include <wiiuse/Record.h>

struct xwii_event;

namespace wiiuse {

/// Enters a key, motion or camera event in the record. False for an event that tells it nothing.
bool decode(const xwii_event& event, wiimote_t& record);

/// The bit of the remote's own button that the event presses or releases, else 0.
unsigned buttonOf(const xwii_event& event);

} // namespace wiiuse
