/*
 * Builds the fixed-width callsign and position texts of the records. Both position functions
 * choose the hemisphere letter and share one conversion, which drops the sign and pads the result
 * to its width.
 */
#include "station/core/station_text.hpp"

#include <cmath>
#include <cstdio>

#include "common/text/basic.hpp"

namespace zorv {

namespace {

// Degrees and minutes with two decimals, rounded as a whole so that 59.999 minutes carry.
std::string degrees_minutes(float degrees, int degree_digits, char hemisphere) {
  // An infinite or undefined value is written as 0 degrees, since it could not be turned into a
  // whole number below.
  double a = std::isfinite(degrees) ? std::fabs(static_cast<double>(degrees)) : 0.0;
  if (a > 999) a = 999;
  // 12.5 degrees gives 75000 hundredths of a minute: 12 degrees, 30 minutes, 00, so "1230.00N".
  long hundredths = text::round_even(a * 6000.0);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*ld%02ld.%02ld%c", degree_digits, hundredths / 6000,
                hundredths % 6000 / 100, hundredths % 100, hemisphere);
  return text::pad(buf, static_cast<std::size_t>(degree_digits) + 6);
}

}  // namespace

std::string callsign_text(std::string_view call) {
  return text::pad(text::ucase(call), 9);
}

std::string own_callsign(std::string_view entry) {
  return entry.size() < 3 ? callsign_text("NOCALL") : callsign_text(entry);
}

std::string latitude_text(float degrees) {
  return degrees_minutes(degrees, 2, degrees < 0 ? 'S' : 'N');
}

std::string longitude_text(float degrees) {
  // 200 degrees west becomes 160 east, "16000.00E".
  if (degrees > 180) return degrees_minutes(360 - degrees, 3, 'E');
  return degrees_minutes(degrees, 3, degrees < 0 ? 'E' : 'W');
}

}  // namespace zorv
