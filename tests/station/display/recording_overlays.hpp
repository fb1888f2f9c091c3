// A test version of the plotter's overlay hand-off: it records each step with the point and
// colour it was given, and answers with what a test sets up.
#pragma once

#include <optional>
#include <vector>

#include "station/display/station_overlays.hpp"

namespace zorv::testing {

struct OverlayCall {
  display::OverlayStep step;
  int index, x, y, colour;
};

struct Overlays {
  std::vector<OverlayCall> calls;
  std::optional<int> storm_colour;            // the colour a storm's type gives
  std::optional<display::AreaCorner> corner;  // the area object's second corner
  int area_colour = 0;                        // the packed area colour
  float value = 0;                            // the PHG range handed back
  bool called(display::OverlayStep step) const;
};
Overlays& overlays();

}  // namespace zorv::testing
