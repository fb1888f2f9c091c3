/*
 * Defines the functions through which the intake hands work on, so a test program links these and
 * must not link other definitions of them. The recorders copy their arguments into one shared
 * IntakeHandoffs object, and the answering functions return what a test has put there.
 * IntakeStation resets that object when built, feed then drives the intake loop, and station and
 * status look up the resulting records. Answers must therefore be set after the station is built,
 * and two stations alive at once share one set of records.
 */
#include "recording_intake_handoffs.hpp"

#include "common/text/basic.hpp"
#include "station/tables/station_table.hpp"

namespace zorv {

using testing::intake_handoffs;

IntakeContext intake_context(Zorv&) {
  return intake_handoffs().context;
}
// The column goes in front because last_tag searches for it.
void status_line_write(Zorv&, int column, std::string_view text) {
  intake_handoffs().status_line.push_back(std::to_string(column) + ":" + std::string(text));
}
void view_line(Zorv&, std::string_view text) {
  intake_handoffs().view_lines.emplace_back(text);
}
void screen_mark(Zorv&, ScreenMark) {}
void bottom_message(Zorv&, std::string_view text, int) {
  intake_handoffs().bottom.emplace_back(text);
}
void show_silence_text(Zorv&, std::string_view text) {
  intake_handoffs().silence_text.emplace_back(text);
}
void show_move_line(Zorv&, int) {}
void sound_cue(Zorv&, int cue) {
  intake_handoffs().sounds.push_back(cue);
}
// A fixed fraction makes random delays exact: 0.5 of a 30-second range is 15.
float random_fraction(Zorv&) {
  return intake_handoffs().random;
}
// Does nothing, so tests see the transmitter go off through settings.XmtEnabled instead.
void silence_transmitter(Zorv&, float) {}
void comm_terminal_line(Zorv&, std::string_view line, char device) {
  intake_handoffs().comm.push_back(std::string(1, device) + std::string(line));
}
void write_gps_port(Zorv&, std::string_view text) {
  intake_handoffs().gps_port.emplace_back(text);
}
std::string current_path_text(Zorv& z) {
  return z.settings.UnprotoPath;
}
void autospace_trigger(Zorv&, float) {
  ++intake_handoffs().autospace;
}
void move_message_lines(Zorv&, float base, float step) {
  intake_handoffs().message_moves.push_back({base, step});
}
void cw_alert(Zorv&) {
  ++intake_handoffs().cw_alerts;
}
void cw_send(Zorv&, std::string_view text) {
  intake_handoffs().cw.emplace_back(text);
}
void refresh_weather_display(Zorv&, int) {}
void refresh_telemetry_page(Zorv&) {
  ++intake_handoffs().telemetry_refreshes;
}

void handle_message(Zorv&, std::string_view line, int colon, std::string_view sender) {
  intake_handoffs().messages.push_back(std::to_string(colon) + "|" + std::string(line) + "|" +
                                       std::string(sender));
}
void message_to_own_call(Zorv&, std::string_view text) {
  intake_handoffs().own_call_messages.emplace_back(text);
}
RawWeather raw_weather(Zorv&, std::string_view sender, std::string_view, int kind, int offset) {
  intake_handoffs().weather_calls.push_back(std::string(sender) + " " + std::to_string(kind) + " " +
                                            std::to_string(offset));
  return intake_handoffs().weather;
}
// A negative setting passes the given colour through; 0 and above replaces it, so colour 0 can be
// forced too.
int weather_alarm_test(Zorv&, const text::Rec80&, int colour) {
  int c = intake_handoffs().alarm_colour;
  return c < 0 ? colour : c;
}
DxDecode dx_cluster_decode(Zorv&, std::string_view, int, std::string_view, std::string_view) {
  return {};
}
std::optional<text::Rec80> decode_nmea(Zorv&, std::string_view line, int before,
                                       std::string_view call) {
  intake_handoffs().nmea_calls.push_back(std::to_string(before) + "|" + std::string(call) + "|" +
                                         std::string(line));
  return intake_handoffs().nmea_record;
}
// Hands out the queued answers in order, one per call, and a default one once the queue is empty.
ArnavDecode decode_arnav(Zorv&, std::string_view, int) {
  auto& q = intake_handoffs().arnav;
  if (q.empty()) return {};
  ArnavDecode a = q.front();
  q.pop_front();
  return a;
}
void satellite_page_line(Zorv&, std::string_view) {}
// Besides recording the call, puts the unit into the caller's record at column 45.
void df_report_writer(Zorv&, float bearing, int hits, int quality, std::string_view unit,
                      text::Rec80& record) {
  intake_handoffs().df_reports.push_back(text::number_text(bearing) + " " + std::to_string(hits) +
                                         " " + std::to_string(quality) + " " + std::string(unit));
  record.set(45, unit);
}

namespace testing {

// Built on first use, so it is ready whichever source file asks first.
IntakeHandoffs& intake_handoffs() {
  static IntakeHandoffs h;
  return h;
}

std::string IntakeHandoffs::last_tag() const {
  // Walks back from the newest entry. Testing the start of the text keeps "12:" from passing as
  // column 2.
  for (auto it = status_line.rbegin(); it != status_line.rend(); ++it) {
    if (it->starts_with("2:")) return it->substr(2);
  }
  return {};
}

IntakeStation::IntakeStation() {
  // Runs after the Station base is built, so anything recorded during that is wiped as well.
  intake_handoffs() = IntakeHandoffs{};
}

std::string IntakeStation::feed(const std::vector<std::string>& lines) {
  ScriptedLines source(lines);
  intake_loop(z, source);
  return z.intake.tag;
}

std::string IntakeStation::station(const std::string& call) {
  auto& t = z.tables;
  // Index 0 is the own station and is skipped. Comparing all nine columns with the padded call
  // keeps K2 from matching K2XYZ; the first match wins.
  for (int i = 1; i <= t.PositCount; ++i) {
    if (t.Stations[i].view(1, 9) == text::pad(call, 9)) return t.Stations[i].trimmed();
  }
  return {};
}

std::string IntakeStation::status(const std::string& call) {
  auto& t = z.tables;
  for (int i = 1; i <= t.StatusCount; ++i) {
    if (t.Statuses[i].view(1, 9) == text::pad(call, 9)) return t.Statuses[i].trimmed();
  }
  return {};
}

}  // namespace testing
}  // namespace zorv
