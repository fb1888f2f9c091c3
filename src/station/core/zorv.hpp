// The whole state of a running station: the settings and one state struct per part of the
// station, with the platform it runs on. Routines are free functions taking `Zorv&` (or only
// the state they need).
#pragma once

#include <string>
#include <utility>

#include "common/platform/files.hpp"
#include "common/platform/platform.hpp"
#include "station/core/config_file.hpp"
#include "station/core/error_recovery.hpp"
#include "station/core/loop_state.hpp"
#include "station/core/settings.hpp"
#include "station/core/start_up.hpp"
#include "station/core/time_stamp.hpp"
#include "station/decode/intake_state.hpp"
#include "station/decode/message_queues.hpp"
#include "station/display/map_display.hpp"
#include "station/display/map_slots.hpp"
#include "station/display/station_map_list.hpp"
#include "station/display/station_plot.hpp"
#include "station/files/backup_file.hpp"
#include "station/serial/gps_state.hpp"
#include "station/serial/tnc_link.hpp"
#include "station/tables/screen_frame.hpp"
#include "station/tables/station_tables.hpp"
#include "station/transmit/transmit_schedule.hpp"

namespace zorv {

struct Zorv {
  Zorv(platform::Platform& p, platform::Files f) : platform(p), files(std::move(f)) {}

  platform::Platform& platform;
  platform::Files files;  // the station directory
  Settings settings;
  std::string version = "786";  // part of the first-run own record
  StartFlags start;
  DisplaySetup display;
  ConfigFile config;
  TimeStamps stamps;
  ErrorState errors;
  MainLoopState loop;
  Frame frame;
  StationTables tables;  // index 0 of the station and status tables is the station itself
  IntakeState intake;
  TransmitSchedule transmit;
  GpsState gps;
  MessageQueues messages;
  BackupState backup;
  display::StationMapList map_list;  // the map list in memory
  display::MapSlots map_slots;       // the maps held in memory
  display::MapDisplay map;           // what the map page shows, and the map cursor
  display::StationPlot plot;         // the station plotter's state and the JUST filter
  TncLink tnc;                       // the ports and the TNC link; last, as its ports use the files
};

}  // namespace zorv
