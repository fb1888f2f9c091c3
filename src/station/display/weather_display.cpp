/*
 * Cuts the weather values out of a station record into display strings and joins some of them into
 * a short label. Wind sits in fixed columns, while the other values are found by their letter.
 * `weather_label` picks pieces by position from the strings of `weather_texts`, so their layout
 * must be kept.
 */
#include "station/display/weather_display.hpp"

#include <cmath>

#include "common/text/basic.hpp"

namespace zorv::display {

namespace {

constexpr char kDegree = static_cast<char>(248);

// The text after the first `letter` from column 52 (either case); empty when there is none.
std::string after_item(const text::Rec80& r, const std::string& upper, char letter, std::size_t len,
                       std::size_t& at) {
  at = text::instr(upper, std::string(1, letter), 52);
  return at ? r.col(at + 1, len) : std::string();
}

}  // namespace

WeatherTexts weather_texts(const text::Rec80& r, bool metric) {
  WeatherTexts w;
  const std::string upper = text::ucase(r.view());
  std::size_t at = 0;
  if (metric) {
    // 10 MPH gives 16.6, floored to 16 and padded to three characters, which keeps the speed in
    // characters 5 to 7 for `weather_label`.
    long kph = text::int_floor(text::val(r.view(49, 3)) * 1.61 + 0.5);
    w.wind = r.col(45, 3) + ":" + text::right("   " + std::to_string(kph), 3) + " KPH ";
  } else {
    w.wind = r.col(45, 3) + ":" + r.col(49, 3) + " MPH ";
  }
  std::string t = after_item(r, upper, 'T', 3, at);
  if (!at) t = r.col(44, 3);  // no temperature item: the start of the weather text
  if (metric) {
    // The rounding half is already in the constant: 68 F gives 37.74 - 17.26 = 20.48, so 20 C.
    long c = text::int_floor(text::val(t) * 0.555 - 17.26);
    w.temperature = std::to_string(c) + kDegree + "C ";
  } else {
    w.temperature = t + kDegree + "F ";
  }
  std::string rain = after_item(r, upper, 'R', 3, at);
  // "R012" gives "0.12in "; without the item, blanks of the same width stand in.
  w.rain = at ? text::left(rain, 1) + "." + text::mid(rain, 2, 2) + "in " : std::string(7, ' ');
  std::string baro = after_item(r, upper, 'B', 4, at);
  if (at) w.pressure = text::left(baro, 3) + "." + text::mid(baro, 4, 1);
  std::string gust = after_item(r, upper, 'G', 3, at);
  w.gust = at ? gust : "...";
  return w;
}

std::string weather_label(const text::Rec80& r, float kind, bool metric) {
  const WeatherTexts w = weather_texts(r, metric);
  std::string l = kind == 9 ? text::left(w.temperature, 5) : r.col(21, 5);
  if (!l.ends_with('/')) l += '/';
  if (kind == 8) {
    l += w.pressure + "/";
  } else if (kind != 9) {
    l += text::mid(w.wind, 5, 3) + "g" + w.gust + "/";
  }
  // Four characters leave off the unit, and the inch mark takes its place: 0.12".
  return l + text::left(w.rain, 4) + '"';
}

}  // namespace zorv::display
