// What the GPS input keeps that other parts of the station show.
#pragma once

namespace zorv {

struct GpsState {
  bool nmea_log_open = false;     // the NMEA log file is being written
  bool time_fix_awaited = false;  // a GPS time fix is awaited to set the clock
  float course = 0;               // the own course, degrees true, from the last fix
};

}  // namespace zorv
