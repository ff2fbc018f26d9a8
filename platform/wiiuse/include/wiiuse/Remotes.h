#pragma once

#include <wiiuse/Record.h>

// Wii remotes that are paired with this machine, through the kernel's driver. For one thread only. Every record given
// to these functions comes from `wiiuse_init`; where it stands for no connected remote, they do nothing.

/// An array of `count` records, to be freed by `wiiuse_cleanup`.
wiimote_t** wiiuse_init(int count);
/// Stops the motors, lets the remotes go and frees the array.
void wiiuse_cleanup(wiimote_t** remotes, int count);

/// Gives the first records a remote each, and says how many got one. While there is none at all, waits up to `seconds`
/// for one to be switched on.
int wiiuse_find(wiimote_t** remotes, int count, int seconds);
/// Opens the remotes that were found, with their accelerometers and cameras, and says how many could be opened.
int wiiuse_connect(wiimote_t** remotes, int count);

/// Sets the event of each of the first `count` records, and says how many have one. Never waits for input. Motion is
/// merged into its latest state, but every press and release shows in some poll, and a remote that is lost releases
/// its buttons first.
int wiiuse_poll(wiimote_t** remotes, int count);

/// Lights the LEDs given as bits of `wiiuse::Led`, and no others.
void wiiuse_set_leds(wiimote_t* remote, unsigned leds);
void wiiuse_rumble(wiimote_t* remote, bool on);
void wiiuse_toggle_rumble(wiimote_t* remote);
