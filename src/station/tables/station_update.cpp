// The station update: how a decoded report is merged into its station-table entry.
#include <cmath>

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/position_text.hpp"
#include "station/tables/station_table.hpp"
#include "station/tables/station_tables_handoffs.hpp"

namespace zorv {

namespace {

// A report with "%" or "&" in its type, time or position columns is not a position.
bool rejected(const text::Rec80& w) {
  std::size_t at = text::instr(w.view(), "%", 18);
  if (at >= 18 && at <= 43) return true;
  at = text::instr(w.view(), "&", 18);
  return at >= 18 && at <= 43;
}

float number(const text::Rec80& r, std::size_t col, std::size_t len) {
  return static_cast<float>(text::val(r.view(col, len)));
}

// The position filter: has the report moved the station (or changed its comment)?
bool moved(const Settings& s, const text::Rec80& w, const text::Rec80& stored) {
  const bool fine = s.PositionFilter != 0;
  const float threshold = fine ? 0.005f : 0.04f;
  char code = w.at(44);
  if (fine && (code == '_' || code == 'W' || code == '\\')) return true;
  if (std::fabs(number(w, 26, 7) - number(stored, 26, 7)) > threshold) return true;
  if (std::fabs(number(w, 35, 8) - number(stored, 35, 8)) > threshold) return true;
  return text::rtrim(w.view(52)) != text::rtrim(stored.view(52));
}

// Erases the old symbol, follows a tracked station, raises the proximity alarm (or moves the
// home position for the own station) and draws the new report through the scratch record.
void show_report(Zorv& z, int i, const text::Rec80& w, const StationContext& ctx) {
  auto& t = z.tables;
  text::Rec80& stored = t.Stations[i];
  erase_old_symbol(z, i);
  RecordPosition p = decode_position(w);
  if (stored.at(10) == 'T' && follow_station(z, p.lat, p.lon)) {
    choose_and_load_maps(z);
    frame_top_mode_message(z, "   AUTO-TRACK MODE IS ON", 14);
  }
  if (i > 0) {
    if (ctx.alarm_range > 0 && std::fabs(z.settings.HomeLat - p.lat) < ctx.alarm_range &&
        std::fabs(z.settings.HomeLon - p.lon) < ctx.alarm_range) {
      t.AlarmStation = i;
      stored.set(10, 'A');
    }
  } else if (!ctx.pseudo_mode) {
    z.settings.HomeLat = p.lat;
    z.settings.HomeLon = p.lon;
  }
  // The scratch copy carries the stored mark, so that the station is drawn as it is stored.
  text::Rec80& scratch = t.Stations[kScratchStation];
  scratch = w;
  scratch.set(10, stored.at(10));
  draw_new_report(z, kScratchStation);
}

// Appends the stored record to the track memory, flushing it first when it is full. When the
// flush could not empty it, the oldest record makes room.
void remember_track(Zorv& z, const text::Rec80& record) {
  auto& t = z.tables;
  if (t.TrackCount >= kTrackFlushAt) write_history(z);
  if (t.TrackCount >= kTrackRecords - 1) {
    for (int k = 1; k < t.TrackCount; ++k) t.Track[k] = t.Track[k + 1];
    t.TrackCount = kTrackRecords - 2;
  }
  t.Track[++t.TrackCount] = record;
}

}  // namespace

void station_update(Zorv& z, const text::Rec80& w) {
  auto& t = z.tables;
  const int i = t.CurStation;
  if (i < 0 || i > t.PositCount) return;
  clear_own_fix(z);
  if (rejected(w)) return;
  // The own entry only ever takes the own station's reports.
  if (i == 0 && w.view(1, 9) != t.Stations[0].view(1, 9)) return;

  text::Rec80& stored = t.Stations[i];
  const bool has_moved = moved(z.settings, w, stored);
  if (stored.at(10) == 'A' && has_moved) t.AlarmStation = i;

  const StationContext ctx = station_context(z);
  if ((ctx.page == "MAP" || ctx.two_pages) && !ctx.doze) show_report(z, i, w, ctx);

  char kind = stored.at(18);
  if (z.settings.NetRole == 0 || (kind != '+' && kind != '_')) {
    stored.set(1, w.view(1, 9));
    if (w.at(10) == '%') {
      stored.set(11, w.view(11));
    } else {
      stored.set(11, text::rtrim(w.view(11)));
    }
  }

  if (has_moved) remember_track(z, stored);
  if (ctx.page == "POSITS" || ctx.two_pages) change_notice(z, stored, " Pos");
  if (z.settings.StreetsOutput) write_streets_file(z);
}

}  // namespace zorv
