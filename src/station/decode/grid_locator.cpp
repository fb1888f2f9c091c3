/*
 * Turns a locator into degrees and a position text. The locator is laid over a template, its
 * letters and digits are summed into a latitude and a longitude, and the first four characters of
 * the callsign shift the point. The decimals of the minutes are then blanked to suit the length of
 * the locator.
 */
#include "station/decode/grid_locator.hpp"

#include <cmath>
#include <cstdio>

#include "common/text/basic.hpp"
#include "station/decode/columns.hpp"
#include "station/tables/position_text.hpp"

namespace zorv {

namespace {

using columns::at;
using columns::code;
using columns::is_digit;

std::string three_digits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", v);
  return buf;
}

// "G" + beam heading + "/" + power + " watts Meteor Scatter!" from the "^hp" that ends a
// meteor-scatter line, or nothing.
std::string meteor_scatter_comment(std::string_view line) {
  int n = columns::length(line);
  if (at(line, n - 2) != '^') return {};
  int h = code(line, n - 1) - 48, p = code(line, n) - 48;
  // Letters follow on from the digits: "9" gives 90 degrees, and "A" is 65 - 48 - 7 = 10, which
  // gives 100. The power digit is squared, so "5" gives 2500 watts.
  if (h > 16) h -= 7;
  int heading = h > 0 && h < 37 ? h * 10 : 0;
  int power = p > 0 && p < 10 ? p * p * 100 : 0;
  return "G" + three_digits(heading) + "/" + three_digits(power) + " watts Meteor Scatter!";
}

}  // namespace

GridSquare decode_grid_square(std::string_view locator, std::string_view after,
                              std::string_view line, std::string_view call) {
  std::string g = "[JJ55LL]";
  std::string over = text::ucase(locator.substr(0, 8));
  // A short locator keeps the rest of the template, so `g` stays eight characters long and the
  // fixed indexes below hold.
  g.replace(0, over.size(), over);
  auto c = [&](int n) { return static_cast<unsigned char>(g[n - 1]); };
  auto k = [&](int n) { return call.empty() ? 0 : code(call, n); };
  GridSquare r;
  // "J" is 74, so "JJ" starts at 0, 0; the digits "55" then lead to -10 (east) and 5 north.
  double lon = 1480 - 20.0 * c(2), lat = 10.0 * c(3) - 740;
  bool digits = is_digit(g[3]) && is_digit(g[4]);
  if (digits) {
    lon -= 2 * (g[3] - '0');
    lat += g[4] - '0';
  }
  const bool six = g[5] != ']';
  if (six) {
    lon -= (c(6) - 65) * 5.0 / 60 + 0.02;
    lat += (c(7) - 65) * 2.5 / 60 + 0.01;
    if (!call.empty()) {
      lon -= (k(3) + k(4) - 110) / 1200.0;
      lat += (k(1) + k(2) - 110) / 2400.0;
    }
    r.comment = meteor_scatter_comment(line);
    if (r.comment.empty()) r.comment = "G" + std::string(after);
  } else {
    lon += -0.5 - (call.empty() ? 0 : (k(4) + k(3) - 96) / 32.0);
    if (!call.empty()) lat += (k(1) + k(2) - 110) / 96.0;
    r.comment = "q" + std::string(after);
  }
  r.valid = digits && std::fabs(lat) < 90 && std::fabs(lon) < 180;
  if (!r.valid) {
    r.comment = "c";
    return r;
  }
  r.lat = static_cast<float>(lat);
  r.lon = static_cast<float>(lon);
  r.position = format_position(r.lat, r.lon);
  // Indexes 6 and 16 are the hundredths of a minute; a four-character locator loses the tenths
  // too. The length stays the same, so later record columns do not move.
  if (six) {
    r.position[6] = r.position[16] = ' ';
  } else {
    r.position.replace(4, 3, ".  ");
    r.position.replace(14, 3, ".  ");
  }
  r.comment += std::string(36, '.');
  return r;
}

}  // namespace zorv
