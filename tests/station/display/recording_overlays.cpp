/*
 * Supplies the station_overlay that the plotter calls, backed by one log shared by the whole test
 * program. PlotStation's constructor clears that log, so a test must set its answers after
 * building the station.
 */
#include "recording_overlays.hpp"

#include <algorithm>

namespace zorv::testing {

Overlays& overlays() {
  static Overlays o;
  return o;
}

bool Overlays::called(display::OverlayStep step) const {
  return std::any_of(calls.begin(), calls.end(),
                     [&](const OverlayCall& c) { return c.step == step; });
}

}  // namespace zorv::testing

namespace zorv::display {

void station_overlay(Zorv&, OverlayStep step, StationOverlay& o) {
  testing::Overlays& r = testing::overlays();
  // Logged before the switch, so the entry holds the colour passed in, not the answer.
  r.calls.push_back({step, o.index, o.x, o.y, o.colour});
  switch (step) {
    case OverlayStep::Storm:
      if (r.storm_colour) o.colour = *r.storm_colour;
      break;
    case OverlayStep::AreaCorner:
      o.area = r.corner;
      if (r.corner) o.colour = r.area_colour;
      break;
    case OverlayStep::DfBearing:
      break;
    case OverlayStep::RangeCircle:
      o.value = r.value;
      break;
  }
}

}  // namespace zorv::display
