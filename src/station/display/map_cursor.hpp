// The map cursor: the small yellow circle that marks a position on the map. Commands that need
// a place act at it; the keys, the mouse and hooking a station move it.
#pragma once

namespace zorv {
struct Zorv;
}

namespace zorv::display {

struct MapCursor {
  float lat = 0, lon = 0;  // degrees, west positive
  bool shown = false;      // its image stands on the screen at (x, y)
  int x = 0, y = 0;
};

// Moves the cursor to a position; on the map page its image moves with it.
void move_map_cursor(Zorv& z, float lat, float lon);
// Moves the cursor by screen pixels (east and south positive).
void nudge_map_cursor(Zorv& z, int dx, int dy);
// The screen was cleared: the cursor's image is gone.
void forget_map_cursor(Zorv& z);

}  // namespace zorv::display
