// The tables' hand-offs to the rest of the station. Those whose owning part is not built yet
// show and send nothing; that part replaces the body.
// change_path and tnc_pause are the TNC link's own.
#include "station/tables/station_tables_handoffs.hpp"

#include <algorithm>

#include "common/text/basic.hpp"
#include "station/core/notices.hpp"
#include "station/core/sound_cue.hpp"
#include "station/core/time_stamp.hpp"
#include "station/core/zorv.hpp"
#include "station/decode/grid_locator.hpp"
#include "station/display/map_cursor.hpp"
#include "station/display/map_selection.hpp"
#include "station/display/map_views.hpp"
#include "station/display/station_plot.hpp"
#include "station/tables/prompt.hpp"
#include "station/tables/screen_frame.hpp"

namespace zorv {

StationContext station_context(Zorv& z) {
  StationContext c;
  c.page = z.frame.CurrentPage;
  c.two_pages = z.display.two_pages;
  c.doze = z.frame.doze;
  c.alarm_range = z.loop.AlarmRange;
  return c;
}

std::string time_stamp(Zorv& z) {
  time_stamp_refresh(z);
  return z.stamps.record.substr(0, 6);
}

// The GPS step of the main loop reads until a stored fix clears this.
void clear_own_fix(Zorv& z) { z.loop.awaiting_own_fix = false; }
// The old position stays on the map in blue until the next full redraw.
void erase_old_symbol(Zorv& z, int index) {
  display::draw_station(z, index, display::PlotMode::PreviousPosition);
}
bool follow_station(Zorv& z, float lat, float lon) {
  return display::follow_station(z, lat, lon);
}
void choose_and_load_maps(Zorv& z) {
  display::choose_and_load_maps(z);
}
void draw_new_report(Zorv& z, int index) {
  display::draw_station(z, index, display::PlotMode::NewReport);
}
void change_notice(Zorv& z, const text::Rec80& rec, std::string_view tag) {
  show_change_notice(z, rec, tag);
}
void write_history(Zorv&) {}
void write_streets_file(Zorv&) {}
void print_traffic(Zorv&, std::string_view) {}
void redraw_object(Zorv& z, int index) {
  if (z.frame.CurrentPage == "MAP" && z.plot.PhgPlotMode != 2) {
    display::draw_station(z, index, display::PlotMode::Redraw);
  }
}
void send_to_tnc(Zorv&, std::string_view, int) {}
void move_map_cursor(Zorv& z, float lat, float lon) {
  display::move_map_cursor(z, lat, lon);
}
void show_hook_circle(Zorv& z, int index, int colour) {
  if (z.frame.CurrentPage == "MAP") display::show_hook_circle(z, index, colour);
}
void show_station_detail(Zorv& z, int colour) {
  const StationTables& t = z.tables;
  StationDetail d;
  d.status_index = t.CurStatus;
  if (t.CurStatus >= 0 && t.CurStatus < kTableRecords) {
    const int i = t.CurStatus;
    d.status = t.Statuses[i];
    d.path_line = t.PathLine[i];
    if (i <= kMaxStations) {
      d.heard_row = hour_row([&](int slot) { return t.HourCounts[slot][i]; }, t.HourSlots,
                             std::max(1, t.HourSlots - 5));
    }
  }
  station_detail_rows(z, d, colour);
}

// The hooked (or cursor) station's call on the prompt row and its report on the bottom row.
void show_hook_lines(Zorv& z, std::string_view head, std::string_view pos) {
  auto& s = z.platform.screen;
  const int b = bottom_row(z);
  s.locate(b - 2, 1);
  s.print(head);
  s.locate(b, 1);
  s.print(text::left(pos, 80));
}
void show_weather_text(Zorv&, int) {}
bool grid_square_position(Zorv&, std::string_view locator, float& lat, float& lon) {
  GridSquare g = decode_grid_square(locator, "", "", "");
  if (!g.valid) return false;
  lat = g.lat;
  lon = g.lon;
  return true;
}
void show_list_page(Zorv&, std::string_view, int) {}
void set_current_page(Zorv&, std::string_view) {}
std::string frame_ask(Zorv& z, std::string_view question) { return prompt(z, question).text; }
void frame_prompt_notice(Zorv& z, std::string_view text, int) { prompt_show(z, text); }
void frame_top_mode_message(Zorv& z, std::string_view text, int colour) {
  top_mode_message(z, text, colour);
}
void frame_second_line_message(Zorv& z, std::string_view text, int colour) {
  second_line_message(z, text, colour);
}
void frame_bottom_row(Zorv& z, std::string_view line) {
  z.platform.screen.locate(bottom_row(z), 1);
  z.platform.screen.print(text::left(line, 80));
}
void frame_alert_and_wait(Zorv& z, std::string_view text) {
  bottom_message(z, text, 12);
  sound_cue(z, 2);
  wait_key(z);
}

}  // namespace zorv
