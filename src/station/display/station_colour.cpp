/*
 * Works out a station's colour by passing one value through a chain of rules, where a later match
 * replaces an earlier one. The report type gives the first colour, then come weather with its
 * alarms, the digipeater code and the message codes. Fading by age is last, so it hides even an
 * alarm. The order of the rules is therefore their priority.
 */
#include "station/display/station_colour.hpp"

#include <algorithm>
#include <cmath>

#include "common/text/basic.hpp"
#include "station/core/settings.hpp"

namespace zorv::display {

namespace {

constexpr float kMonthHours = 744;  // 31 days
constexpr float kFadeHours = 2;

float number(std::string_view s, std::size_t start, std::size_t len) {
  return static_cast<float>(text::val(text::mid(s, start, len)));
}

// Day x 24 + hour + minute / 60 of the DDHHMM at `start`.
float hours_of(std::string_view s, std::size_t start) {
  // Example: "151230" gives 15 * 24 + 12 + 30 / 60 = 372.5.
  return number(s, start, 2) * 24 + number(s, start + 2, 2) + number(s, start + 4, 2) / 60;
}

// The first `letter` from column 52 when it lies in columns 52 to 77: the number of `len`
// characters after it, if any.
bool item_after(std::string_view upper, char letter, std::size_t len, float& value) {
  // Only the first match counts: if it lies beyond column 77, the item is taken as absent.
  std::size_t at = text::instr(upper, std::string(1, letter), 52);
  if (at < 52 || at > 77) return false;
  value = number(upper, at + 1, len);
  return true;
}

}  // namespace

float age_hours(std::string_view f, std::string_view now, const Settings& s) {
  const float now_hours = hours_of(now, 1);
  const char zone = f.size() >= 8 ? f[7] : ' ';
  float stamp;
  if (zone == 'h') {
    // HHMMSS of today (the UTC day may differ from the PC clock's day).
    stamp = number(now, 1, 2) * 24 + number(f, 2, 2) + number(f, 4, 2) / 60;
  } else {
    stamp = hours_of(f, 2);
  }
  if (s.ClockIsUtc != kOff) {
    // TimeZone is what is added to UTC to get local time, so a local stamp is brought to UTC by
    // subtracting it.
    if (zone == '/') stamp -= s.TimeZone;
  } else if (zone == 'z' || zone == 'h') {
    if (zone == 'h') {
      // The day was borrowed from the local clock and may be off by one. With TimeZone -5 and now
      // "152200", the UTC hour is 27, so "023000" becomes 362.5 + 24 - 5 = 381.5, half an hour
      // before 382.
      const float utc_hour = number(now, 3, 2) - s.TimeZone;
      if (utc_hour >= 24) stamp += 24;
      if (utc_hour < 0) stamp -= 24;
    }
    stamp += s.TimeZone;
  }
  float age = now_hours - stamp;
  // A far negative age means the month has turned: now "010100" is 25 and a stamp of day 31, 23:00
  // is 767, so -742 + 744 gives 2 hours. Smaller negative ages, from a stamp slightly ahead of the
  // clock, become 0.
  if (age < -59) age += kMonthHours;
  return std::clamp(age, 0.0f, 48.0f);
}

int weather_alarm_colour(const text::Rec80& r, float lat, float lon, const Settings& s,
                         int colour) {
  const float reach = s.WxAlarmRange / 60;
  // An alarm range of 0 matches no station, which turns the alarms off.
  if (!(std::fabs(lat - s.ViewLat) < reach && std::fabs(lon - s.ViewLon) < reach)) return colour;
  const std::string upper = text::ucase(r.view());
  float v = 0;
  if (item_after(upper, 'T', 3, v) && (v >= s.WxHighTemp || v < s.WxLowTemp)) return 12;
  // A wind limit that rounds to 0 switches the wind test off.
  if (r.at(48) == '/' && text::round_even(s.WxWindLimit) != 0 &&
      number(upper, 49, 3) >= s.WxWindLimit) {
    return 12;
  }
  if (item_after(upper, 'R', 2, v) && v >= s.WxRainLimit) return 12;
  return colour;
}

int station_colour(const text::Rec80& r, float lat, float lon, PlotMode mode, std::string_view now,
                   const Settings& s) {
  int colour = 12;
  if (mode == PlotMode::PreviousPosition) {
    colour = 1;
  } else {
    switch (r.at(18)) {
      case '@':
      case '!':
        colour = 15;
        break;
      case '*':
        colour = 13;
        break;
      case '[':
      case '/':
      case '>':
        colour = 7;
        break;
      case '_':
      case '-':
        colour = 8;
        break;
      case '+':
        colour = 14;
        break;
      default:
        break;
    }
  }
  if (mode == PlotMode::NewReport && s.DxMode != kOff) colour = 12;
  const char code = r.at(44) == 'W' ? '_' : r.at(44);
  if (code == '_') {
    colour = r.at(34) == '\\' ? 10 : 9;
    colour = weather_alarm_colour(r, lat, lon, s, colour);
  }
  if (code == '#' && r.at(34) != '/') colour = 10;
  const std::string_view message = r.view(56, 4);
  if (message == "/M7/") colour = 12;
  if (message == "/M6/") colour = 4;
  if (message == "/M5/") colour = 14;
  if (message == "/M4/") colour = 6;
  // The time field fills columns 10 to 17, just before the report type in column 18.
  if (s.FadeGray != kOff && s.SpaceFormat == kOff && s.MscatterFormat == kOff &&
      age_hours(r.view(10, 8), now, s) > kFadeHours) {
    colour = 8;
  }
  return colour;
}

}  // namespace zorv::display
