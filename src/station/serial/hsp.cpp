/*
 * Shares one serial port by toggling its DTR line and keeps two time stamps in the TNC link that
 * decide the next switch. The polling routine asks the line itself which device is connected,
 * compares the matching stamp with its time limit and switches over when that has passed.
 */
#include "station/serial/hsp.hpp"

#include <cmath>

#include "station/core/zorv.hpp"
#include "station/serial/run_guarded.hpp"
#include "station/serial/tnc_link.hpp"
#include "station/tables/screen_frame.hpp"

namespace zorv {

namespace {

constexpr int kPicoTnc = 9;
constexpr char kCtrlE = '\x05';

// With no usable port, or after a failed read, the result stays DTR and RTS, which `hsp_on_gps`
// takes as the TNC being connected.
int modem_control(Zorv& z) {
  int bits = platform::kDtr | platform::kRts;
  if (tnc_usable(z)) run_guarded(z, [&] { bits = z.tnc.port->modem_control(); });
  return bits;
}

void set_modem_control(Zorv& z, int bits) {
  if (tnc_usable(z)) run_guarded(z, [&] { z.tnc.port->set_modem_control(bits); });
}

}  // namespace

bool hsp_on_gps(Zorv& z) {
  return (modem_control(z) & platform::kDtr) == 0;
}

void hsp_switch(Zorv& z, bool to_gps) {
  TncLink& t = z.tnc;
  float now = z.platform.clock().timer();
  if (to_gps) {
    set_modem_control(z, modem_control(z) & ~platform::kDtr);
    t.HspSwitchTime = now;
    top_activity_message(z, " Toggling for NMEA...", 10);
    if (z.settings.TncType == kPicoTnc) tnc_write(z, std::string(1, kCtrlE));
  } else {
    set_modem_control(z, modem_control(z) | platform::kDtr | platform::kRts);
    top_activity_message(z, " HSP returned to TNC...", 12);
    t.HspReturnTime = now;
  }
}

void hsp_poll(Zorv& z) {
  const Settings& s = z.settings;
  if (s.HspMode == kOff || s.GpsOff != kOff || !tnc_usable(z)) return;
  TncLink& t = z.tnc;
  float now = z.platform.clock().timer();
  // Only a port on the TNC is switched over, so the time of the switch stands until the
  // GPS has answered or timed out.
  bool on_gps = hsp_on_gps(z);
  // The timer is a time of day; the absolute difference makes a stamp from before midnight count
  // as expired instead of holding up the switch.
  if (!on_gps && std::fabs(now - t.HspReturnTime) > s.DevicePeriod) {
    hsp_switch(z, true);
  } else if (on_gps && std::fabs(now - t.HspSwitchTime) > kHspTimeOut) {
    hsp_switch(z, false);
    // Shown last so that it replaces the notice `hsp_switch` has just written.
    top_activity_message(z, " HSP PORT TIME OUT...", 14);
  }
}

}  // namespace zorv
