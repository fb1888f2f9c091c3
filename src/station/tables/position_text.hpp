// Positions in station records: the record columns read as degrees (north and west positive)
// and degrees written back as the 18-character DDMM.mmN/DDDMM.mmW text of columns 26-43.
#pragma once

#include <string>

#include "common/text/record.hpp"

namespace zorv {

struct RecordPosition {
  char kind = ' ';         // column 18
  std::string symbol;      // table character (column 34) + code character (column 44)
  float lat = 0, lon = 0;  // degrees, north and west positive
};
RecordPosition decode_position(const text::Rec80& record);

std::string format_position(float lat, float lon);

}  // namespace zorv
