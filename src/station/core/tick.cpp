// The tick: everything the station does by the clock, about every five seconds.
#include "station/core/tick.hpp"

#include <cmath>

#include "common/maps/projection.hpp"
#include "station/core/error_recovery.hpp"
#include "station/core/main_loop_handoffs.hpp"
#include "station/core/sound_cue.hpp"
#include "station/core/timer_elapsed.hpp"
#include "station/core/zorv.hpp"
#include "station/decode/intake_handoffs.hpp"
#include "station/serial/tnc_path.hpp"
#include "station/tables/position_text.hpp"
#include "station/tables/station_table.hpp"
#include "station/tables/station_tables_handoffs.hpp"
#include "station/tables/status_lines.hpp"

namespace zorv {

namespace {

constexpr float kNetMinimizedSeconds = 400;
constexpr float kQuietTncSeconds = 9;
constexpr float kScreenSaverSeconds = 300;
constexpr float kChannelLoadSeconds = 15;
constexpr float kFadeSeconds = 9999;
constexpr float kMaxCirclePixels = 30000;
constexpr int kCircleColour = 12;

bool on(Flag f) {
  return f != kOff;
}

bool own_object(const text::Rec80& r) {
  return r.at(18) == '+' || r.at(18) == '_';
}

// `NextTick` holds this tick's time plus a random fraction, not the due time itself; `tick_due`
// waits until the timer is more than `kTickSeconds` away from it. The fraction keeps the ticks
// from falling at a fixed spacing.
void start_tick(Zorv& z, float now) {
  z.loop.NextTick = now + random_fraction(z);
  time_stamp_refresh(z);
  z.loop.random.seed(static_cast<unsigned>(z.platform.clock().now() * 1000));
}

// Transmissions switched off by a net command come back on by themselves. The wait counts
// across midnight, so the net always gets its full silence.
void net_minimized_expiry(Zorv& z, float now) {
  auto& since = z.loop.NetMinimizedTime;
  // The silence lasts 400 seconds plus one for each step of `CurStation`: with 30 it ends after
  // 430. An empty `NetMinimizedTime` means no silence is running.
  if (!since || timer_elapsed(now, *since) <= kNetMinimizedSeconds + z.tables.CurStation) return;
  since.reset();
  z.settings.XmtEnabled = kOn;
}

void quiet_tnc(Zorv& z, float now) {
  // Once the TNC has been quiet this long, the steps below run again at every tick until a new
  // line arrives.
  if (timer_elapsed(now, z.intake.last_line_time) <= kQuietTncSeconds) return;
  clear_gps_sentence_flag(z);
  if (on(z.settings.DxMode)) sort_dx_spots(z);
}

void shared_data_file(Zorv& z, float now) {
  const Settings& s = z.settings;
  // The absolute difference makes the timer's fall at midnight count as time passed: from 86390 to
  // 5 is 86385 seconds, so the file falls due early rather than a day late.
  if (s.BackupPath.empty() || std::fabs(now - z.loop.shared_file_time) <= s.BackupPeriod) return;
  // Stamped for every role and before the write, so a write that fails waits a full period before
  // it is tried again.
  z.loop.shared_file_time = now;
  if (s.NetRole == 1) write_shared_data_file(z);
}

// The next station marked "*" after the one sent last (wrapping past the last station).
int next_netcon_station(const StationTables& t, int last) {
  int from = last + 1 > t.PositCount ? 1 : last + 1;
  for (int k = 0; k < t.PositCount; ++k) {
    int i = (from - 1 + k) % t.PositCount + 1;
    if (t.Stations[i].at(18) == '*') return i;
  }
  return 0;
}

void netcon(Zorv& z, float now) {
  MainLoopState& l = z.loop;
  // An index of 0 means the cycle is off.
  if (l.NetconIndex == 0 || timer_elapsed(now, l.netcon_time) <= l.NetconPeriod) return;
  int i = next_netcon_station(z.tables, l.NetconIndex);
  if (i > 0) {
    l.NetconIndex = i;
    // The transmitter works on this copy of the schedule, so both values must be written back or
    // its changes are lost.
    ObjectSchedule sched{z.transmit.NextObjects, z.transmit.objects_pending};
    object_transmitter(z, i, sched, true);
    z.transmit.NextObjects = sched.NextObjects;
    z.transmit.objects_pending = sched.countdown_active;
  }
  // Stamped even when no station was found, so the next search waits a full period.
  l.netcon_time = now;
}

// Sounds the proximity alarm; the first time for a station it is hooked and shown.
void proximity_alarm(Zorv& z) {
  auto& t = z.tables;
  MainLoopState& l = z.loop;
  if (t.AlarmStation < 0 || t.AlarmStation > t.PositCount) {
    // Forgetting the station here means that the same one is hooked and shown afresh if its alarm
    // returns.
    l.alarm_shown = -1;
    return;
  }
  // Sounds at every tick while the alarm stands; the hooking below happens once per station.
  sound_cue(z, 14);
  if (l.alarm_shown == t.AlarmStation) return;
  l.alarm_shown = t.AlarmStation;
  t.Hooked = t.AlarmStation;
  hook_station(z, t.AlarmStation);
  // Depends on `LastKey`, which `midnight_and_transmissions` clears, so this step has to run
  // before that one.
  if (l.LastKey != "G") recentre_map_on_cursor(z);
}

void screen_saver(Zorv& z, float now) {
  if (!on(z.settings.ScreenSaver) || std::fabs(now - z.loop.LastKeyTime) <= kScreenSaverSeconds) {
    return;
  }
  platform::Screen& s = z.platform.screen;
  s.cls();
  s.print("ScrnSaved...");
  z.loop.screen_saved = true;
}

// After midnight every schedule starts again from its interval.
void restart_schedules(Zorv& z) {
  // The timer starts again from 0 at midnight, so a time left at 86000 would hold a transmission
  // back almost a whole day. With an interval of 600 the next one falls due ten minutes past
  // midnight.
  TransmitSchedule& tx = z.transmit;
  tx.NextStatusBeacon = tx.StatusBeaconInterval;
  tx.NextPosit = tx.PositInterval;
  restart_message_schedule(z);
  auto& t = z.tables;
  for (int i = 1; i <= t.PositCount; ++i) {
    if (own_object(t.Stations[i])) t.NextTx[i] = t.TxPeriod[i];
  }
}

void midnight_and_transmissions(Zorv& z, float now) {
  MainLoopState& l = z.loop;
  // A timer below its value at the last check means midnight has passed. The test must come before
  // the new time is stored, and before the transmissions that use the restarted schedules.
  if (now < l.midnight_check_time) restart_schedules(z);
  l.midnight_check_time = now;
  // Key X lets one round through while transmitting is off; clearing `LastKey` below stops it from
  // repeating at the next tick.
  if (on(z.settings.XmtEnabled) || l.LastKey == "X") {
    send_status_beacon(z);
    send_position_report(z);
    object_cycle(z);
    message_cycle(z);
  }
  l.LastKey.clear();
  const Settings& s = z.settings;
  if (on(s.AutoRedraw) && z.frame.CurrentPage == "MAP" &&
      std::fabs(now - l.map_load_time) > s.RedrawPeriod) {
    choose_and_load_maps(z);
  }
}

// The timer row; the digipeat check and the queued queries go with it.
void timer_row(Zorv& z) {
  // Dozing holds back the digipeat check and the queued queries too, not just the drawing.
  if (z.frame.doze) return;
  draw_timer_row(z);
  digipeat_check(z);
  send_pending_queries(z);
}

// The proximity radar's circle round the own position on the map.
void range_circle(Zorv& z) {
  const float range = z.loop.AlarmRange;
  if (range <= 0 || z.frame.doze || z.frame.CurrentPage != "MAP") return;
  const Settings& s = z.settings;
  platform::Screen& screen = z.platform.screen;
  maps::Projection p(s.ViewLat, s.ViewLon, s.ViewRange, maps::ScreenGeometry::of(screen));
  float radius = range * p.pixels_per_degree() * 1.37f;
  // Written as a negated test so that an undefined radius is refused along with one that is too
  // large.
  if (!(radius < kMaxCirclePixels)) return;
  RecordPosition own = decode_position(z.tables.Stations[0]);
  maps::ScreenPoint at = p.to_screen(own.lat, own.lon);
  screen.circle(static_cast<int>(at.x), static_cast<int>(at.y), radius, kCircleColour);
}

void beacon_log(Zorv& z) {
  if (!z.tables.LogDue) return;
  // Cleared before the write, so a failing write is not repeated at every tick.
  z.tables.LogDue = false;
  write_log(z);
}

void channel_load(Zorv& z, float now) {
  if (std::fabs(now - z.frame.channel_time) > kChannelLoadSeconds) measure_channel_load(z);
}

void fade_gray(Zorv& z, float now) {
  if (std::fabs(now - z.loop.fade_time) > kFadeSeconds) z.settings.FadeGray = kOn;
}

}  // namespace

// After midnight the timer may read 3 while `NextTick` is still 86398; the absolute difference is
// then huge and the tick runs at once instead of waiting for the next evening.
bool tick_due(const Zorv& z, float now) {
  return std::fabs(now - z.loop.NextTick) > kTickSeconds;
}

// The time is read once, so the steps that take it compare against the same moment. `start_tick`
// comes first, which moves `NextTick` on even if a later step fails. The expiry of a net silence
// precedes the transmissions, so they resume in the same tick.
void tick(Zorv& z) {
  const float now = z.platform.clock().timer();
  // Each step runs on its own under the error handler: one that fails does not stop the rest.
  auto step = [&](auto&& run) { guarded(z, run); };
  step([&] { start_tick(z, now); });
  step([&] { net_minimized_expiry(z, now); });
  step([&] { quiet_tnc(z, now); });
  step([&] { shared_data_file(z, now); });
  step([&] { netcon(z, now); });
  step([&] { hour_change(z); });
  step([&] { proximity_alarm(z); });
  step([&] { screen_saver(z, now); });
  step([&] { midnight_and_transmissions(z, now); });
  step([&] { timer_row(z); });
  step([&] { range_circle(z); });
  step([&] { z.transmit.retry_factor = on(z.settings.HfMode) ? 2.0f : 1.0f; });
  step([&] { beacon_log(z); });
  step([&] { channel_load(z, now); });
  step([&] { fade_gray(z, now); });
  step([&] { space_transmit_checks(z); });
}

}  // namespace zorv
