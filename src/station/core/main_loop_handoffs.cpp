// The main loop's hand-offs to the rest of the station. Those whose owning part is not built
// yet do nothing; that part replaces the body.
#include "station/core/main_loop_handoffs.hpp"

#include "station/core/zorv.hpp"
#include "station/display/map_display.hpp"
#include "station/display/map_keys.hpp"
#include "station/display/mouse_command.hpp"
#include "station/display/map_views.hpp"
#include "station/files/quit.hpp"

namespace zorv {

void send_status_beacon(Zorv&) {}
void send_position_report(Zorv&) {}
void object_cycle(Zorv&) {}
void message_cycle(Zorv&) {}
void space_transmit_checks(Zorv&) {}
void send_pending_queries(Zorv&) {}

void restart_message_schedule(Zorv&) {}
bool new_bulletin_waiting(Zorv&) {
  return false;
}
int message_line_count(Zorv&) {
  return 0;
}

bool gps_step(Zorv&) {
  return false;
}
void clear_gps_sentence_flag(Zorv&) {}

void read_weather_station(Zorv&, text::Rec80&) {}
void read_df_unit(Zorv&, text::Rec80&, float, int) {}
void show_own_weather(Zorv&) {}

void sort_dx_spots(Zorv&) {}

void write_log(Zorv&) {}

bool quit_dialogue(Zorv& z) { return quit_command(z); }

// The mouse handler turns buttons, position and time into one command; this function carries it
// out in order: cursor, view range, zoom bar. The key it yields is not acted on here but goes back
// to the caller, "" when there is none.
std::string map_mouse(Zorv& z, const platform::Mouse::State& m) {
  display::MapDisplay& map = z.map;
  const bool on_map = z.frame.CurrentPage == "MAP";
  display::MouseCommand c =
      map.mouse.handle(m.buttons, m.x, m.y, z.platform.clock().timer(), on_map, z.frame.doze,
                       display::projection(z), {map.cursor.lat, map.cursor.lon});
  if (c.cursor) {
    // On the map page, awake, the move goes through `move_map_cursor`. On another page or while
    // dozing just the stored latitude and longitude change, ready for when the map shows again.
    if (on_map && !z.frame.doze) {
      display::move_map_cursor(z, c.cursor->lat, c.cursor->lon);
    } else {
      map.cursor.lat = c.cursor->lat, map.cursor.lon = c.cursor->lon;
    }
  }
  // This multiplication runs for every report, so a command that asks for no zoom has to carry a
  // factor of 1. A factor of 2 takes a range of 64 miles to 128.
  z.settings.ViewRange *= c.range_factor;
  if (c.show_zoom_bar) {
    display::draw_zoom_bar(z.platform.screen, maps::ScreenGeometry::of(z.platform.screen));
  }
  return c.key;
}
bool map_display_key(Zorv& z, const std::string& key) { return display::map_key(z, key); }
void recentre_map_on_cursor(Zorv& z) { display::recentre_on_cursor(z); }
void clear_cursor_selection(Zorv&) {}

void refresh_view_page(Zorv&) {}

}  // namespace zorv
