// Packet intake: every line that the TNC prints in monitor mode is cleaned up, kept in the
// view buffer, parsed and dispatched to the decoders; the stations that decoding changed are
// stored in the station table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/text/record.hpp"

namespace zorv {

struct Zorv;
struct IntakeState;

// Where the intake reads monitor lines from (the TNC port).
class LineSource {
 public:
  virtual ~LineSource() = default;
  virtual bool characters_waiting() = 0;
  // One line without its CR, read with the one-second timeout; empty when none came.
  virtual std::string read_line() = 0;
};

struct Received {
  // The station-table record of a decoded report, for the station that CurStation names.
  std::optional<text::Rec80> record;
  // A line left by a decoder, to be processed as if it had just been received.
  std::string follow_on;
};

// Decodes one monitor line. The line is changed in place (prefixes and junk are stripped,
// objects, Mic-E and old beacons are rewritten). Sets CurStation and CurStatus, the receive
// tag and the flags of the intake state, and shows the tag on the status line.
Received receive_one_line(Zorv& z, std::string& line);

// Reads and decodes every line the source has waiting, with their follow-on lines, and runs
// the station update for each station that decoding changed.
void intake_loop(Zorv& z, LineSource& source);

// The 13 view buffer slots from the write index on, oldest first, as the VIEW page shows them.
std::vector<std::string> view_buffer_lines(const IntakeState& in);

}  // namespace zorv
