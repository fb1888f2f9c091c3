// Where the station plotter hands a station over to the overlays drawn around it: storm radii,
// the area object's second corner, the DF bearing line and the PHG circle or DF disc. One named
// call with a default body in station_overlay_handoffs.cpp that draws nothing; the overlays
// replace that body, so the plotter never changes. Tests link recording versions instead.
#pragma once

#include <optional>

#include "common/text/record.hpp"
#include "station/display/extension_values.hpp"
#include "station/display/station_colour.hpp"
#include "station/display/symbol_glyphs.hpp"

namespace zorv {
struct Zorv;
}

namespace zorv::display {

enum class OverlayStep {
  Storm,        // symbol "@": the storm type may change the colour; its wind radii
  AreaCorner,   // symbol "l": the area object's second corner and corridor width
  DfBearing,    // symbol "\": the bearing line
  RangeCircle,  // PhgPlotMode not 0: the PHG circle or the DF disc
};

struct StationOverlay {
  const text::Rec80& record;
  int index;  // station table entry (95 for the scratch record of a new report)
  PlotMode mode;
  int x, y;       // the station's screen point
  int colour;     // in and out (a storm's type sets it)
  int df_colour;  // the colour-table index of the DF signal plot
  float value;    // out: the PHG range or DF value computed for the station
  const ExtensionValues& ext;
  std::optional<AreaCorner> area;  // out, for AreaCorner
};

void station_overlay(Zorv& z, OverlayStep step, StationOverlay& o);

}  // namespace zorv::display
