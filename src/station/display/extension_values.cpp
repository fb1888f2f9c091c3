/*
 * Turns a station record into the values and texts the display shows, and projects a bearing and
 * distance to a screen point. extension_values first reads course and speed, then lets the symbol
 * and the extension text override the default PHG and comment column.
 */
#include "station/display/extension_values.hpp"

#include <algorithm>
#include <cmath>

#include "common/text/basic.hpp"

namespace zorv::display {

namespace {

// A course or speed field: 0 when it holds "%" (a report that hides it).
float field_value(std::string_view f) {
  return f.find('%') != std::string_view::npos ? 0.0f : static_cast<float>(text::val(f));
}

}  // namespace

ExtensionValues extension_values(const text::Rec80& r, std::string_view symbol) {
  ExtensionValues e;
  const char c48 = r.at(48);
  if (c48 == '/' || c48 == '@' || c48 == '1') {
    e.course = field_value(r.view(45, 3));
    e.speed = field_value(r.view(49, 3));
    if (c48 == '1') e.speed += 1000;
    e.course_text = r.col(45, 3);
    e.speed_text = r.col(49, 3);
    e.comment_column = 53;
    e.phg = "PHG3020";
  } else {
    e.phg = "PHG3130";
  }
  const char code = symbol.size() > 1 ? symbol[1] : ' ';
  const std::string_view head = r.view(45, 3);
  if (code != '\\') {
    // Weather symbols keep this default even when the course branch above chose the moving one.
    if (code == '_' || code == 'W') e.phg = "PHG3130";
    if (head == "Pwr") {
      e.phg = "PHG" + r.col(48, 4);
      e.comment_column = 53;
    } else if (head == "PHG") {
      e.phg = r.col(45, 7);
      e.comment_column = 53;
    }
  } else {
    e.bearing_text = r.col(53, 3);
    e.nrq_text = r.col(57, 3);
    e.comment_column = 53;
    e.phg = head == "DFS" ? r.col(45, 7) : "PHG5230";
  }
  // A hidden field such as "%%%" reads as 0, so its text is replaced as well.
  if (e.course == 0) e.course_text = "000";
  if (e.speed == 0) e.speed_text = "000";
  const std::size_t at = text::instr(r.view(), "/A=", 45);
  // The last digit stands at column at + 8, which must not pass the record's width.
  if (at && text::Rec80::kWidth - at > 7) {
    e.has_altitude = true;
    e.altitude = static_cast<float>(text::val(r.view(at + 3, 6)));
  }
  return e;
}

maps::ScreenPoint offset_point(const maps::Projection& p, float bearing, float distance, float lon,
                               float lat) {
  if (bearing == 0) return {p.longitude_to_screen_x(lon), p.latitude_to_screen_y(lat)};
  const float d = std::min(distance, 8 * p.range());
  // Turns a compass bearing into an angle from east: bearing 90 gives 0, so 60 miles at the
  // equator become one degree of longitude. West is positive, hence the subtraction below.
  const float a = (90 - bearing) / 57.3f;
  const float dlat = std::sin(a) * d / 60;
  const float dlon = std::cos(a) * d / (60 * std::cos(p.view_lat() / maps::kDegreesPerRadian));
  return {p.longitude_to_screen_x(lon - dlon), p.latitude_to_screen_y(lat + dlat)};
}

}  // namespace zorv::display
