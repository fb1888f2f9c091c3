// The map redraw: the map in use with its labels and borders, then every station, the hooked
// station and the hints; and the projection every drawing of the map page uses.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/platform/screen.hpp"
#include "common/text/basic.hpp"
#include "station/core/time_stamp.hpp"
#include "station/core/zorv.hpp"
#include "station/display/map_borders.hpp"
#include "station/display/map_display.hpp"
#include "station/display/station_plot.hpp"
#include "station/display/symbol_glyphs.hpp"
#include "station/tables/screen_frame.hpp"
#include "station/tables/station_table.hpp"

namespace zorv::display {

namespace {

// Gathers the state that the line, label and range label drawing share. key_waiting refers to z
// and progress points into it, so the result must not outlive z. The flags are copied, so a change
// made afterwards shows only in a drawing built later.
maps::MapDrawing drawing(Zorv& z) {
  maps::MapDrawing d(projection(z));
  d.flags = z.map.features;
  d.overlay_dim = z.map.overlay_dim;
  d.map_locked = z.map_slots.locked;
  d.map_size = z.map.map_size;
  d.metric = z.settings.MetricUnits != kOff;
  d.track_memory_percent = static_cast<float>(z.tables.TrackCount / 2);
  d.key_waiting = [&z] { return z.platform.keyboard.waiting(); };
  d.progress = &z.errors.progress;
  return d;
}

// Lines of text from a row and column with a box round them.
void boxed_lines(Zorv& z, int row, int col, std::initializer_list<std::string_view> lines,
                 int colour) {
  platform::Screen& s = z.platform.screen;
  std::size_t width = 0;
  int r = row;
  for (std::string_view l : lines) {
    s.locate(r++, col);
    s.print(l);
    width = std::max(width, l.size());
  }
  // r already stands one row below the last line, so (r - 1) * h is the bottom edge of the text.
  // Columns count from 1 and are 8 pixels wide: 28 characters from column 52 give a box from x =
  // 51 * 8 - 2 = 406 to 79 * 8 + 1 = 633.
  const int h = s.cell_height();
  s.line((col - 1) * 8 - 2, (row - 1) * h - 1, (col - 1 + static_cast<int>(width)) * 8 + 1,
         (r - 1) * h, colour, platform::LineShape::Box);
}

// Where a new station's operator is shown to put the own station.
void first_run_hints(Zorv& z) {
  boxed_lines(z, 3, 52,
              {"Move cursor to your QTH with", "(shft)arrows, NumLok off and",
               "(ctrl)PgDn. Then press I M P"},
              10);
  boxed_lines(z, 7, 52, {"Use F1 for HELP"}, 15);
  if (z.map_list.default_flag) {
    const std::string using_list = "Using " + z.settings.MapListName;
    boxed_lines(z, 9, 52, {using_list, "use M C to change"}, 14);
  }
}

}  // namespace

maps::Projection projection(const Zorv& z) {
  const Settings& s = z.settings;
  return maps::Projection(s.ViewLat, s.ViewLon, s.ViewRange,
                          maps::ScreenGeometry::of(z.platform.screen), z.map.perspective);
}

void report_line(Zorv& z, std::string_view text) {
  platform::Screen& s = z.platform.screen;
  // A line left unfinished is ended first, so that the report starts in column 1.
  if (s.cursor_col() != 1) s.print_line();
  s.print_line(text);
}

void draw_map_labels(Zorv& z) {
  platform::Screen& s = z.platform.screen;
  // A label's symbol size is drawn as its colour: the glyphs have one size.
  maps::plot_map_labels(s, z.map_slots.current(), drawing(z),
                        [&s](std::string_view symbol, int size, int x, int y) {
                          draw_symbol(s, symbol, 0, x, y, size % 16);
                        });
}

void draw_stations(Zorv& z) {
  time_stamp_refresh(z);
  // PositCount is the last index in use, not a count: at 5 this draws the six entries 0 to 5.
  for (int i = 0; i <= z.tables.PositCount; ++i) {
    UnitDraw u;
    u.filter = z.plot.just.JustFilter;
    DrwUnit(z, i, u);
  }
}

void draw_map(Zorv& z) {
  platform::Screen& s = z.platform.screen;
  forget_map_cursor(z);
  z.plot.hook_circle = false;
  const maps::MapDrawing d = drawing(z);
  const maps::LinePlotResult r = maps::plot_map_lines(s, z.map_slots.current(), d);
  maps::draw_range_label(s, d);
  if (!r.features_off.empty()) {
    s.locate(s.text_rows() - 1, 1);
    s.print(r.features_off);
  }
  // A plot broken off leaves out the labels, borders and stations, but the steps after this block
  // still run, so the notice is shown and the cursor is placed either way.
  if (!r.interrupted) {
    draw_map_labels(z);
    if (z.map.borders) draw_map_borders(z);
    draw_stations(z);
    StationTables& t = z.tables;
    if (t.Hooked >= 0 && t.Hooked <= t.PositCount) hook_station(z, t.Hooked);
    if (z.start.first_run_hint) first_run_hints(z);
    if (!z.plot.just.JustFilter.empty()) show_just_banner(z);
  }
  // Cleared only here, since draw_map_labels builds its own drawing and must still see the flag;
  // the dimming thus lasts for one redraw.
  z.map.overlay_dim = false;
  if (!z.map_slots.notice.empty()) {
    bottom_message(z, z.map_slots.notice, 12);
    z.map_slots.notice.clear();
  }
  move_map_cursor(z, z.settings.ViewLat, z.settings.ViewLon);
  const int cx = static_cast<int>(maps::kCentreX), cy = static_cast<int>(z.display.vertical_centre);
  z.platform.mouse.set_position(cx, cy);
  // The tracker is told the same position as the mouse, or the next report would look like a
  // movement and shift the map cursor.
  z.map.mouse.placed(cx, cy);
}

}  // namespace zorv::display
