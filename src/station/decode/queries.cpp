/*
 * Answers requests from other stations, either with an immediate reply or by bringing the own
 * transmit times forward. handle_query reads a three-letter kind from the line and passes control
 * to the direct list, the station lookup or, for a kind it does not single out, general_query. The
 * other entry points test a packet's text and return true when they took it. Stations[0] is the
 * own report throughout.
 */
#include "station/decode/queries.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/text/basic.hpp"
#include "station/core/sound_cue.hpp"
#include "station/core/zorv.hpp"
#include "station/decode/intake_handoffs.hpp"
#include "station/tables/position_text.hpp"
#include "station/tables/screen_frame.hpp"
#include "station/tables/station_table.hpp"
#include "station/tables/station_tables_handoffs.hpp"

namespace zorv {

namespace {

using columns::mid;

constexpr int kPlainText = 1, kReport = 2;  // transmit kinds

// The stations heard direct, as the "D" reply lists them.
std::string direct_list(const StationTables& t) {
  std::string list;
  for (int i = 1; i <= t.StatusCount; ++i) {
    const text::Rec80& path = t.PathLine[i];
    if (path.at(1) != '*') continue;
    // The call starts at column 2, after the star. In "*N0CALL>" the ">" stands at column 8, so 8
    // - 2 = 6 characters are taken.
    int gt = columns::find(path.view(), ">", 2);
    int len = gt > 0 ? std::min(gt - 2, 9) : 9;
    list += columns::mid(path.view(), 2, len) + " ";
  }
  return list;
}

// Heard counts of status entry i over the last 12 hour slots, newest first.
std::string heard_counts(const StationTables& t, int i) {
  std::string row;
  // The clamp keeps the slot index inside the table. With newest at 15 the loop reads slots 15 to
  // 4, with 5 it reads 5 to 1, and with 0 the row stays empty.
  const int newest = std::clamp(t.HourSlots, 0, kHourSlotCount - 1);
  for (int slot = newest; slot >= std::max(1, newest - 11); --slot) {
    int n = t.HourCounts[slot][i];
    row += n == 0 ? " . " : text::right(text::str_form(static_cast<float>(n)), 2) + " ";
  }
  return row;
}

// Matches by prefix, so a query for N0CALL also finds N0CALL-9, and each match gets its own reply.
// Position records are searched from 0 to include the own station, status records from 1.
void station_query(Zorv& z, std::string_view line, int base, const std::string& to) {
  const auto& t = z.tables;
  std::string call = text::rtrim(mid(line, base + 18, 9));
  if (call.empty()) return;  // an empty call would match every record held
  for (int i = 0; i <= t.PositCount; ++i) {
    if (t.Stations[i].view(1, call.size()) == call) {
      send_to_tnc(z, text::rtrim(t.Stations[i].col(1, 9) + "*" + t.Stations[i].col(19)), kReport);
    }
  }
  for (int i = 1; i <= t.StatusCount; ++i) {
    if (t.Statuses[i].view(1, call.size()) == call) {
      send_to_tnc(
          z, to + ":Hrd " + text::rtrim(t.Statuses[i].view(1, 9)) + " " + heard_counts(t, i) + "{:",
          kPlainText);
    }
  }
}

// A general query: answered by moving the own reports forward when the own position lies in
// the area asked about (the query's longitude is east positive, the station's west positive).
void general_query(Zorv& z, std::string_view line, int base, bool directed) {
  auto& t = z.tables;
  RecordPosition own = decode_position(t.Stations[0]);
  // Without an area in the query the centre is the own position, so both differences below are 0
  // and the test passes.
  double lat = own.lat, lon_east = -own.lon, radius = 8192;
  if (columns::length(line) - base > 19) {
    lat = text::val(mid(line, base + 7, 6));
    lon_east = text::val(mid(line, base + 14, 7));
    radius = text::val(mid(line, base + 22, 4));
  }
  double cosine = std::cos(lat * std::numbers::pi / 180);
  // A box test in degrees: a radius of 140 at latitude 60 allows 2 degrees of latitude and 4 of
  // longitude. Close to a pole the cosine would make the division blow up, so there the longitude
  // is not tested.
  bool inside = std::fabs(own.lat - lat) < radius / 70 &&
                (cosine < 1e-6 || std::fabs(own.lon + lon_east) < radius / (70 * cosine));
  if (!inside) return;

  const int s = z.settings.HfMode ? 2 : 1;
  float delay = 4.0f * s;
  // Broadcast queries with a radius of at least 8 (64 in HF mode) get a random extra wait, which
  // spreads the answers of many stations.
  if (!directed && !(std::pow(8.0, s) > radius)) {
    delay += static_cast<float>(text::int_floor(random_fraction(z) * 60 * s));
  }
  const float now = z.platform.clock().timer();
  TransmitSchedule& tx = z.transmit;
  // The minimum can only bring a transmission forward. With a delay of 4 the position is due now,
  // the status in 8 seconds and the objects from 12 seconds on.
  tx.NextPosit = std::min(tx.NextPosit, now + delay - 4);
  tx.NextStatusBeacon = std::min(tx.NextStatusBeacon, now + delay + 4);
  const float objects_at = now + delay + 8;
  for (int i = 1; i <= t.PositCount; ++i) {
    char kind = t.Stations[i].at(18);
    if ((kind == '+' || kind == '_') && t.NextTx[i] > objects_at) {
      // Adding the index gives each moved object its own second.
      t.NextTx[i] = objects_at + static_cast<float>(i);
    }
  }
  move_message_lines(z, objects_at, 2.0f * s);
}

// A blank list places no restriction on the sender. Otherwise a whole entry must equal the sender,
// so N0CALL does not cover N0CALL-1; commas and blanks both separate entries.
bool trusted(const Settings& s, const std::string& source) {
  std::string list = text::ucase(s.TrustedCalls), sender = text::rtrim(source);
  if (text::trim(list).empty()) return true;
  for (char& c : list) {
    if (c == ',') c = ' ';
  }
  std::size_t at = 0;
  while ((at = list.find_first_not_of(' ', at)) != std::string::npos) {
    // For the last entry end is npos: substr then takes the rest, and the next search ends the
    // loop.
    std::size_t end = list.find(' ', at);
    if (list.substr(at, end - at) == sender) return true;
    at = end;
  }
  return false;
}

std::string two_digits(int v) {
  return text::right("0" + std::to_string(v), 2);
}

bool silence_accepted(Zorv& z, const Packet& p) {
  const Settings& s = z.settings;
  auto& clock = z.platform.clock();
  // A key of 0 turns the silence command off altogether.
  if (s.SilenceKey == 0 || !trusted(s, p.h.source)) return false;
  int hour = static_cast<int>(clock.timer()) / 3600 % 24;
  if (p.info_text(19, 2) != two_digits(hour) || p.info_text(32, 2) != two_digits(clock.day())) {
    return false;
  }
  // The two number fields must multiply to the key: 12 and 30 fit a key of 360.
  double product = text::val(p.info_text(12, 3)) * text::val(p.info_text(25, 3));
  return product == static_cast<double>(s.SilenceKey);
}

}  // namespace

void handle_query(Zorv& z, std::string_view line, int base, std::string_view querying,
                  bool directed) {
  std::string to = text::pad(querying, 9);
  std::string kind = mid(line, base + 14, 3);
  if (kind == "RVP" || kind == "RVM" || kind == "RVO") return;
  if (kind == "RVD") {
    // In DX mode PathLine holds the mail listing that mail_listing_test fills, so there are no
    // heard paths to list; the query still ends here.
    if (!z.settings.DxMode)
      send_to_tnc(z, to + ":Dir= " + direct_list(z.tables) + "{:", kPlainText);
    return;
  }
  if (kind == "RVS") {
    station_query(z, line, base, to);
    return;
  }
  general_query(z, line, base, directed);
}

bool weather_request(Zorv& z, const Packet& p) {
  if (p.info_text(1, 4) != "?WX?" || z.tables.Stations[0].at(44) != '_') return false;
  z.transmit.NextPosit = z.platform.clock().timer() + random_fraction(z) * 30;
  return true;
}

bool ping_request(Zorv& z, const Packet& p) {
  auto& in = z.intake;
  const float now = z.platform.clock().timer();
  // A negative last_ping means none was taken yet. The absolute difference lets a clock that
  // restarted from 0 count as a long gap.
  if (p.info_text(1, 6) != "Ping! " || (in.last_ping >= 0 && std::fabs(now - in.last_ping) <= 10)) {
    return false;
  }
  in.last_ping = now;
  sound_cue(z, 5);
  return true;
}

bool remote_command(Zorv& z, const Packet& p) {
  std::string info = p.info_from(1);
  std::string log_head = text::pad(p.h.source, 9) + " " + time_stamp(z) + " ";
  // The 7-character head plus 15 symbols makes exactly 22, so substr always yields a full set.
  if (info.starts_with("!ZORV1<") && info.size() == 22) {
    z.settings.SsidSymbols = info.substr(7, 15);
    bottom_message(z, "SSID symbols set by " + text::rtrim(p.h.source), 14);
    add_traffic_line(z, log_head + info);
    return true;
  }
  if (info.starts_with("!ZORVM>") && silence_accepted(z, p)) {
    const float now = z.platform.clock().timer();
    show_silence_text(z, info);
    z.settings.XmtEnabled = kOff;
    z.intake.silence_start = now;
    silence_transmitter(z, now);
    add_traffic_line(z, log_head + info);
    return true;
  }
  return false;
}

}  // namespace zorv
