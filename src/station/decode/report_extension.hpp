// What the display reads from a stored report beyond its position: course and speed, the PHG
// or DFS extension (with the defaults), the DF bearing report and the altitude.
#pragma once

#include <string>

#include "common/text/record.hpp"

namespace zorv {

struct ReportExtension {
  bool moving = false;  // course and speed are given
  int course = 0, speed = 0;
  std::string phg;  // "PHG" + 4 characters: as given, or the default for the station
  bool phg_given = false;
  std::string dfs;     // "DFS" + 4 digits, or empty
  int df_bearing = 0;  // DF symbol "\": bearing and number/range/quality digits
  std::string df_nrq;
  bool has_altitude = false;
  float altitude = 0;  // feet above sea level ("/A=" + 6 digits in the comment)
};

ReportExtension read_extension(const text::Rec80& record);

}  // namespace zorv
