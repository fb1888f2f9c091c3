// The data extension of a station record (columns 45-51 and what follows): course and speed,
// the PHG or DFS text with the defaults, the DF bearing report, the altitude; and the screen
// point at a bearing and distance from a position.
#pragma once

#include <string>
#include <string_view>

#include "common/maps/projection.hpp"
#include "common/text/record.hpp"

namespace zorv::display {

struct ExtensionValues {
  float course = 0;  // degrees, 0 when absent
  float speed = 0;   // knots, 0 when absent; 1000 added for the "1" separator
  std::string course_text = "000", speed_text = "000";
  int comment_column = 45;             // 53 when an extension is present (and always for DF)
  std::string bearing_text, nrq_text;  // DF symbol only
  std::string phg;                     // "PHG" or "DFS" and four digits
  bool has_altitude = false;           // "/A=" and six digits after column 44
  float altitude = 0;                  // feet above sea level
};

ExtensionValues extension_values(const text::Rec80& record, std::string_view symbol);

// The screen point `distance` nautical miles from (lat, lon) at the bearing (degrees true); a
// bearing of 0 means no direction and gives the position itself. The distance is limited to
// eight times the view range.
maps::ScreenPoint offset_point(const maps::Projection& p, float bearing, float distance, float lon,
                               float lat);

}  // namespace zorv::display
