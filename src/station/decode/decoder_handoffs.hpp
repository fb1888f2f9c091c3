// The decoders that the intake dispatches to and that live with their own formats: messages,
// raw weather and the weather alarm test, the DX cluster, NMEA and ARNAV, the DF units and the
// satellite page. Each is one named function with a default body in decoder_handoffs.cpp that
// takes nothing from the packet, so such packets go the intake's way and no further until
// their decoder fills the body in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/text/record.hpp"

namespace zorv {

struct Zorv;

// --- Messages, acknowledgements and bulletins
// A message or the older message form: the line, the position of the ":" before the addressee
// and the sender (9 characters).
void handle_message(Zorv& z, std::string_view line, int colon, std::string_view sender);
// A packet whose destination is the own callsign: sender (9) + the first 67 characters of the
// information field, kept as an incoming message line.
void message_to_own_call(Zorv& z, std::string_view text);

// --- Weather
// Raw weather station data: sender (9), the line, the raw kind (14, 42 or 49) and the line
// column where the data starts. `consumed` ends the line; a record is stored for the sender.
struct RawWeather {
  bool consumed = false;
  std::optional<text::Rec80> record;
};
RawWeather raw_weather(Zorv& z, std::string_view sender, std::string_view line, int kind,
                       int offset);
// The weather alarm test of a text in record columns: gives 12 when an alarm limit is
// exceeded, else the colour given.
int weather_alarm_test(Zorv& z, const text::Rec80& text, int colour);

// --- DX cluster and telemetry
// Runs for every accepted packet while DxMode is on, after the position decoders: the line,
// the header colon, the destination-and-path text and the grid decoder's comment.
struct DxDecode {
  std::optional<text::Rec80> record;  // a position for the station CurStation names
  bool skip_status = false;           // spots and announcements are no status texts
};
DxDecode dx_cluster_decode(Zorv& z, std::string_view line, int colon, std::string_view path,
                           std::string_view grid_comment);

// --- NMEA and ARNAV
// An NMEA sentence: the line, the column just before its "$" (0 for the own GPS) and the
// callsign. Sets the pending state and the intake flags; gives the position record, if any.
std::optional<text::Rec80> decode_nmea(Zorv& z, std::string_view line, int before_dollar,
                                       std::string_view call);
// ARNAV data rebuilt as own callsign + ">ZORV:" + the data from the STX; the header colon.
struct ArnavDecode {
  bool decoded = false;
  std::string line;       // the line rewritten as a position report
  std::string follow_on;  // a waypoint line, processed next
};
ArnavDecode decode_arnav(Zorv& z, std::string_view line, int colon);
// The satellite page takes the line instead of the intake.
void satellite_page_line(Zorv& z, std::string_view line);

// --- DF units
// Writes a DF report (relative bearing, hits, quality, unit tag) into the record.
void df_report_writer(Zorv& z, float bearing, int hits, int quality, std::string_view unit,
                      text::Rec80& record);

}  // namespace zorv
