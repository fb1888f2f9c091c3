// Choosing the map that fits the view best, and "choose and load maps": the one routine that
// every view change ends with (keys, cursor moves, auto-track, the redraw timer, backups).
#pragma once

#include "common/maps/map_list.hpp"

namespace zorv {
struct Zorv;
}

namespace zorv::display {

struct MapChoice {
  int chosen = 1;  // the map list entry to show
  int second = 1;  // the entry chosen before it
};

// An entry contains the view when the view, widened by its range, lies inside the entry's
// range in both directions. The last containing entry in list order wins (lists go from the
// largest maps to the smallest); with none, entry 1.
MapChoice best_fit_map(const maps::ZorvMapList& list, float view_lat, float view_lon,
                       float view_range);

// Unless the map is locked, chooses the map for the view and makes it the one in use (reading
// it when no slot holds it); then limits the range and draws the map and the stations. Ends
// the station when no map file has ever been found.
void choose_and_load_maps(Zorv& z);

}  // namespace zorv::display
