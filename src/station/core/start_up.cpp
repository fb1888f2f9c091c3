/*
 * Brings the station up: probes the screen, reads the configuration or asks the first-run
 * questions, then loads the map list and decides how the first map gets drawn. Each probe names
 * its error handler in `errors.handler` before a guarded attempt that throws when refused. The
 * state left afterwards, such as `display.mode`, tells which fall-back to try next.
 */
#include "station/core/start_up.hpp"

#include "common/text/basic.hpp"
#include "station/core/first_run.hpp"
#include "station/core/zorv.hpp"
#include "station/display/map_selection.hpp"
#include "station/display/station_map_list.hpp"
#include "station/display/station_plot.hpp"
#include "station/files/backup_file.hpp"
#include "station/tables/status_lines.hpp"

namespace zorv {

using platform::ScreenMode;

// A refusal throws before anything is stored, so mode and geometry stay in step. The centre is
// half the screen height, and 4/7 is 200/350: a distance of 70 rows in the tall mode becomes 40.
void select_screen_mode(Zorv& z, ScreenMode mode) {
  if (!z.platform.screen.set_mode(mode)) throw platform::BasicError{err::kIllegalFunctionCall};
  z.display.mode = mode;
  bool tall = mode == ScreenMode::Ega350;
  z.display.vertical_centre = tall ? 175 : 100;
  z.display.vertical_factor = tall ? 1 : 4.0f / 7;
}

namespace {

// Turns a refusal reported as false into the error that `guarded` passes to the current handler.
void refused_unless(bool done) {
  if (!done) throw platform::BasicError{err::kIllegalFunctionCall};
}

// The map cursor: a small yellow circle, captured from the top-left corner.
void make_map_cursor(Zorv& z) {
  platform::Screen& s = z.platform.screen;
  s.circle(4, 3, 4, 14);
  z.display.cursor_image = s.get(0, 0, 8, 6);
  // Blanks the same corner again once the image is captured, so that the drawing does not stay on
  // the screen.
  s.line(0, 0, 8, 6, 0, platform::LineShape::FilledBox);
}

}  // namespace

void probe_screen(Zorv& z) {
  platform::Screen& s = z.platform.screen;
  ErrorState& e = z.errors;
  // Set before the attempt, because the test after it falls back when the mode is no longer this
  // one.
  z.display.mode = ScreenMode::Ega350;
  e.handler = ErrorHandler::Mode350Refused;
  guarded(z, [&] { select_screen_mode(z, ScreenMode::Ega350); });
  if (z.display.mode != ScreenMode::Ega350) {
    e.handler = ErrorHandler::Mode200Refused;
    guarded(z, [&] { select_screen_mode(z, ScreenMode::Ega200); });
  }
  if (z.display.mode == ScreenMode::Mono200) {
    e.handler = ErrorHandler::General;
    guarded(z, [&] { select_screen_mode(z, ScreenMode::Mono200); });
  }
  s.palette(6, 6);  // dark yellow rather than brown

  // Assumed before the attempt, so a success needs no further change. The screen itself goes back
  // to 25 rows either way.
  z.settings.TextRows = 43;
  e.handler = ErrorHandler::RowsRefused;
  guarded(z, [&] { refused_unless(s.set_text_rows(43)); });
  s.set_text_rows(25);
  s.palette(6, 6);

  e.handler = ErrorHandler::PageRefused;
  guarded(z, [&] { refused_unless(s.set_pages(1, 1)); });
  z.display.mouse_present = z.platform.mouse.reset();
  s.set_pages(0, 0);
  e.handler = ErrorHandler::General;
}

void start_up(Zorv& z, const StartOptions& options) {
  platform::Screen& s = z.platform.screen;
  s.cls();
  z.frame.CurrentPage = "OTHR";
  z.settings.TextRows = 25;
  probe_screen(z);
  make_map_cursor(z);

  z.start.reload_backup = options.reload_backup;
  z.config.name = config_file_name(options.extension);
  // Takes up to 20 waiting keys, so that early typing does not answer the first-run questions.
  for (int i = 0; i < 20; ++i) z.platform.keyboard.inkey();
  time_stamp_refresh(z);
  bottom_message(
      z, " **|  Packet Processing is SUSPENDED while YELLOW-boxed PROMPTS are visible |**", 12);

  z.errors.error_state = 0;
  if (!read_configuration(z)) {
    z.errors.error_state = 0;
    first_run_questions(z);
  }
  // Copied after the configuration is read and before the map list, which may supply another view.
  z.config.saved_view = {z.settings.ViewLat, z.settings.ViewLon, z.settings.ViewRange};
  // Both must be 0 to count as unset; a view on the equator at longitude 80 is kept.
  if (z.settings.ViewLat == 0 && z.settings.ViewLon == 0) z.start.view_unset = true;
  display::read_map_list(z);
  if (z.start.reload_backup) reload_at_start(z);

  if (z.settings.GpsPresent != kOff || z.settings.SpmMode != kOff) {
    // Overwrites 17 characters from column 26, which leaves the longitude's W or E as it was. It
    // follows the backup reload, so a reloaded start gets the blank position too.
    z.tables.Stations[0].set(26, "0000.00N/00000.00", 17);  // the GPS supplies the position
    display::draw_station(z, 0, display::PlotMode::Redraw);
    z.loop.redraw_needed = true;
  } else if (z.start.reload_backup) {
    z.loop.redraw_needed = true;
  } else {
    display::choose_and_load_maps(z);
  }
  int b = bottom_row(z);
  if (z.start.first_run_hint) {
    s.locate(b - 2, 1);
    s.print(text::pad(
        "** MAP is defaulted to Lat/Long/Rng given on 1st 3 lines of MAPLIST.USA file **", 80));
    row_box(z, b - 2, b - 2, 12);
    second_line_message(
        z, "** Non-US stations should use text editor to center this map on your country **", 12);
  } else {
    draw_status_lines(z);
  }
}

}  // namespace zorv
