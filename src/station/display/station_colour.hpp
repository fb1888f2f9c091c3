// The colour a station is drawn in: by the kind of its report, then weather, digipeater and
// message codes, alarms and its age; and the age of a record's time field.
#pragma once

#include <string_view>

#include "common/text/record.hpp"

namespace zorv {
struct Settings;
}

namespace zorv::display {

enum class PlotMode {
  Redraw = 0,            // a full redraw or a single station drawn again
  NewReport = 1,         // a report just received
  PreviousPosition = 2,  // where the station stood before its new report
};

// Age in hours (0 to 48) of an 8-character time field (a leading character, DDHHMM, and the
// zone: "z" UTC, "/" local, "h" an HHMMSS time of today in UTC, blank the PC clock's time),
// at the time stamp `now` (DDHHMM of the PC clock).
float age_hours(std::string_view field, std::string_view now, const Settings& s);

// The weather alarm test of a weather station's record: 12 when its temperature, wind or rain
// passes an alarm limit and it lies within the alarm distance of the view centre, else the
// colour given.
int weather_alarm_colour(const text::Rec80& record, float lat, float lon, const Settings& s,
                         int colour);

// The station's colour (colour 8 means faded: heard more than 2 hours ago).
int station_colour(const text::Rec80& record, float lat, float lon, PlotMode mode,
                   std::string_view now, const Settings& s);

}  // namespace zorv::display
