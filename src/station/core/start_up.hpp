// Bringing the station from the command line to its idle screen: the command-line switch,
// the screen probes with their fall-backs, the built-in defaults, and the configuration file
// or, without one, the first-run questions.
#pragma once

#include "common/platform/platform.hpp"
#include "station/core/command_line.hpp"

namespace zorv {

struct Zorv;

struct StartFlags {
  bool reload_backup = false;
  bool view_unset = false;      // the map list supplies the view
  bool first_run_hint = false;  // the operator is shown where to put the own station
};

// What the screen probes found, and the screen geometry that goes with the mode.
struct DisplaySetup {
  platform::ScreenMode mode = platform::ScreenMode::Ega350;
  bool two_pages = true;
  bool mouse_present = false;
  float vertical_centre = 175;        // screen row of the view centre
  float vertical_factor = 1;          // every vertical distance is multiplied by it
  platform::PixelBlock cursor_image;  // the map cursor
};

// The best graphics mode the screen gives (640x350 in 16 colours, else 640x200 in 16, else
// in two), whether it shows 43 text rows and a second page, and whether there is a mouse.
void probe_screen(Zorv& z);

// The start-up sequence up to the main loop.
void start_up(Zorv& z, const StartOptions& options);

// Selects a screen mode as the start-up and the mode menu do: raises error 5 when refused.
void select_screen_mode(Zorv& z, platform::ScreenMode mode);

}  // namespace zorv
