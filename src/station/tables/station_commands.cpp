// Showing stations to the operator: hooking an entry, stepping through the weather stations
// and the OPERATIONS "Find" command.
#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/position_text.hpp"
#include "station/tables/station_table.hpp"
#include "station/tables/station_tables_handoffs.hpp"

namespace zorv {

namespace {

// Takes the code character in column 44, the second half of the symbol that decode_position
// returns.
bool weather_code(char code) {
  return code == '_' || code == 'W';
}

// The list-page row of an entry once the page starts at the entry's block of 16.
int cursor_row(int index, int& top) {
  // Index 37 gives top 32 and row 10, as the division drops the remainder. Writing top changes the
  // caller's PositsTop or LatestTop before the page is drawn.
  top = kPageRows * (index / kPageRows);
  int row = index - top + 5;
  return row < 4 || row > 24 ? 4 : row;
}

// The last entry 1..count whose first n characters, upper-cased, equal the answer.
int last_prefix_match(const std::array<text::Rec80, kTableRecords>& recs, int count,
                      const std::string& answer) {
  // The loop runs to the end, so of several matches the highest index wins; entry 0, the own one,
  // is not searched.
  int found = -1;
  for (int i = 1; i <= count; ++i) {
    if (text::ucase(recs[i].view(1, answer.size())) == answer) found = i;
  }
  return found;
}

void find_grid_square(Zorv& z, const std::string& locator) {
  auto& s = z.settings;
  float lat = 0, lon = 0;
  if (!grid_square_position(z, locator, lat, lon)) return;
  s.ViewLat = lat;
  s.ViewLon = lon;
  // A range of 100 becomes 64 and one of 1024 becomes 512; 128 to 512 stay as they are.
  if (s.ViewRange < 128) {
    s.ViewRange = 64;
  } else if (s.ViewRange > 512) {
    s.ViewRange = 512;
  }
  choose_and_load_maps(z);
}

}  // namespace

// Shows the entry without changing Hooked: a caller that wants it hooked sets Hooked first, and
// any other index is drawn as the cursor's station. Index 0, the own station, is accepted.
void hook_station(Zorv& z, int index) {
  auto& t = z.tables;
  if (index < 0 || index > t.PositCount) return;
  const text::Rec80& rec = t.Stations[index];
  RecordPosition p = decode_position(rec);
  // A new entry from add_station has position 0/0, which counts as none here, so the cursor goes
  // to the view position instead.
  if (p.lat == 0 && p.lon == 0) {
    move_map_cursor(z, z.settings.ViewLat, z.settings.ViewLon);
  } else {
    move_map_cursor(z, p.lat, p.lon);
  }
  // The status entry is looked up first, so that the detail rows show this station's status.
  find_status(z, rec.view(1, 9));
  const bool hooked = index == t.Hooked;
  int colour = hooked ? 14 : 10;
  if (weather_code(rec.at(44))) colour = 9;
  show_station_detail(z, colour);
  show_hook_lines(
      z, std::string(hooked ? " Hooked " : " Cursr@ ") + rec.col(1, 9) + std::string(24, ' '),
      " Pos:" + text::pad(rec.view(18), 75));
  show_hook_circle(z, index, colour);
  if (hooked) {
    frame_prompt_notice(
        z, " HOOKED:  All-bcns, Del, Move (Move cursr, hit INS), ENTER to unhook, Send ", 14);
  }
}

void next_weather_station(Zorv& z) {
  auto& t = z.tables;
  for (int i = std::max(t.LastWxHooked + 1, 0); i <= t.PositCount; ++i) {
    if (!weather_code(t.Stations[i].at(44))) continue;
    t.LastWxHooked = i;
    show_weather_text(z, i);
    t.Hooked = -1;
    hook_station(z, i);
    return;
  }
  // No weather station is left, so the next call starts again at entry 0.
  t.LastWxHooked = -1;
  frame_second_line_message(z, "", 0);
}

void find_station_command(Zorv& z) {
  auto& t = z.tables;
  std::string answer = frame_ask(z, "Enter CALLSIGN or [GridSquare");
  if (answer.empty()) return;
  if (answer[0] == '[') {
    find_grid_square(z, answer);
    return;
  }
  t.CurStatus = last_prefix_match(t.Statuses, t.StatusCount, answer);
  t.CurStation = last_prefix_match(t.Stations, t.PositCount, answer);
  if (t.CurStatus < 0 && t.CurStation < 0) {
    frame_alert_and_wait(z, "STATION " + answer + " NOT FOUND!");
    return;
  }
  const std::string page = station_context(z).page;
  if (page == "MAP") {
    if (t.CurStation >= 0) {
      t.Hooked = t.CurStation;
      hook_station(z, t.CurStation);
    } else {
      show_station_detail(z, 10);
      frame_bottom_row(z, " CALL:  " + t.Statuses[t.CurStatus].col(1, 9) + std::string(24, ' '));
    }
    return;
  }
  // At least one of the two indexes is a found entry here. A station match leads to POSITS only
  // from that page or when no status matched; otherwise CurStatus is a found entry and a status
  // list can show it.
  if (t.CurStation >= 0 && (page == "POSITS" || t.CurStatus < 0)) {
    show_list_page(z, "POSITS", cursor_row(t.CurStation, t.PositsTop));
  } else {
    std::string shown = page == "LSH" || page == "LSD" ? page : "LSL";
    show_list_page(z, shown, cursor_row(t.CurStatus, t.LatestTop));
  }
}

}  // namespace zorv
