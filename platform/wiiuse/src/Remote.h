#pragma once

#include <wiiuse/Record.h>

#include <xwiimote.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace wiiuse {

/// A string that libxwiimote has handed over.
using OwnedText = std::unique_ptr<char, decltype([](char* text) { std::free(text); })>;

/// A record together with the kernel's device behind it.
class Remote : public wiimote_t {
public:
    explicit Remote(int number) { id = number; }
    ~Remote() { setRumble(false); }

    void assign(std::string systemPath) { path = std::move(systemPath); }
    bool connect();
    /// Sets `event`, and says whether there is one.
    bool poll();
    void setLeds(unsigned wanted);
    void setRumble(bool on);

private:
    bool openInterfaces();
    bool readInput();
    std::optional<xwii_event> nextEvent();
    void examine();
    void lose();

    std::string path;
    std::unique_ptr<xwii_iface, void (*)(xwii_iface*)> device{nullptr, xwii_iface_unref};
    std::optional<xwii_event> postponed;
    std::deque<Event> notices; ///< Events other than input, which wait for a poll of their own.
};

} // namespace wiiuse
