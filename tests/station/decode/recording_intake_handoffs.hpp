// Test versions of the intake's hand-offs, of the later decoders and of the two frame and sound
// routines the intake calls (bottom_message, sound_cue): they record what the intake handed
// over and give the answers a test sets up.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "../tables/recording_handoffs.hpp"
#include "station/core/sound_cue.hpp"
#include "station/decode/decoder_handoffs.hpp"
#include "station/decode/intake_handoffs.hpp"
#include "station/decode/packet_intake.hpp"
#include "station/tables/screen_frame.hpp"

namespace zorv::testing {

struct MessageMove {
  float base = 0, step = 0;
};

struct IntakeHandoffs {
  IntakeContext context;
  float random = 0;
  std::vector<std::string> status_line;  // "column:text"
  std::vector<std::string> view_lines, bottom, comm, gps_port, silence_text;
  std::vector<int> sounds;
  std::vector<MessageMove> message_moves;
  int autospace = 0, cw_alerts = 0, telemetry_refreshes = 0;
  std::vector<std::string> cw;
  // Later decoders.
  std::vector<std::string> messages;  // "colon|line|sender"
  std::vector<std::string> own_call_messages;
  RawWeather weather;
  std::vector<std::string> weather_calls;
  int alarm_colour = -1;  // what the weather alarm test answers; -1: the colour given
  std::deque<ArnavDecode> arnav;
  std::vector<std::string> nmea_calls;
  std::optional<text::Rec80> nmea_record;
  std::vector<std::string> df_reports;
  std::string last_tag() const;
};
IntakeHandoffs& intake_handoffs();

// A station on the test platform with an own station N0CALL at 3900.00N/07700.00W and fresh
// hand-off records.
struct IntakeStation : Station {
  IntakeStation();
  // Feeds the lines through the intake loop (with the station update); gives the last tag.
  std::string feed(const std::vector<std::string>& lines);
  // The station-table and status records of a call ("" when absent).
  std::string station(const std::string& call);
  std::string status(const std::string& call);
};

// A line source that hands out the given lines.
class ScriptedLines : public LineSource {
 public:
  explicit ScriptedLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool characters_waiting() override { return next_ < lines_.size(); }
  std::string read_line() override { return lines_[next_++]; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

}  // namespace zorv::testing
