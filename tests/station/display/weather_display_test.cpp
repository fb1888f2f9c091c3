/*
 * Checks the texts made from a station's weather record: five separate ones for wind, temperature,
 * rain, pressure and gust, and the short label for the map. Both start from the same kind of
 * 80-column record, in which the weather items follow the position.
 */
#include "station/display/weather_display.hpp"

#include <gtest/gtest.h>

namespace zorv::display {
namespace {

// Parentheses, not braces: with braces the 1 would become a character of the string instead of its
// length.
const std::string kDeg(1, static_cast<char>(248));

// A weather station's record with its weather text from column 44.
text::Rec80 weather(const std::string& from44) {
  // The 26 characters set at column 18 end at column 43, so the weather text follows without a
  // gap.
  text::Rec80 r;
  r.set(1, "W3WX");
  r.set(18, "@121200z3900.00N/07700.00W");
  r.set(44, from44);
  return r;
}

TEST(WeatherTexts, FiveTextsFromTheWeatherItems) {
  struct Case {
    const char* what;
    std::string text;
    bool metric;
    std::string wind, temperature, rain, pressure, gust;
  };
  // b10132 gives 101.3, its last digit cut. Missing rain is seven blanks, as wide as "0.05in ". In
  // metric, 10 MPH becomes 16 KPH and 14 F becomes -10 C, without the leading zeros of the
  // Fahrenheit text.
  const Case cases[] = {
      {"every item", "_270/010g015t072r005b10132", false, "270:010 MPH ", "072" + kDeg + "F ",
       "0.05in ", "101.3", "015"},
      {"upper case items", "_090/004T055R120B09980G010", false, "090:004 MPH ", "055" + kDeg + "F ",
       "1.20in ", "099.8", "010"},
      {"no rain, pressure or gust", "_180/000t050", false, "180:000 MPH ", "050" + kDeg + "F ",
       "       ", "", "..."},
      {"metric", "_180/010t050", true, "180: 16 KPH ", "10" + kDeg + "C ", "       ", "", "..."},
      {"metric below freezing", "_180/000t014", true, "180:  0 KPH ", "-10" + kDeg + "C ",
       "       ", "", "..."},
  };
  for (const Case& c : cases) {
    const WeatherTexts w = weather_texts(weather(c.text), c.metric);
    EXPECT_EQ(w.wind, c.wind) << c.what;
    EXPECT_EQ(w.temperature, c.temperature) << c.what;
    EXPECT_EQ(w.rain, c.rain) << c.what;
    EXPECT_EQ(w.pressure, c.pressure) << c.what;
    EXPECT_EQ(w.gust, c.gust) << c.what;
  }
}

TEST(WeatherTexts, TheMapLabelOfEachDisplayKind) {
  struct Case {
    float kind;
    std::string label;
  };
  const text::Rec80 r = weather("_270/010g015t072r005b10132");
  // The time drops the day: "@121200z" is shown as 1200z.
  const Case cases[] = {
      {9, "072" + kDeg + "F/0.05\""},
      {8, "1200z/101.3/0.05\""},
      {1, "1200z/010g015/0.05\""},
  };
  for (const Case& c : cases) EXPECT_EQ(weather_label(r, c.kind, false), c.label) << c.kind;
}

}  // namespace
}  // namespace zorv::display
