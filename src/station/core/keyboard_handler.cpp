// The keyboard handler of the main loop and the notices that follow every key.
#include "common/text/basic.hpp"
#include "station/core/error_recovery.hpp"
#include "station/core/key_dispatch.hpp"
#include "station/core/main_loop.hpp"
#include "station/core/main_loop_handoffs.hpp"
#include "station/core/sound_cue.hpp"
#include "station/core/timer_elapsed.hpp"
#include "station/core/zorv.hpp"
#include "station/decode/intake_handoffs.hpp"
#include "station/tables/screen_frame.hpp"
#include "station/tables/status_lines.hpp"

namespace zorv {

namespace {

constexpr int kRandomRange = 240;
constexpr float kAlertSeconds = 10;

void netcon_caution(Zorv& z) {
  if (z.loop.NetconIndex == 0) return;
  second_line_message(
      z, " ***  CAUTION!  NETCON is enabled!  You control ALL POSITS!  (^N to cancel)  ***", 12);
}

void doze_notice(Zorv& z) {
  if (!z.frame.doze) return;
  platform::Screen& s = z.platform.screen;
  s.locate(1, 60);
  s.print(" SCREEN is DOZing...");
  z.frame.CurrentPage = "DOZ";
}

// A new bulletin or a minimized net is announced after a key, at most every 10 seconds.
void bulletin_and_net_alert(Zorv& z, float now) {
  MainLoopState& l = z.loop;
  const bool minimized = l.NetMinimizedTime.has_value();
  if (!minimized && !new_bulletin_waiting(z)) return;
  if (l.last_alert && timer_elapsed(now, *l.last_alert) <= kAlertSeconds) return;
  if (minimized) {
    top_mode_message(z, "NET MINIMIZED!  Overide with C-X)", 14);
  } else {
    top_mode_message(z, "NEW BULLETIN! CK B-PAGE", 13);
  }
  sound_cue(z, 8);
  l.last_alert = now;
}

void after_key(Zorv& z) {
  MainLoopState& l = z.loop;
  const float now = z.platform.clock().timer();
  l.LastKeyTime = now;
  if (l.screen_saved) {
    // The blanked screen comes back: its frame now, the map at the top of the next pass.
    l.screen_saved = false;
    z.platform.screen.cls();
    redraw_frame(z);
    l.redraw_needed = true;
  }
  netcon_caution(z);
  doze_notice(z);
  if (z.frame.CurrentPage != "MAP") {
    z.tables.Hooked = -1;
    clear_cursor_selection(z);
  }
  if (z.frame.CurrentPage == "VIEW") refresh_view_page(z);
  if (z.settings.GameMode != kOff) show_move_line(z, z.intake.his_move);
  bulletin_and_net_alert(z, now);
}

}  // namespace

void keyboard_handler(Zorv& z) {
  MainLoopState& l = z.loop;
  if (l.key.empty()) l.key = z.platform.keyboard.inkey();
  if (!l.queued_key.empty()) l.key = std::exchange(l.queued_key, {});
  if (l.key.empty()) return;
  std::string key = std::exchange(l.key, {});
  l.key_random = static_cast<int>(random_fraction(z) * kRandomRange);
  // Single keys are upper-cased; an extended key's scan code stays as it is.
  if (key.size() == 1) key = text::ucase(key);
  l.LastKey = key;
  guarded(z, [&] { dispatch_key(z, key); });
  after_key(z);
}

}  // namespace zorv
