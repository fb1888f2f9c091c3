#include "station/core/time_stamp.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "station/core/zorv.hpp"

namespace zorv {

namespace {

std::string ddhhmm(double civil_seconds) {
  std::time_t t = static_cast<std::time_t>(std::floor(civil_seconds));
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d%02d%02d", tm.tm_mday, tm.tm_hour, tm.tm_min);
  return buf;
}

}  // namespace

TimeStamps make_time_stamps(double civil_seconds, const Settings& s) {
  TimeStamps st;
  st.stamp = ddhhmm(civil_seconds);
  st.record = st.stamp + " ";
  bool utc = s.ClockIsUtc != kOff || s.HfMode != kOff;
  if (s.HfMode != kOff && s.ClockIsUtc == kOff) {
    // A local clock on HF: UTC is local time minus the zone. The shift goes through the
    // calendar, so the day moves across month and year ends as it does on the air.
    float zone = std::isfinite(s.TimeZone) ? std::clamp(s.TimeZone, -48.0f, 48.0f) : 0.0f;
    st.packet = ddhhmm(civil_seconds - 3600.0 * zone) + "z";
  } else {
    st.packet = st.stamp + (utc ? "z" : "/");
  }
  return st;
}

void time_stamp_refresh(Zorv& z) {
  z.stamps = make_time_stamps(z.platform.clock().now(), z.settings);
}

}  // namespace zorv
