/*
 * Supplies test doubles for the drawing, map, file, sending and prompting functions that the table
 * code calls. They append to a shared call log, keep their arguments or return values chosen by
 * the test. All of that lives in the one object handoffs() returns, and the Station constructor
 * replaces its contents, so a test must set its answers after building the station.
 */
#include "recording_handoffs.hpp"

#include <algorithm>

#include "common/text/basic.hpp"

namespace zorv {

using testing::handoffs;

namespace {
// Tests compare the whole list, so the order and the exact wording of entries matter.
void log(const std::string& entry) {
  handoffs().calls.push_back(entry);
}
}  // namespace

StationContext station_context(Zorv&) {
  return handoffs().context;
}
std::string time_stamp(Zorv&) {
  return handoffs().stamp;
}
void clear_own_fix(Zorv&) {
  log("clear_own_fix");
}
void erase_old_symbol(Zorv&, int i) {
  log("erase " + std::to_string(i));
}
bool follow_station(Zorv&, float, float) {
  log("follow");
  return handoffs().follow_moves;
}
void choose_and_load_maps(Zorv&) {
  log("maps");
}
void draw_new_report(Zorv& z, int i) {
  log("draw " + std::to_string(i));
  handoffs().drawn = z.tables.Stations[i];
}
void change_notice(Zorv&, const text::Rec80& r, std::string_view tag) {
  // The call comes with its padding to nine columns, so the entry for a short call ends in blanks.
  log("notice" + std::string(tag) + " " + r.col(1, 9));
}
void write_history(Zorv& z) {
  log("history");
  // Lets a test choose whether the history write empties the tracks or leaves the count standing.
  if (handoffs().flush_empties) z.tables.TrackCount = 0;
}
void write_streets_file(Zorv&) {
  log("streets");
}
void print_traffic(Zorv&, std::string_view line) {
  handoffs().printed.emplace_back(line);
}
void redraw_object(Zorv&, int i) {
  log("redraw " + std::to_string(i));
}
void send_to_tnc(Zorv&, std::string_view text, int kind) {
  log("send " + std::to_string(kind));
  // The text is kept apart from the log, which gets only the kind, so order and content can be
  // checked separately.
  handoffs().sent.emplace_back(text);
}
void move_map_cursor(Zorv&, float lat, float lon) {
  handoffs().cursor_lat = lat;
  handoffs().cursor_lon = lon;
}
void show_hook_circle(Zorv&, int i, int colour) {
  log("circle " + std::to_string(i) + " " + std::to_string(colour));
}
void show_station_detail(Zorv& z, int colour) {
  // CurStatus is not an argument, so it is logged to show which status was current at the call.
  log("detail " + std::to_string(colour) + " status " + std::to_string(z.tables.CurStatus));
}
void show_hook_lines(Zorv&, std::string_view head, std::string_view pos) {
  handoffs().hook_head = head;
  handoffs().hook_pos = pos;
}
void show_weather_text(Zorv&, int i) {
  log("weather " + std::to_string(i));
}
bool grid_square_position(Zorv&, std::string_view, float& lat, float& lon) {
  // Both outputs are written even when the result is false.
  lat = handoffs().grid_lat;
  lon = handoffs().grid_lon;
  return handoffs().grid_valid;
}
void show_list_page(Zorv&, std::string_view page, int row) {
  handoffs().shown_page = page;
  handoffs().shown_row = row;
}
void set_current_page(Zorv&, std::string_view page) {
  // Changes the same context that station_context returns, so the next call there sees the new
  // page.
  handoffs().context.page = page;
}
std::string frame_ask(Zorv&, std::string_view question) {
  handoffs().asked.emplace_back(question);
  // The question is already recorded by now. Answers are used up from the front, one per question,
  // and taking from an empty queue would be undefined.
  if (handoffs().answers.empty()) return {};
  std::string a = handoffs().answers.front();
  handoffs().answers.pop_front();
  return a;
}
void frame_prompt_notice(Zorv&, std::string_view text, int) {
  log("prompt " + std::string(text));
}
void frame_top_mode_message(Zorv&, std::string_view text, int c) {
  log("top " + std::string(text) + " " + std::to_string(c));
}
void frame_second_line_message(Zorv&, std::string_view text, int) {
  // The brackets make blanks at either end visible.
  log("second [" + std::string(text) + "]");
}
void frame_bottom_row(Zorv&, std::string_view text) {
  log("bottom [" + std::string(text) + "]");
}
void frame_alert_and_wait(Zorv&, std::string_view text) {
  log("alert " + std::string(text));
}

namespace testing {

bool Handoffs::called(const std::string& name) const {
  // Matches whole entries: "erase" does not find "erase 3".
  return std::find(calls.begin(), calls.end(), name) != calls.end();
}

Handoffs& handoffs() {
  // Created on first use and kept until the program ends, so records last from test to test unless
  // reset.
  static Handoffs h;
  return h;
}

Station::Station(const std::string& time, const std::string& sound_log)
    : TestStation(time, sound_log) {
  // Discards what an earlier test recorded or scripted.
  handoffs() = Handoffs{};
  z.tables.Stations[0] = report("N0CALL", "3900.00N", "07700.00W", "Home");
  z.tables.Statuses[0] = record("N0CALL", "121200", ">121200zStartup.");
}

text::Rec80 record(const std::string& call, const std::string& heard, const std::string& info) {
  // With a six-digit time, the time starts at column 11 and the information at 18.
  return text::Rec80(text::pad(call, 9) + " " + heard + " " + info);
}

text::Rec80 report(const std::string& call, const std::string& lat, const std::string& lon,
                   const std::string& comment, char kind) {
  // The kind is made a string first, since adding a char to a literal would move a pointer. The
  // latitude then starts at column 26 and the longitude, after the slash, at 35.
  return record(call, "121200",
                std::string(1, kind) + "121200z" + lat + "/" + lon + ">" + "000/000" + comment);
}

}  // namespace testing
}  // namespace zorv
