#include "station/tables/position_text.hpp"

#include <cmath>
#include <cstdio>

#include "common/text/basic.hpp"

namespace zorv {

namespace {

float degrees(const text::Rec80& r, std::size_t deg_col, std::size_t deg_len, char negative) {
  float v = static_cast<float>(text::val(r.view(deg_col, deg_len))) +
            static_cast<float>(text::val(r.view(deg_col + deg_len, 5))) / 60.0f;
  char hemisphere = r.at(deg_col + deg_len + 5);
  return hemisphere == negative || hemisphere == negative + ('a' - 'A') ? -v : v;
}

// Degrees and minutes with two decimals, from the absolute value rounded to whole hundredths
// of a minute (so 59.999 minutes carry into the degrees instead of printing 60.00).
std::string degrees_minutes(double magnitude, int deg_digits) {
  long hundredths = text::round_even(magnitude * 6000.0);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%0*ld%02ld.%02ld", deg_digits, hundredths / 6000,
                hundredths % 6000 / 100, hundredths % 100);
  return buf;
}

}  // namespace

RecordPosition decode_position(const text::Rec80& r) {
  RecordPosition p;
  p.kind = r.at(18);
  p.symbol = std::string{r.at(34), r.at(44)};
  p.lat = degrees(r, 26, 2, 'S');
  p.lon = degrees(r, 35, 3, 'E');
  return p;
}

std::string format_position(float lat, float lon) {
  // Out-of-range values are brought into the fields' ranges so that the text always fills
  // exactly columns 26-43.
  double la = std::isfinite(lat) ? lat : 0.0;
  double lo = std::isfinite(lon) ? lon : 0.0;
  la = std::fmax(-90.0, std::fmin(90.0, la));
  lo = std::fmod(lo, 360.0);
  if (lo < -180.0) lo += 360.0;
  char ns = la < 0 ? 'S' : 'N';
  char we = 'W';
  if (lo > 180.0) {
    lo = 360.0 - lo;
    we = 'E';
  } else if (lo < 0) {
    lo = -lo;
    we = 'E';
  }
  return degrees_minutes(std::fabs(la), 2) + ns + "/" + degrees_minutes(lo, 3) + we;
}

}  // namespace zorv
