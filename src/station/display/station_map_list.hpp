// The map list in memory: the active entries of the list "MAPLISTS\" + MapListName, the
// default view of its header and the HOME position. Read at start-up and whenever the operator
// names another list.
#pragma once

#include <string_view>

#include "common/maps/map_list.hpp"

namespace zorv {
struct Zorv;
}

namespace zorv::display {

struct StationMapList {
  maps::ZorvMapList list;  // active entries 1..list.active_count (inactive ones are not kept)
  float default_lat = 0, default_lon = 0, default_range = 0;
  float home_lat = 0, home_lon = 0;  // HOME: the default centre, where the map cursor goes
  bool default_flag = false;  // "DEFAULT" on the first line: the list names itself on the map
  bool read = false;          // a list has been read since start-up
};

inline constexpr std::string_view kFallbackMapList = "MAPLIST.USA";
inline constexpr std::string_view kNewDefaultNotice =
    " Hit HOME to redraw map at new MAPLIST default  or ESC to return cursor here. ";
// A list with this many active entries or more is more than the station is meant to carry.
constexpr int kTooManyMaps = 168;

// Reads the map list: the default view (also saved view 1), the SSID symbols, HOME and the
// entries. A missing list ends the station when no view is set; with a view it falls back to
// "MAPLIST.USA", which is read when no list is in memory yet.
void read_map_list(Zorv& z);

// MAPS Change: asks for another extension (1 to 3 characters), reads that list and redraws
// the status lines.
void change_map_list(Zorv& z);

}  // namespace zorv::display
