// The time stamps written into records and packets: day of month, hour and minute (DDHHMM)
// from the PC clock. The record stamp adds a blank; the packet stamp adds "z" for UTC or "/"
// for local time. On HF the packet time is always UTC, converted from a local PC clock by
// `TimeZone`.
#pragma once

#include <string>

#include "station/core/settings.hpp"

namespace zorv {

struct TimeStamps {
  std::string stamp = "000000";    // DDHHMM of the PC clock
  std::string record = "000000 ";  // stamp + " "
  std::string packet = "000000/";  // DDHHMM + "z" or "/"
};

// The stamps for a local civil time given in seconds since 1970 (as the PC clock gives it).
TimeStamps make_time_stamps(double civil_seconds, const Settings& s);

struct Zorv;
// Rebuilds the stamps from the clock; call it before writing a time into a record.
void time_stamp_refresh(Zorv& z);

}  // namespace zorv
