// What the map page shows besides the view (ViewLat, ViewLon, ViewRange of the settings): the
// feature filters, the range the maps were chosen for, borders mode, the perspective view and
// the map cursor; and the redraw that draws the map and then every station.
#pragma once

#include <string_view>

#include "common/maps/map_drawing.hpp"
#include "common/maps/projection.hpp"
#include "station/display/map_cursor.hpp"
#include "station/display/mouse_command.hpp"

namespace zorv {
struct Zorv;
}

namespace zorv::display {

struct MapDisplay {
  maps::FeatureFlags features;
  float map_size = 0;        // the range the maps on screen were chosen for (labels, borders)
  bool borders = false;      // the borders of all listed maps are drawn with the map
  bool perspective = false;  // the oblique view (key Y)
  bool overlay_dim = false;  // an overlay plot asks that the next drawing dims the map
  MapCursor cursor;
  MouseToCommand mouse;      // the mouse's cursor moves, zoom bar and keys
};

// The projection of the current view and screen.
maps::Projection projection(const Zorv& z);

// Draws the map in use, its labels, the borders in borders mode, every station, the hooked
// station's details and the first-run hints; then the cursor goes to the view centre. A key
// pressed during the line drawing ends the drawing early (the stations are then not drawn).
void draw_map(Zorv& z);
// Every station of the table through the JUST filter (a full redraw's symbols).
void draw_stations(Zorv& z);
// The labels of the map in use, over the picture.
void draw_map_labels(Zorv& z);

// A report of the map display on a line of its own at the text cursor.
void report_line(Zorv& z, std::string_view text);

}  // namespace zorv::display
