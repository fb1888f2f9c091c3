// The TNC-paced pause: short pauses are stretched for a slow TNC so that it is not overrun.
#pragma once

#include <string_view>

namespace zorv {

struct Zorv;

// How much a pause below 0.1 second is stretched for the TNC baud text, compared as text:
// 2 for "4800", 4 for "2400", 8 for a text that sorts at or before "1200" ("1200", "0300"),
// otherwise 1 ("9600", and "300", which sorts after "1200").
int pause_factor(std::string_view baud);

// Pauses the seconds (stretched by the factor when below 0.1) by the PC timer, starting the
// count again when the timer passes midnight. Keys typed meanwhile stay queued.
void tnc_pause(Zorv& z, double seconds);

}  // namespace zorv
