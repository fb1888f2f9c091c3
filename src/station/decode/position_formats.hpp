// Position reports: the timestamped layout, the "!" form found anywhere in a line, storing a
// decoded report for its station, and the status and beacon texts.
#pragma once

#include <optional>
#include <string>

#include "common/text/record.hpp"
#include "station/decode/packet.hpp"

namespace zorv {

struct Zorv;

// A decoded report: its station record and the status text it gives its station (the report
// time of a timestamped report followed by the comment).
struct PositionReport {
  text::Rec80 record;
  std::string time_part;
  std::string comment;
};

// Whether an information field has the timestamped layout: column 16 N or S, column 26 E or W,
// column 8 "/", "z", "!" or "h" (either case for the hemispheres; a column past the end of the
// field counts as matching) and a type character "@", "=", "*", "-" or "/".
bool timestamped_layout(const Packet& p);
// The "!" form (taking precedence) or the timestamped layout; nothing for other fields.
std::optional<PositionReport> decode_position_report(Zorv& z, const Packet& p);

// Stores a decoded report: finds or adds the station (never the own entry), tests weather
// reports against the alarms, sets the marks, leaves the record in the packet and updates
// the status table entry of a station (not of an object).
void store_position(Zorv& z, Packet& p, PositionReport report);

// The status and beacon step for a status entry above 0: the status record, the traffic list
// for a changed status report, the sounds and the tags "BCN:" and "New:".
void status_and_beacon(Zorv& z, const Packet& p, const std::string& text);

// The record columns 1-17 of a report received now: source + " " + DDHHMM + " ".
std::string record_head(Zorv& z, const std::string& source);

}  // namespace zorv
