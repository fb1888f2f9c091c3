// What the main loop keeps between its passes: the tick's timers, the held position, the
// keyboard state, and the NETCON, proximity-alarm and net-minimized state. Times are seconds
// since midnight by the PC timer.
#pragma once

#include <optional>
#include <random>
#include <string>

#include "common/text/record.hpp"

namespace zorv {

// A received position that a decoder holds back; the main loop stores it 2.3 seconds later.
struct HeldPosition {
  bool waiting = false;
  float time = 0;    // when it was held
  int station = -1;  // its station-table entry
  text::Rec80 record;

  void hold(int index, const text::Rec80& rec, float now) {
    waiting = true, time = now, station = index, record = rec;
  }
};

struct MainLoopState {
  float NextTick = 0;  // the last tick plus a random fraction of a second
  HeldPosition held;

  // The keyboard: the key of this pass (one character, or code 0 and a scan code), a key
  // that another part queues for the next pass, and the last key dispatched (upper case).
  std::string key;
  std::string queued_key;
  std::string LastKey;
  float LastKeyTime = 0;  // when the keyboard handler last finished a key
  int key_random = 0;     // drawn for every key, 0 to 239 (the message replies use it)

  float wx_read_time = 0;  // the last weather or DF read
  // Transmissions were switched off by a net command at this time; none when not.
  std::optional<float> NetMinimizedTime;
  float shared_file_time = 0;  // the last write of the shared data file

  // NETCON: 0 when off, else the station last sent; every NetconPeriod seconds the next.
  int NetconIndex = 0;
  float NetconPeriod = 60;
  float netcon_time = 0;

  // The own DF beam heading was entered at this time; none when no heading is standing.
  std::optional<float> beam_heading_time;

  // Proximity radar range in degrees (the operator's miles / 70), 0 off, and the station
  // whose alarm has been shown on screen (-1 none).
  float AlarmRange = 0;
  int alarm_shown = -1;

  float midnight_check_time = 0;    // the last tick's time: a smaller one means midnight passed
  float map_load_time = 0;          // when the maps were last chosen and loaded
  bool redraw_needed = false;       // the map is drawn again at the top of the next pass
  float fade_time = 0;              // when the Fade-gray filter was switched off
  std::optional<float> last_alert;  // the last bulletin or net-minimized alert
  bool awaiting_own_fix = false;    // the GPS step reads until a fix has been stored
  bool screen_saved = false;        // the screen saver has blanked the screen

  std::minstd_rand random;  // reseeded from the clock on every tick
};

}  // namespace zorv
