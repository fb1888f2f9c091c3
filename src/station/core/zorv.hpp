// The whole state of a running station: the settings and one state struct per part of the
// station, with the platform it runs on. Routines are free functions taking `Zorv&` (or only
// the state they need).
#pragma once

#include "common/platform/platform.hpp"
#include "station/core/settings.hpp"
#include "station/decode/intake_state.hpp"
#include "station/tables/station_tables.hpp"

namespace zorv {

struct Zorv {
  explicit Zorv(platform::Platform& p) : platform(p) {}

  platform::Platform& platform;
  Settings settings;
  StationTables tables;
  IntakeState intake;
};

}  // namespace zorv
