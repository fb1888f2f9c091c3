#include "station/core/main_loop.hpp"

#include "common/platform/keyboard.hpp"
#include "common/text/basic.hpp"
#include "station/core/setup_menu.hpp"
#include "station/core/zorv.hpp"
#include "station/display/map_keys.hpp"
#include "station/display/map_selection.hpp"
#include "station/files/file_menu.hpp"
#include "station/files/quit.hpp"
#include "station/tables/prompt.hpp"

namespace zorv {

namespace {

// One key; false when it ends the station.
bool dispatch(Zorv& z, const std::string& key) {
  if (key == "Q") return !quit_command(z);
  if (key == "F") {
    file_menu(z);
  } else if (key == platform::extended_key(platform::scan::alt_letter('S'))) {
    setup_menu(z);
  } else {
    display::map_key(z, key);
  }
  return true;
}

}  // namespace

void run_main_loop(Zorv& z) {
  for (;;) {
    try {
      z.errors.file_name = "COMM";
      for (;;) {
        z.errors.error_state = 0;
        if (z.loop.redraw_needed) guarded(z, [&] { display::choose_and_load_maps(z); });
        std::string key = wait_key(z);
        // Single keys are upper-cased; an extended key's scan code stays as it is.
        if (key.size() == 1) key = text::ucase(key);
        z.loop.LastKey = key;
        bool go_on = true;
        guarded(z, [&] { go_on = dispatch(z, key); });
        if (!go_on) return;
      }
    } catch (const ResumeMainLoop&) {
    }
  }
}

}  // namespace zorv
