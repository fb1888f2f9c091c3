// Test versions of the tables' hand-offs: they record what the operations handed over and
// give the answers a test sets up.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/files.hpp"
#include "common/platform/platform.hpp"
#include "common/text/record.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/station_tables_handoffs.hpp"
#include "test_station.hpp"

namespace zorv::testing {

struct Handoffs {
  StationContext context;
  std::string stamp = "121200";
  std::deque<std::string> answers;  // prompt answers, upper case
  std::vector<std::string> asked;
  bool follow_moves = false;
  bool flush_empties = true;  // write_history empties the track memory
  bool grid_valid = false;
  float grid_lat = 0, grid_lon = 0;
  std::vector<std::string> calls;  // every hand-off in order, "name args"
  std::vector<std::string> sent;   // texts given to the TNC
  std::vector<std::string> printed;
  text::Rec80 drawn;  // the scratch record when a new report was drawn
  float cursor_lat = 0, cursor_lon = 0;
  std::string hook_head, hook_pos, shown_page;
  int shown_row = 0;
  bool called(const std::string& name) const;
};
Handoffs& handoffs();

// A station on the test platform with an own station and a fresh hand-off record.
struct Station : TestStation {
  explicit Station(const std::string& time = "2026-01-12 12:00:00",
                   const std::string& sound_log = "");
  StationTables& t() { return z.tables; }
};

// The callsign of the n-th made-up station: ST1, ST2, ...
inline std::string call_of(int n) { return "ST" + std::to_string(n); }

// A station record: call, Heard, then columns 18-80.
text::Rec80 record(const std::string& call, const std::string& heard, const std::string& info);
// A timestamped position report record with the given latitude/longitude texts and comment.
text::Rec80 report(const std::string& call, const std::string& lat, const std::string& lon,
                   const std::string& comment = "", char kind = '@');

}  // namespace zorv::testing
