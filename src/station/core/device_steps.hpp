// The main loop's device steps: the GPS or the single-port switch, the weather station or DF
// unit, and the street-atlas output; and when each of them is next due.
#pragma once

namespace zorv {

struct Zorv;

// The earliest time a pass has work, in seconds from now.
struct NextDue {
  // The PC timer is a single-precision number (steps of 8 ms late in the day): a pass woken
  // this much after its due time finds a strict "more than" test true.
  static constexpr double kSlack = 0.01;
  static constexpr double kIdle = 60;
  double seconds = kIdle;
  void at(double s) {
    s = (s < 0 ? 0 : s) + kSlack;
    if (s < seconds) seconds = s;
  }
};

// The GPS step when the GPS is read from the second port (the tick runs once after a read),
// otherwise the single-port switch.
void gps_or_port_switch_step(Zorv& z);
// The weather station or DF unit on the second port, or the DFSP unit on the TNC port.
void weather_df_step(Zorv& z);
// The street-atlas positions file every `DevicePeriod` seconds.
void street_atlas_step(Zorv& z);

// When the device periods end. A device that waits for its data (the GPS, an Ultimeter, a DF
// unit) wakes the loop by the port's input once its period is over.
void device_due(Zorv& z, float now, NextDue& due);

}  // namespace zorv
