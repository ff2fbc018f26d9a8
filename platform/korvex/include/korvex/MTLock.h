#pragma once

#include <mutex>

namespace korvex {

/// The host's lock; hold it with a std::scoped_lock. The thread that holds it may take it again.
using MTLock = std::recursive_mutex;

} // namespace korvex
