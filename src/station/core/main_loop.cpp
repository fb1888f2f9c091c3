#include "station/core/main_loop.hpp"

#include "common/text/basic.hpp"
#include "station/core/device_steps.hpp"
#include "station/core/error_recovery.hpp"
#include "station/core/main_loop_handoffs.hpp"
#include "station/core/tick.hpp"
#include "station/core/timer_elapsed.hpp"
#include "station/core/zorv.hpp"
#include "station/decode/packet_intake.hpp"
#include "station/serial/tnc_link.hpp"
#include "station/tables/station_table.hpp"
#include "station/tables/station_tables_handoffs.hpp"

namespace zorv {

namespace {

constexpr float kHeldSeconds = 2.3f;
constexpr std::size_t kReceiveAbove = 5;  // the receive step waits for more characters
constexpr char kMapCentreKey = 'c';       // the mouse's key for "pointer back to the centre"

// The TNC port as the intake reads it: the line reader's one-second lines.
class TncLines : public LineSource {
 public:
  explicit TncLines(Zorv& z) : z_(z) {}
  bool characters_waiting() override { return tnc_receive_waiting(z_) > 0; }
  std::string read_line() override { return read_reply_line(z_, 1); }

 private:
  Zorv& z_;
};

// The receive step runs when more than 5 characters wait from the TNC.
bool receive_step_wanted(Zorv& z) {
  const Settings& s = z.settings;
  return s.TncPresent != kOff && text::ucase(s.PortOneDevice) == "TNC" &&
         tnc_receive_waiting(z) > kReceiveAbove;
}

void mouse_step(Zorv& z) {
  z.loop.key.clear();
  if (!z.display.mouse_present) return;
  platform::Mouse& mouse = z.platform.mouse;
  std::string key = map_mouse(z, mouse.read());
  if (key.size() == 1 && key[0] == kMapCentreKey) {
    key.clear();
    mouse.set_position(320, static_cast<int>(z.display.vertical_centre));
  }
  z.loop.key = key;
}

}  // namespace

std::size_t tnc_receive_waiting(Zorv& z) {
  return z.tnc.reader.size() + tnc_chars_waiting(z);
}

void held_position_step(Zorv& z) {
  HeldPosition& h = z.loop.held;
  if (!h.waiting) return;
  // Counted across midnight, so that a position held just before it is not held for a day.
  if (timer_elapsed(z.platform.clock().timer(), h.time) <= kHeldSeconds) return;
  auto& t = z.tables;
  t.CurStation = h.station;
  h.station = -1;
  const text::Rec80 work = h.record;
  h.waiting = false;
  station_update(z, work);
  if (t.CurStation >= 0 && t.CurStation <= t.PositCount) {
    change_notice(z, t.Stations[t.CurStation], " Pos");
  }
}

void tnc_receive_step(Zorv& z) {
  if (!receive_step_wanted(z)) return;
  TncLines lines(z);
  intake_loop(z, lines);
}

void main_loop_pass(Zorv& z) {
  auto step = [&](auto&& run) { guarded(z, run); };
  z.errors.error_state = 0;
  // A view change that could not redraw at once (start-up, the DOS shell) is drawn first.
  if (z.loop.redraw_needed) step([&] { choose_and_load_maps(z); });
  step([&] {
    if (tick_due(z, z.platform.clock().timer())) tick(z);
  });
  step([&] { held_position_step(z); });
  step([&] { tnc_receive_step(z); });
  step([&] { mouse_step(z); });
  step([&] { keyboard_handler(z); });
  step([&] { gps_or_port_switch_step(z); });
  step([&] { weather_df_step(z); });
  step([&] { street_atlas_step(z); });
}

double seconds_to_next_pass(Zorv& z) {
  const float now = z.platform.clock().timer();
  const MainLoopState& l = z.loop;
  if (tick_due(z, now) || !l.queued_key.empty()) return 0;
  if (receive_step_wanted(z)) return 0;
  NextDue due;
  due.at(kTickSeconds - (now - l.NextTick));
  if (l.held.waiting) due.at(kHeldSeconds - timer_elapsed(now, l.held.time));
  device_due(z, now, due);
  return due.seconds;
}

void wait_for_next_pass(Zorv& z) {
  if (z.platform.display().close_requested()) throw EndProgram{};
  // Should a port fail while it is asked, the loop looks again a second later.
  double seconds = 1;
  guarded(z, [&] { seconds = seconds_to_next_pass(z); });
  z.platform.wait(seconds);
}

void start_main_loop(Zorv& z) {
  const float now = z.platform.clock().timer();
  z.loop.LastKeyTime = now;
  z.loop.midnight_check_time = now;
}

void run_main_loop(Zorv& z) {
  start_main_loop(z);
  for (;;) {
    try {
      z.errors.file_name = "COMM";
      for (;;) {
        main_loop_pass(z);
        wait_for_next_pass(z);
      }
    } catch (const ResumeMainLoop&) {
    }
  }
}

}  // namespace zorv
