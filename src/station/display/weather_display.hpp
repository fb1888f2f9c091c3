// The weather of a station record as the display shows it: five short texts for the status
// line and the labels of weather stations on the map.
#pragma once

#include <string>

#include "common/text/record.hpp"

namespace zorv::display {

struct WeatherTexts {
  std::string wind;         // direction ":" speed " MPH " (or " KPH ")
  std::string temperature;  // three characters, the degree sign and "F " (or "C ")
  std::string rain;         // "I.HHin " or seven blanks
  std::string pressure;     // "BBB.B", empty when none
  std::string gust;         // three characters, "..." when none
};

WeatherTexts weather_texts(const text::Rec80& record, bool metric);

// The map label of a weather station for a display kind (1 winds, 8 pressure, 9 temperatures).
std::string weather_label(const text::Rec80& record, float kind, bool metric);

}  // namespace zorv::display
