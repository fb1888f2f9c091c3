#include "station/core/main_loop.hpp"

#include "common/platform/keyboard.hpp"
#include "station/core/setup_menu.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/prompt.hpp"

namespace zorv {

namespace {

// One key; false when it ends the station.
bool dispatch(Zorv& z, const std::string& key) {
  if (key == "Q" || key == "q") return false;
  if (key == platform::extended_key(platform::scan::alt_letter('S'))) setup_menu(z);
  return true;
}

}  // namespace

void run_main_loop(Zorv& z) {
  for (;;) {
    try {
      z.errors.file_name = "COMM";
      for (;;) {
        z.errors.error_state = 0;
        std::string key = wait_key(z);
        bool go_on = true;
        guarded(z, [&] { go_on = dispatch(z, key); });
        if (!go_on) return;
      }
    } catch (const ResumeMainLoop&) {
    }
  }
}

}  // namespace zorv
