// The tick: the station's clockwork. The main loop runs it when more than 4.5 seconds lie
// between the clock and `NextTick`, which the tick sets to its own time plus a random
// fraction of a second, so ticks come every 4.5 to 5.5 seconds (and once at once after
// midnight, when the clock starts again from 0).
#pragma once

namespace zorv {

struct Zorv;

inline constexpr float kTickSeconds = 4.5f;

bool tick_due(const Zorv& z, float now);

// The sixteen steps: the next tick time and the time stamp, net-minimized expiry, the quiet
// TNC, the shared data file, NETCON, the hour step, the proximity alarm, the screen saver,
// midnight and the transmissions, the timer row, the range circle, the retry factor, the beacon
// log, the channel load, the fade timer and the SPACE checks.
void tick(Zorv& z);

// The hour step, when the hour of the time stamp differs from that of the newest hour slot:
// a new slot (23 are kept), a DF beam heading ends after three hours, and the time-tick line
// "TIME * TICK:" + date + " " + time goes among the message pairs.
void hour_change(Zorv& z);
// The hour of the time stamp.
int stamp_hour(const Zorv& z);

}  // namespace zorv
