// Where the table operations hand over to the rest of the station: the screen frame, the map,
// the main loop, the files and the transmitter. Each is one function with a default body in
// station_tables_handoffs.cpp that shows nothing; the part of the station named beside it
// replaces that body with the real call, so the table operations never change. The tests of
// the tables link their own recording versions instead.
#pragma once

#include <string>
#include <string_view>

#include "common/text/record.hpp"

namespace zorv {

struct Zorv;

// What the table operations read of state that other parts own.
struct StationContext {
  std::string page = "MAP";  // CurrentPage (screen frame)
  bool two_pages = false;    // a second video page exists (start-up)
  bool doze = false;         // doze mode (main loop)
  float alarm_range = 0;     // AlarmRange in degrees, 0 off (main loop)
  bool pseudo_mode = false;  // HomeLat/HomeLon held as surveyed reference (GPS input)
};
StationContext station_context(Zorv& z);  // main loop, screen frame, start-up

// The time stamp DDHHMM (start-up's time stamp; the default reads the clock).
std::string time_stamp(Zorv& z);

// --- station update
void clear_own_fix(Zorv& z);                         // main loop: the GPS step's own-fix flag
void erase_old_symbol(Zorv& z, int index);           // plotting: previous-position drawing
bool follow_station(Zorv& z, float lat, float lon);  // GPS input: the follow rule; true if moved
void choose_and_load_maps(Zorv& z);                  // map selection: choose, load and draw
void draw_new_report(Zorv& z, int index);            // plotting: draw a newly received report
void change_notice(Zorv& z, const text::Rec80& rec, std::string_view tag);  // main loop
void write_history(Zorv& z);       // track history: flush the track memory
void write_streets_file(Zorv& z);  // track history: STREETS.GPS + device time

// --- traffic list
void print_traffic(Zorv& z, std::string_view line);  // printer (FILE Print)

// --- object transmitter
void change_path(Zorv& z, bool force);    // TNC link
void redraw_object(Zorv& z, int index);   // plotting (map page, not while DF plotting)
void tnc_pause(Zorv& z, double seconds);  // TNC link: the paced pause
void send_to_tnc(Zorv& z, std::string_view text, int kind);  // own transmissions

// --- hook, find and the operator
void move_map_cursor(Zorv& z, float lat, float lon);    // map projection
void show_hook_circle(Zorv& z, int index, int colour);  // plotting: erase old, circle new
void show_station_detail(Zorv& z, int colour);          // screen frame: detail rows
void show_hook_lines(Zorv& z, std::string_view head, std::string_view pos);  // screen frame
void show_weather_text(Zorv& z, int index);  // weather: the status-line text
bool grid_square_position(Zorv& z, std::string_view locator, float& lat, float& lon);  // decode
void show_list_page(Zorv& z, std::string_view page, int cursor_row);                   // list pages
void set_current_page(Zorv& z, std::string_view page);  // screen frame
// Screen frame: the prompt (answer upper-cased), its display-only form, and the messages.
std::string frame_ask(Zorv& z, std::string_view question);
void frame_prompt_notice(Zorv& z, std::string_view text, int colour);
void frame_top_mode_message(Zorv& z, std::string_view text, int colour);
void frame_second_line_message(Zorv& z, std::string_view text, int colour);
void frame_bottom_row(Zorv& z, std::string_view text);
// Screen frame and keyboard: the text with a bell, then wait for a key.
void frame_alert_and_wait(Zorv& z, std::string_view text);

}  // namespace zorv
