/*
 * Takes waiting lines from the port and carries each through clean-up, header parsing and a chain
 * of tests in which the first step that claims the line ends it. Decoders leave their outcome in
 * the intake state, in CurStation and CurStatus, and in the returned record; intake_loop then
 * turns these into station updates. A decoder can also leave a follow-on line, which goes through
 * the same steps before the next line is read. The order of the tests matters, because later steps
 * rely on columns that earlier ones have shifted or rewritten.
 */
#include "station/decode/packet_intake.hpp"

#include <algorithm>

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/decode/decoder_handoffs.hpp"
#include "station/decode/grid_square.hpp"
#include "station/decode/header_parser.hpp"
#include "station/decode/intake_handoffs.hpp"
#include "station/decode/mic_e.hpp"
#include "station/decode/object_rewrite.hpp"
#include "station/decode/position_formats.hpp"
#include "station/decode/queries.hpp"
#include "station/decode/raw_line.hpp"
#include "station/tables/station_table.hpp"

namespace zorv {

namespace {

using columns::at;
using columns::mid;

constexpr int kDfJr = 66;  // DfPortUnit of a dfJr sharing the TNC port

// Data of a device sharing the TNC port (SpmMode): the own GPS, an ARNAV or a dfJr. Exactly
// one of them is tried. True when the line was such data.
bool local_device_line(Zorv& z, std::string& line, Received& r) {
  const Settings& s = z.settings;
  auto& t = z.tables;
  auto& in = z.intake;
  // A sentence such as "$GPRMC," has its comma in column 7. While a two-line report is pending
  // this branch is passed over, so that decode_line can still match the second line to its
  // station.
  if (at(line, 1) == '$' && at(line, 7) == ',' && t.PendingNmeaStation < 0) {
    select_own_station(z);
    r.record = decode_nmea(z, line, 0, t.Stations[0].view(1, 9));
    return true;
  }
  if (s.ArnavMode) {
    int stx = columns::find(line, "\x02"), etx = columns::find(line, "\x03");
    // The STX must be in column 1 or directly after an ETX, and before column 8: ETX in column 3
    // with STX in column 4 is accepted.
    if (stx == 0 || stx >= 8 || (stx != 1 && stx != etx + 1)) return false;
    // The own callsign (9) and ">ZORV:" (6) form a header whose colon is in column 15. This is why
    // 15 is passed to the decoder and the decoded report is taken from column 16.
    line = t.Stations[0].col(1, 9) + ">ZORV:" + columns::from(line, stx);
    ArnavDecode a = decode_arnav(z, line, 15);
    select_own_station(z);
    in.tag = "ARN:";
    if (a.decoded) {
      text::Rec80 rec(t.Stations[0].col(1, 17) + columns::from(a.line, 16));
      in.tag += rec.trimmed();
      in.position_changed = true;
      in.follow_on = a.follow_on;
      r.record = rec;
    }
    return true;
  }
  if (s.DfPortUnit == kDfJr) {
    int pct = columns::find(line, "%");
    if ((pct != 1 && pct != 2) || columns::length(line) >= 12) return false;
    select_own_station(z);
    // A copy: the table entry itself is left alone here, and the changed record goes back through
    // r.record for the station update.
    text::Rec80 rec = t.Stations[0];
    df_report_writer(z, static_cast<float>(columns::whole(mid(line, pct + 1, 3))), 1,
                     columns::whole(mid(line, pct + 4, 1)), "/DFjr", rec);
    in.position_changed = true;
    r.record = rec;
    return true;
  }
  return false;
}

// Raw weather station data relayed over the air. True when the weather decoder took it.
bool raw_weather_line(Zorv& z, const Packet& p, Received& r) {
  int length = p.info_length();
  // Lines with 4 or 8 extra characters count as the basic length, so 46 and 50 become 42, and 53
  // and 57 become 49.
  if (length == 46 || length == 50) length = 42;
  if (length == 53 || length == 57) length = 49;
  const char first = p.info(1) == '*' ? '#' : p.info(1);
  int kind = 0, offset = 0;
  if (first == '#' && length == 14) {
    kind = 14, offset = p.h.colon + 1;
  } else if (p.info_text(1, 4) == "$ULT" && length == 49) {
    kind = 49, offset = p.h.colon + 4;
  } else if (p.info_text(1, 2) == "!!" && length == 42) {
    kind = 42, offset = p.h.colon + 1;
  }
  if (kind == 0) return false;
  RawWeather w = raw_weather(z, p.h.source, p.line, kind, offset);
  // Data the decoder does not take goes on through the ordinary steps.
  if (!w.consumed) return false;
  if (w.record) {
    ReceivedStation st = find_or_add_received_station(z, p.h.source);
    if (st.index > 0) {
      z.intake.position_changed = true;
      r.record = w.record;
    }
  }
  return true;
}

// The heard bookkeeping of an accepted packet: the AutoSpace trigger, the status entry, its
// raw header and direct-heard mark, and the hourly count. Gives info column 10.
char heard_bookkeeping(Zorv& z, Packet& p) {
  const Settings& s = z.settings;
  auto& t = z.tables;
  std::string& line = p.line;
  p.path = mid(line, p.h.source_end + 2, p.h.colon - p.h.source_end - 2);
  if (s.AutoSpace) {
    std::string path = current_path_text(z);
    // The first digipeater starts in column 6, after " VIA ", and ends before the next "/". With "
    // VIA ABC/DEF" the slash is in column 9 and the name is "ABC". The source is blank filled, so
    // only as many of its characters as the name has are compared.
    int slash = columns::find(path, "/", 7);
    int end = slash > 0 ? slash : columns::length(path) + 1;
    std::string digi = mid(path, 6, end - 6);
    if (!digi.empty() && digi == text::left(p.h.source, digi.size())) {
      autospace_trigger(z, z.platform.clock().timer());
    }
  }
  const char h = p.info(10);
  // The line now carries the "-" type of a killed report, but h keeps the "_" so that decode_line
  // can still recognise a killed object.
  if (h == '_') line[p.h.colon + 9] = '-';
  ReceivedStation status = find_received_status(z, p.h.source);
  // A killed report does not create a status entry for a source that has none.
  if (h == '_' && status.index < 0) return h;
  if (status.index < 0 && !status.own) add_status(z, p.h.source, z.intake.tag);
  const int i = t.CurStatus;
  if (i <= 0) return h;
  // In DxMode PathLine holds the mail list, so a header must not be written over it.
  if (!s.DxMode) {
    t.PathLine[i].clear(2);
    t.PathLine[i].set(2, text::left(line, static_cast<std::size_t>(p.h.colon - 1)));
    if (columns::find(line, "*", p.h.source_length + 1) == 0) t.PathLine[i].set(1, '*');
  }
  auto& count = t.HourCounts[std::clamp(t.HourSlots, 0, kHourSlotCount - 1)][i];
  // The hourly count stops at 99.
  count = static_cast<std::int16_t>(std::min(99, count + 1));
  return h;
}

// Positions, grid squares, status texts and the DX cluster for an accepted packet.
void decode_zorv_packet(Zorv& z, Packet& p, Received& r) {
  auto& t = z.tables;
  auto& in = z.intake;
  in.tag = "ZOR:";
  std::string grid_comment;
  std::optional<PositionReport> report = decode_position_report(z, p);
  // The grid decoder is tried only when no position was found.
  if (!report) report = decode_grid_report(z, p, grid_comment);
  if (report) store_position(z, p, *report);
  r.record = p.record;
  DxDecode dx;
  if (z.settings.DxMode) {
    dx = dx_cluster_decode(z, p.line, p.h.colon, p.path, grid_comment);
    if (dx.record && t.CurStation > 0) {
      in.position_changed = true;
      r.record = dx.record;
    }
  }
  // An object has no status entry of its own, so it skips this step. Without a position the whole
  // information field is the status text; with one, only a station whose status was still "NEW"
  // gets here, with the text that store_position left.
  if (!p.object && !dx.skip_status) {
    if (!report) {
      status_and_beacon(z, p, p.info_from(1));
    } else if (in.new_beacon) {
      status_and_beacon(z, p, p.status_text);
    }
  }
  if (t.Traffic[t.TrafficCount].view(18, 2) == "T#") refresh_telemetry_page(z);
}

// Steps of one line after the clean-up; a return ends the line.
void decode_line(Zorv& z, std::string& line, Received& r) {
  const Settings& s = z.settings;
  auto& t = z.tables;
  auto& in = z.intake;
  strip_port_prefix(line);
  // A connect notice keeps its leading stars.
  const bool connect_notice = line.starts_with("*** CON");
  if (!connect_notice) strip_junk(line, s.ArnavMode != 0);
  const IntakeContext device = intake_context(z);
  if (z.frame.CurrentPage == "VIEW") view_line(z, text::left(line, 78));
  if (line.size() > 12 && device.tnc_selected) show_raw_line(z, line);
  if (connect_notice && device.graphics) {
    comm_terminal_line(z, line, 'T');
    return;
  }
  // This comes after the view and raw displays, so an overlong line is still shown there although
  // it is not decoded.
  if (columns::length(line) > kMaxLineLength) {
    in.tag = "Long";
    return;
  }
  if (mid(line, 46, 2) == "Z " && mail_listing_test(z, line, 0)) return;
  if (s.SpmMode && local_device_line(z, line, r)) return;
  const int pending = t.PendingNmeaStation;
  if (pending > 0 && pending <= t.PositCount && mid(line, 4, 4) == "VTG,") {
    // The second line of a two-line report arrives without a header. CurStation must be set to the
    // pending station, since the returned record is stored for whichever station it names.
    in.tag = "LN2:";
    t.CurStation = pending;
    r.record = decode_nmea(z, line, 0, t.Stations[pending].view(1, 9));
    return;
  }
  if (line.starts_with("ZORV DE")) rewrite_old_beacon(line);

  // The packet refers to the line and does not copy it, so every change to the line below is seen
  // through p.info. A step that moves the text must also keep p.h.colon right.
  Packet p(line, parse_header(z, line));
  z.errors.progress = "finished Parsepak";
  if (p.h.verdict == kRejected) return;
  if (p.info_text(45, 2) == "Z " && mail_listing_test(z, line, p.h.colon)) return;
  // The own station's packets end here, before any of the steps that answer requests or count
  // stations as heard.
  if (find_received_station(z, p.h.source).own) {
    in.tag = "My:";
    return;
  }

  if (p.info(1) == '\x02' && s.ArnavMode) {
    ArnavDecode a = decode_arnav(z, line, p.h.colon);
    if (a.decoded) {
      line = a.line;
      in.follow_on = a.follow_on;
    }
  }
  if (p.h.verdict == kMicE) {
    std::string telemetry = decode_mic_e(z, line, p.h);
    // "T#MIC" and five values of four characters make 25, the width compared. Telemetry equal to
    // that on the newest traffic line is not added again.
    if (!telemetry.empty() && t.Traffic[t.TrafficCount].view(18, 25) != telemetry) {
      add_traffic_line(z, record_head(z, p.h.source) + telemetry);
    }
  }
  if (text::ucase(p.info_text(1, 6)) == "?ZORV?") {
    handle_query(z, line, p.h.colon, p.h.source, false);
    return;
  }
  if (weather_request(z, p)) return;
  if (p.info_text(1, 4) == "!ZOR" && remote_command(z, p)) return;
  if (ping_request(z, p)) return;
  if (raw_weather_line(z, p, r)) return;

  char h = heard_bookkeeping(z, p);
  const char f = p.info(1), g = p.info(11);
  bool message = false;
  if (f == ':' && g == ':') {
    h = ':';
    // Moving the colon past the ":" prefix puts the addressee in columns 1 to 9 and its closing
    // ":" in column 10, as in a message without the prefix. f and g keep the characters read
    // before the move.
    ++p.h.colon;
    message = true;
  }
  int dash = columns::find(line, "-", p.h.colon + 4);
  // An unprefixed message is recognised by its addressee: columns 7 to 9 are blank, or the first
  // dash from column 4 on is no later than column 7, as after a six-character callsign.
  message = message || p.info_text(7, 3) == "   " || (dash > 0 && dash <= p.h.colon + 7);

  std::string status = t.CurStatus >= 0 ? text::rtrim(t.Statuses[t.CurStatus].view(18)) : "";
  // An ID packet is decoded further only while the stored status still ends in "NEW"; after that
  // it only sets the tag.
  if (p.h.prefix == "ID" && !columns::ends_with(status, "NEW")) {
    in.tag = "ID: ";
    return;
  }
  if (h == ':' && message) {
    handle_message(z, line, p.h.colon, p.h.source);
    return;
  }
  if (f == ';' && (g == '*' || g == '_')) {
    h = g;
    // Without the ";" the name is in columns 1 to 9 and the live or killed flag in column 10,
    // which is the form rewrite_object reads.
    line.erase(static_cast<std::size_t>(p.h.colon), 1);
  }
  if ((h == '*' || h == '_') && rewrite_object(p)) {
    // The source is now the object's name, so the own-station test is repeated for it. A killed
    // object that is not in the table is dropped rather than added.
    ReceivedStation object = find_received_station(z, p.h.source);
    if (object.own) {
      in.tag = "My:";
      return;
    }
    if (h == '_' && object.index < 0) {
      in.tag = "Kld:";
      return;
    }
  }
  if (f == '$') {
    r.record = decode_nmea(z, line, p.h.colon, p.h.source);
    return;
  }
  decode_zorv_packet(z, p, r);
}

}  // namespace

Received receive_one_line(Zorv& z, std::string& line) {
  auto& in = z.intake;
  z.errors.progress = "In DoRcvPkt";
  in.tag = "Hrd:";
  in.follow_on.clear();
  in.position_changed = in.nmea_ready = in.new_beacon = false;
  Received r;
  decode_line(z, line, r);
  if (line.size() > 12) status_line_write(z, 2, in.tag);
  // The line is handed over and the state emptied, so the same follow-on line is not processed
  // twice.
  r.follow_on = std::move(in.follow_on);
  in.follow_on.clear();
  return r;
}

void intake_loop(Zorv& z, LineSource& source) {
  auto& t = z.tables;
  auto& in = z.intake;
  // Set only while the loop runs, because the source belongs to the caller.
  in.source = &source;
  const bool df_unit = z.settings.DfUnit != 0 || z.settings.DfPortUnit != 0;
  while (source.characters_waiting()) {
    std::string line = source.read_line();
    in.last_line_time = z.platform.clock().timer();
    z.errors.current_line = line;
    for (;;) {
      if (z.frame.CurrentPage == "SATS" && z.settings.SpmMode) {
        satellite_page_line(z, line);
        break;
      }
      if (line.size() > 2) {
        // Kept before decoding, since receive_one_line changes the line in place.
        in.view[in.view_index] = line;
        in.view_index = (in.view_index + 1) % kViewSlots;
      }
      in.previous_pending_nmea = -1;
      ++z.frame.channel_lines;
      Received r = receive_one_line(z, line);
      // Saved because the two NMEA updates below point CurStation at other stations.
      const int station = t.CurStation;
      auto valid = [&](int i) { return i >= 0 && i <= t.PositCount; };
      if (valid(in.previous_pending_nmea)) {
        t.CurStation = in.previous_pending_nmea;
        in.previous_pending_nmea = -1;
        station_update(z, in.previous_nmea_record);
      }
      if (in.nmea_ready && valid(t.PendingNmeaStation)) {
        t.CurStation = t.PendingNmeaStation;
        // Cleared before the update, so the finished report no longer counts as pending.
        t.PendingNmeaStation = -1;
        in.pending_nmea_start = 0;
        station_update(z, in.nmea_record);
      }
      if (valid(station) && in.position_changed && r.record) {
        t.CurStation = station;
        station_update(z, *r.record);
      }
      // Written again here for short lines too, which receive_one_line leaves out.
      if (!df_unit) status_line_write(z, 2, in.tag);
      if (r.follow_on.empty()) break;
      line = std::move(r.follow_on);
    }
  }
  in.source = nullptr;
}

std::vector<std::string> view_buffer_lines(const IntakeState& in) {
  std::vector<std::string> lines;
  // The write index names the slot to be overwritten next, hence the oldest: at index 5 the order
  // is 5 to 12, then 0 to 4.
  for (int k = 0; k < kViewSlots; ++k) lines.push_back(in.view[(in.view_index + k) % kViewSlots]);
  return lines;
}

}  // namespace zorv
