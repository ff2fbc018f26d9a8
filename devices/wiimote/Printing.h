#pragma once

#include <wiiuse/Record.h>

#include <cstdint>
#include <span>

// What of a Wii remote reaches no pin, and is shown on the standard output instead.
namespace korvexDP_base {

struct ButtonName {
    unsigned bit;
    const char* name;
};

void handle_ctrl_status(const wiimote_t& remote);
void handle_disconnect(const wiimote_t& remote);
void printInfrared(const wiiuse::Infrared& infrared);
void printExpansionControls(const wiimote_t& remote);

/// For looking at bytes from a remote's memory: all of them, or their number and the first four.
void handle_read(const wiimote_t& remote, std::span<const std::uint8_t> data);
void test(std::span<const std::uint8_t> data);

} // namespace korvexDP_base
