// The header parser and the own-packet check.
#include "station/decode/header_parser.hpp"

#include <array>

#include "common/text/basic.hpp"
#include "station/core/sound_cue.hpp"
#include "station/core/zorv.hpp"
#include "station/decode/decoder_handoffs.hpp"
#include "station/decode/intake_handoffs.hpp"
#include "station/tables/screen_frame.hpp"

namespace zorv {

namespace {

using columns::at;
using columns::find;
using columns::mid;

constexpr std::array<std::string_view, 14> kZorvPrefixes = {
    "ZO", "BE", "MA", "ID", "CQ", "DF", "SK", "QS", "GP", "WX", "SP", "TE", "DR", "QT"};

constexpr std::string_view kCongrats =
    "CONGRATS!!!   YOUR PACKET WAS DIGIPEATED!!   EVERYONE ELSE SHOULD SEE YOU TOO! ";

bool on(Flag f) {
  return f != 0;
}

// Notes when the own packet was heard. A "*" between the source and the header colon means it was
// digipeated; one in the information field does not count.
void own_packet_check(Zorv& z, std::string_view line, const Header& h) {
  const float now = z.platform.clock().timer();
  auto& in = z.intake;
  in.own_heard = now;
  int star = find(line, "*", h.source_length + 3);
  bool digipeated = star > 0 && star < h.colon;
  if (!digipeated || !on(z.settings.SpaceFormat)) return;
  TransmitSchedule& tx = z.transmit;
  tx.DigiSuccess = true;
  in.digi_success_time = now;
  bottom_message(z, kCongrats, 14);
  screen_mark(z, ScreenMark::OwnDigipeated);
  sound_cue(z, 10);
  // After a success in SPACE format both beacons drop to the slowest rate, counted from now.
  tx.PositInterval = tx.StatusBeaconInterval = z.settings.MaxBeaconInterval;
  tx.NextPosit = tx.NextStatusBeacon = now + z.settings.MaxBeaconInterval;
}

// Where the destination ends: the first "," or "/" within 12 characters after the source,
// else the header colon.
int destination_end(std::string_view line, const Header& h) {
  int end = h.colon;
  // Column source_end + 1 is the ">", so a destination cut off here has 2 to 10 characters.
  for (int c = h.source_end + 4; c <= h.source_end + 12 && c < h.colon; ++c) {
    char ch = at(line, c);
    if (ch == ',' || ch == '/') {
      end = c;
      break;
    }
  }
  return end;
}

int last_gt_before(std::string_view line, int colon) {
  int last = 0;
  for (int c = 1; c < colon; ++c) {
    if (at(line, c) == '>') last = c;
  }
  return last;
}

}  // namespace

// Works through the line from left to right and returns early, with a tag naming the reason,
// before any verdict is set. Past those checks the tests run in order and a later one overrides an
// earlier one, so their order matters.
Header parse_header(Zorv& z, std::string_view line) {
  const Settings& s = z.settings;
  std::string& tag = z.intake.tag;
  Header h;
  tag = "To?";
  // The search starts at column 4, so a source has at least three characters; a missing ">" gives
  // -1 and fails the test below.
  h.source_length = find(line, ">", 4) - 1;
  h.colon = find(line, ":", 7);
  if (h.source_length < 3 || h.source_length > 10) {
    tag = "No>:";
    return h;
  }
  h.source_end = h.source_length;
  std::string source = mid(line, 1, h.source_length);
  // A "*" just before the ">" is a mark and not part of the callsign: "ABC*>" gives the source
  // "ABC", while `source_length` stays 4 and still counts the star.
  if (find(line, "*") == h.source_length) source.pop_back();
  if (on(s.MscatterFormat) && find(line, "*", h.source_length + 1) > 0) {
    tag = "Via?";
    return h;
  }
  h.source = text::pad(source, 9);
  // Padding to nine columns lets the source match the callsign field of the own record. This test
  // comes before the header checks and filters, so they do not touch own packets.
  if (!on(s.MscatterFormat) && s.NetRole == 0 && h.source == z.tables.Stations[0].view(1, 9)) {
    tag = "My:";
    own_packet_check(z, line, h);
    return h;
  }
  // A missing colon is 0 and is caught here by the test for less than 7. The two special formats
  // may carry a shorter information field.
  const int info_length = columns::length(line) - h.colon;
  if (h.colon < 7 || h.colon - h.source_length < 3 ||
      (!on(s.MscatterFormat) && !on(s.SpaceFormat) && info_length < 3)) {
    tag = "Hdr?";
    return h;
  }
  if (on(s.HfGateFilter) && find(line, "GATE", h.source_length + 1) > 0) {
    tag = "GFL*";
    if (z.frame.CurrentPage == "VIEW") screen_mark(z, ScreenMark::GateFiltered);
    return h;
  }
  if (s.TncType == -1) {
    // For this TNC type the destination starts after the last ">" before the colon, while `source`
    // keeps the text before the first one found.
    int gt = last_gt_before(line, h.colon);
    if (gt > 0) h.source_end = gt - 1;
  }
  int dest_end = destination_end(line, h);
  h.destination = mid(line, h.source_end + 2, dest_end - h.source_end - 2);
  std::string own = text::rtrim(z.tables.Stations[0].view(1, 9));
  // Parsing goes on after the hand-off, so the packet still gets its verdict from the filters
  // below.
  if (!own.empty() && h.destination == own) {
    message_to_own_call(z, h.source + mid(line, h.colon + 1, 67));
  }

  h.prefix = h.destination.substr(0, 2);
  auto info = [&](int n) { return at(line, h.colon + n); };
  if (h.destination.starts_with("DGPS")) {
    status_line_write(z, 6, " DGPS ACTIVE ON FREQ");
    if (on(s.DgpsMode) && on(s.GpsPresent)) {
      write_gps_port(z, columns::from(line, h.colon + 1) + "\r\n");
    }
    if (info(20) == '.') h.verdict = kAccepted;
  }
  for (auto p : kZorvPrefixes) {
    if (h.prefix == p) h.verdict = kAccepted;
  }
  // From here each active mode replaces the verdict instead of adding to it: with AltNetAddress
  // set, a "ZORV" destination accepted above is rejected again unless it begins with that address.
  if (on(s.SpecialMode)) {
    bool ack = text::ucase(mid(line, h.colon + 10, 4)) == ":ACK";
    h.verdict = h.destination.starts_with("SPCL") || ack ? kAccepted : kRejected;
  }
  if (!s.AltNetAddress.empty()) {
    h.verdict = h.destination.starts_with(s.AltNetAddress) ? kAccepted : kRejected;
  }
  if (on(s.GameMode)) {
    h.verdict = h.prefix == "GA" ? kAccepted : kRejected;
    if (h.verdict == kAccepted) {
      z.intake.his_move = columns::whole(mid(line, h.colon + 34, 4));
      show_move_line(z, z.intake.his_move);
    }
  }
  // This comes after the mode filters, so it lifts their rejections as well.
  if (on(s.SpaceFormat) || on(s.MscatterFormat) || !on(s.OtherBeaconsFilter) || info(1) == ']') {
    h.verdict = kAccepted;
  }
  if (h.verdict == kAccepted) tag = "ZOR";
  // The first information character has the last word: 29 or 28 gives kMicE even for a packet
  // rejected above, and replaces the tag.
  if (info(1) == 29) {
    h.verdict = kMicE;
    tag = "MIC";
  } else if (info(1) == 28) {
    h.verdict = kMicE;
    tag = "OLD";
  }
  return h;
}

}  // namespace zorv
