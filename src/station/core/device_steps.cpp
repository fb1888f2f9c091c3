#include "station/core/device_steps.hpp"

#include <cmath>

#include "station/core/main_loop_handoffs.hpp"
#include "station/core/pause.hpp"
#include "station/core/tick.hpp"
#include "station/core/zorv.hpp"
#include "station/serial/hsp.hpp"
#include "station/serial/run_guarded.hpp"
#include "station/serial/tnc_link.hpp"
#include "station/tables/station_table.hpp"
#include "station/tables/station_tables_handoffs.hpp"

namespace zorv {

namespace {

constexpr std::size_t kFloodAbove = 160;  // a device this far ahead loses a line per pass
constexpr std::size_t kWeatherMinimum = 14;
constexpr std::size_t kDfMinimum = 1;
constexpr float kDavisBelow = -3;  // WxStation values of the Davis stations, polled by blocks
constexpr float kDfspUnit = 55;    // DfPortUnit of the DFSP unit on the TNC port
constexpr double kDfspSettle = 4;  // seconds between its DSR drop and its reading
constexpr double kDsrPoll = 0.5;   // a modem line wakes no wait: looked at this often
constexpr int kSecondPort = 2, kTncPort = 1;

bool on(Flag f) {
  return f != kOff;
}

bool gps_on_second_port(const Settings& s) {
  return on(s.GpsPresent) && !on(s.GpsOff) && !on(s.SpmMode) && !on(s.HspMode);
}

// Seconds until |now - since| first exceeds the period; 0 when it does already.
double period_left(float now, float since, float period) {
  float d = now - since;
  return std::fabs(d) > period ? 0 : period - d;
}

void due_after(NextDue& due, double left) {
  if (left > 0) due.at(left);
}

// The own station's entry takes the record read from a device.
void store_own(Zorv& z, const text::Rec80& work) {
  select_own_station(z);
  station_update(z, work);
}

// The DFSP unit drops DSR on the TNC port when it has a bearing.
bool dfsp_signalled(Zorv& z) {
  if (!tnc_usable(z)) return false;
  bool dsr = true;
  run_guarded(z, [&] { dsr = z.tnc.port->dsr(); });
  return !dsr;
}

}  // namespace

void gps_or_port_switch_step(Zorv& z) {
  const Settings& s = z.settings;
  if (gps_on_second_port(s)) {
    if (gps_step(z)) tick(z);
  } else if (on(s.HspMode) && !on(s.GpsOff)) {
    hsp_poll(z);
  }
}

void weather_df_step(Zorv& z) {
  const Settings& s = z.settings;
  const bool weather = s.WxStation != 0, df = s.DfUnit != 0;
  if (!weather && !df && s.DfPortUnit != kDfspUnit) return;
  text::Rec80 work = z.tables.Stations[0];
  const float now = z.platform.clock().timer();
  const float since = std::fabs(now - z.loop.wx_read_time);
  if (weather || df) {
    platform::SerialPort* port = z.tnc.aux.get();
    if (!port) return;
    std::size_t waiting = port->loc();
    if (waiting > kFloodAbove) {
      port->drop_line();
      return;
    }
    const std::size_t minimum = weather ? kWeatherMinimum : kDfMinimum;
    const bool davis = s.WxStation < kDavisBelow;
    if (since <= s.DevicePeriod || on(s.GpsOff) || (waiting <= minimum && !davis)) return;
    z.loop.wx_read_time = now;
    if (weather) {
      read_weather_station(z, work);
    } else {
      read_df_unit(z, work, since, kSecondPort);
    }
    store_own(z, work);
    if (weather) show_own_weather(z);
  } else if (dfsp_signalled(z)) {
    pause(z, kDfspSettle);
    read_df_unit(z, work, since, kTncPort);
    store_own(z, work);
  }
}

void street_atlas_step(Zorv& z) {
  const Settings& s = z.settings;
  if (!on(s.StreetsOutput)) return;
  const float now = z.platform.clock().timer();
  if (std::fabs(now - z.tnc.DeviceReadTime) <= s.DevicePeriod) return;
  write_streets_file(z);
  z.tnc.DeviceReadTime = now;
}

void device_due(Zorv& z, float now, NextDue& due) {
  const Settings& s = z.settings;
  if (gps_on_second_port(s) || on(s.StreetsOutput)) {
    due_after(due, period_left(now, z.tnc.DeviceReadTime, s.DevicePeriod));
  }
  if (!gps_on_second_port(s) && on(s.HspMode) && !on(s.GpsOff) && tnc_usable(z)) {
    const TncLink& t = z.tnc;
    due_after(due, hsp_on_gps(z) ? period_left(now, t.HspSwitchTime, kHspTimeOut)
                                 : period_left(now, t.HspReturnTime, s.DevicePeriod));
  }
  if (s.WxStation != 0 || s.DfUnit != 0) {
    due_after(due, period_left(now, z.loop.wx_read_time, s.DevicePeriod));
  } else if (s.DfPortUnit == kDfspUnit) {
    due.at(kDsrPoll);
  }
}

}  // namespace zorv
