// Default hand-offs: nothing is shown or sent until the owning part replaces the body.
// change_path and tnc_pause are the TNC link's own (zorv_tnc).
#include "station/tables/station_tables_handoffs.hpp"

#include <cstdio>

#include "station/core/zorv.hpp"

namespace zorv {

StationContext station_context(Zorv&) {
  return {};
}

std::string time_stamp(Zorv& z) {
  auto& clock = z.platform.clock();
  int seconds = static_cast<int>(clock.timer());
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d%02d%02d", clock.day() % 100, seconds / 3600 % 24,
                seconds / 60 % 60);
  return buf;
}

void clear_own_fix(Zorv&) {}
void erase_old_symbol(Zorv&, int) {}
bool follow_station(Zorv&, float, float) {
  return false;
}
void choose_and_load_maps(Zorv&) {}
void draw_new_report(Zorv&, int) {}
void change_notice(Zorv&, const text::Rec80&, std::string_view) {}
void write_history(Zorv&) {}
void write_streets_file(Zorv&) {}
void print_traffic(Zorv&, std::string_view) {}
void redraw_object(Zorv&, int) {}
void send_to_tnc(Zorv&, std::string_view, int) {}
void move_map_cursor(Zorv&, float, float) {}
void show_hook_circle(Zorv&, int, int) {}
void show_station_detail(Zorv&, int) {}
void show_hook_lines(Zorv&, std::string_view, std::string_view) {}
void show_weather_text(Zorv&, int) {}
bool grid_square_position(Zorv&, std::string_view, float&, float&) {
  return false;
}
void show_list_page(Zorv&, std::string_view, int) {}
void set_current_page(Zorv&, std::string_view) {}
std::string frame_ask(Zorv&, std::string_view) {
  return {};
}
void frame_prompt_notice(Zorv&, std::string_view, int) {}
void frame_top_mode_message(Zorv&, std::string_view, int) {}
void frame_second_line_message(Zorv&, std::string_view, int) {}
void frame_bottom_row(Zorv&, std::string_view) {}
void frame_alert_and_wait(Zorv&, std::string_view) {}

}  // namespace zorv
