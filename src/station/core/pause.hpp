// The plain wait: a number of seconds by the PC timer, restarting its count if the timer
// passes midnight. Keys typed meanwhile stay queued for whatever reads them next.
#pragma once

namespace zorv {

struct Zorv;

void pause(Zorv& z, double seconds);

}  // namespace zorv
