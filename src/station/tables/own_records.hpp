// Index 0 of the station and status tables: the station itself. Its station record is what
// every own position report is built from, its status record the own status beacon. With them
// the indexes that the last station and status lookups found (-1 for none).
#pragma once

#include "common/text/record.hpp"

namespace zorv {

struct OwnRecords {
  text::Rec80 station;  // the own station record
  text::Rec80 status;   // the own status record
};

struct Lookups {
  int CurStation = -1;
  int CurStatus = -1;
};

}  // namespace zorv
