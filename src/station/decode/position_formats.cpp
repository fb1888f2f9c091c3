/*
 * Recognises the two position layouts and brings both into one record form: 17 columns of source
 * and time, then the report, so that information column n becomes record column n + 17.
 * store_position files such a record under its station and decides whether the status step has to
 * follow. status_and_beacon keeps the latest status text and announces it only when it has
 * changed. Both work on the status entry that CurStatus names, which must be set beforehand.
 */
#include "station/decode/position_formats.hpp"

#include "common/text/basic.hpp"
#include "station/core/sound_cue.hpp"
#include "station/core/zorv.hpp"
#include "station/decode/decoder_handoffs.hpp"
#include "station/decode/intake_handoffs.hpp"
#include "station/tables/station_table.hpp"
#include "station/tables/station_tables_handoffs.hpp"

namespace zorv {

namespace {

using columns::at;
using columns::ends_with;

bool matches(char c, std::string_view allowed) {
  return c == '\0' || allowed.find(c) != std::string_view::npos;
}

bool is_weather_symbol(char c) {
  return c == '_' || c == 'W';
}

// A "!" at or after column 7 whose 5th and 15th following characters are both "."; only the
// first "!" is looked at.
int located_bang(std::string_view line) {
  int bang = columns::find(line, "!", 7);
  if (bang > 0 && at(line, bang + 5) == '.' && at(line, bang + 15) == '.') return bang;
  return 0;
}

}  // namespace

std::string record_head(Zorv& z, const std::string& source) {
  return text::pad(source, 9) + " " + time_stamp(z) + " ";
}

bool timestamped_layout(const Packet& p) {
  // A missing column matches, so an empty field would pass each of these tests; the separate check
  // of column 1 prevents that.
  return matches(p.info(16), "NSns") && matches(p.info(26), "EWew") && matches(p.info(8), "/z!h") &&
         p.info(1) != '\0' && matches(p.info(1), "@=*-/");
}

std::optional<PositionReport> decode_position_report(Zorv& z, const Packet& p) {
  PositionReport r;
  if (int bang = located_bang(p.line)) {
    // The eight filler characters stand in for the type and time, so the latitude starts in record
    // column 26 and the symbol falls in column 44, as in a timestamped report.
    r.record = record_head(z, p.h.source) + "!******/" + columns::from(p.line, bang + 1);
    r.comment = columns::from(p.line, bang + 20);
    return r;
  }
  if (!timestamped_layout(p)) return std::nullopt;
  r.record = record_head(z, p.h.source) + p.info_from(1);
  r.time_part = p.info_text(1, 8);
  // Record column 48 is information column 31. A "/" there is the one between course and speed in
  // columns 28 to 34, so the comment starts after them.
  r.comment = p.info_from(r.record.at(48) == '/' ? 35 : 28);
  return r;
}

void store_position(Zorv& z, Packet& p, PositionReport report) {
  auto& t = z.tables;
  auto& in = z.intake;
  z.errors.progress = "finish";
  text::Rec80& w = report.record;
  ReceivedStation st = find_received_station(z, p.h.source);
  if (st.own) {
    in.tag = "My:";
    return;
  }
  // A killed report must not add a station that is not in the table.
  if (w.at(18) == '-' && st.index < 0) {
    in.tag = "Kll:";
    return;
  }
  bool alarm = false;
  if (is_weather_symbol(w.at(44))) {
    if (st.index < 0 || w.view(52, 2) == "/T") {
      alarm = weather_alarm_test(z, w, 0) == 12;
    } else {
      if (w.view(45, 6) == "WIDE-R") t.Stations[st.index].set(80, 'w');
      w.clear(45);
    }
  }
  in.tag = "Pos:";
  in.position_changed = true;
  // Added only now, because the tests above depend on whether the station was already known; the
  // alarm result waits for its index.
  if (st.index < 0) st.index = add_station(z, p.h.source);
  const int i = st.index;
  if (alarm) {
    t.AlarmStation = i;
    t.Stations[i].set(10, 'A');
  }
  if (p.h.destination.starts_with("SP")) t.Stations[i].set(10, 'S');
  refresh_weather_display(z, i);
  t.CurStation = i;
  p.record = w;
  if (p.object || t.CurStatus <= 0) return;

  text::Rec80& status = t.Statuses[t.CurStatus];
  std::string stored = text::rtrim(status.view(18));
  // A status still ending in "NEW" has no text yet, so the text is left for status_and_beacon.
  // Otherwise a repeated comment only renews the time in columns 11 to 16.
  if (ends_with(stored, "NEW")) {
    p.status_text = report.time_part + report.comment;
    in.new_beacon = true;
  } else if (ends_with(stored, text::rtrim(report.comment))) {
    status.set(11, time_stamp(z), 6);
  }
}

void status_and_beacon(Zorv& z, const Packet& p, const std::string& text) {
  auto& t = z.tables;
  auto& in = z.intake;
  const Settings& s = z.settings;
  const int i = t.CurStatus;
  if (i <= 0) return;
  text::Rec80& status = t.Statuses[i];
  // The stored text is cut at the end of the record; compare what fits there.
  std::string fitted = text::rtrim(text::left(text, 80 - 17));
  // Compared before the record is overwritten. An unchanged text still renews the stored time, but
  // makes no traffic line or sound.
  bool changed = !ends_with(text::rtrim(status.view(18)), fitted);
  in.tag = "BCN:";
  status = record_head(z, p.h.source) + text;
  if (!changed) return;
  if (!s.DxMode) {
    char kind = text.empty() ? ' ' : text[0];
    bool whole_line = s.SpaceFormat || s.MscatterFormat;
    // These kinds count as status reports and are listed whatever OtherBeaconsFilter says; other
    // texts are listed only when it is off.
    if (kind == '@' || kind == ':' || kind == '_' || whole_line) kind = '>';
    if (kind == '>' || !s.OtherBeaconsFilter) {
      add_traffic_line(z, whole_line ? std::string_view(p.line) : status.view());
      cw_alert(z);
    }
  }
  in.tag = "New:";
  sound_cue(z, 6);
  change_notice(z, status, " Bcn");
}

}  // namespace zorv
