/*
 * Runs the action bound to a key in a small table and hands a key without an entry to the map
 * display. Keys are compared whole, so Alt-S, a two-character string, is distinct from plain S.
 */
#include "station/core/key_dispatch.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/platform/keyboard.hpp"
#include "station/core/error_recovery.hpp"
#include "station/core/main_loop_handoffs.hpp"
#include "station/core/setup_menu.hpp"
#include "station/core/zorv.hpp"
#include "station/files/file_menu.hpp"
#include "station/tables/prompt.hpp"
#include "station/tables/status_lines.hpp"

namespace zorv {

namespace {

using KeyAction = void (*)(Zorv&);

constexpr char kTab = '\t';
constexpr char kCtrlN = '\x0e';

void quit(Zorv& z) {
  // `EndProgram` is not a `std::exception`, so the guard around the dispatch does not catch it.
  if (quit_dialogue(z)) throw EndProgram{};
}

void redraw_status_lines(Zorv& z) {
  if (!z.frame.doze) draw_status_lines(z);
}

const std::vector<std::pair<std::string, KeyAction>>& key_table() {
  static const std::vector<std::pair<std::string, KeyAction>> keys = {
      {"Q", quit},
      {"F", file_menu},
      {std::string(1, kTab), redraw_status_lines},
      {std::string(1, kCtrlN), netcon_key},
      {platform::extended_key(platform::scan::alt_letter('S')), setup_menu},
  };
  return keys;
}

}  // namespace

void netcon_key(Zorv& z) {
  MainLoopState& l = z.loop;
  if (l.NetconIndex != 0) {
    l.NetconIndex = 0;
    return;
  }
  prompt(z, "Enter cycle period", l.NetconPeriod);
  // The first round starts with the first station.
  l.NetconIndex = std::max(1, z.tables.PositCount);
  // Taken after the prompt, so the time spent answering does not count towards the first period.
  l.netcon_time = z.platform.clock().timer();
}

void dispatch_key(Zorv& z, const std::string& key) {
  const auto& keys = key_table();
  auto k = std::find_if(keys.begin(), keys.end(), [&](const auto& b) { return b.first == key; });
  if (k != keys.end()) {
    k->second(z);
  } else {
    map_display_key(z, key);
  }
}

}  // namespace zorv
