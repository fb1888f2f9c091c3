// The station plotter's hand-off to the overlays around a station. Until the overlays are
// built nothing is drawn around a station and no area corner is given (the area symbol then
// shows as a small sample).
#include "station/display/station_overlays.hpp"

namespace zorv::display {

void station_overlay(Zorv&, OverlayStep, StationOverlay&) {}

}  // namespace zorv::display
