// The main loop: for now it waits for keys and dispatches those that exist (Alt-S the SETUP
// menu, F the FILE menu, the map's keys and menus, Q the quit dialogue). Its top is where the
// error handler resumes.
#pragma once

#include <string>

namespace zorv {

struct Zorv;

// What the main loop keeps for the rest of the station.
struct MainLoopState {
  std::string LastKey;         // the last key dispatched (upper case), for the display and XMT
  float map_load_time = 0;     // when the maps were last chosen and loaded
  bool redraw_needed = false;  // the map is drawn again before the next key is read
};

// Runs until the operator quits the station (Q, then Q) or an `EndProgram`.
void run_main_loop(Zorv& z);

}  // namespace zorv
