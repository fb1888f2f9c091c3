/*
 * Changes the view centre, range and map modes in the shared settings and map state. Most of the
 * actions finish with choose_and_load_maps, which picks the map for the new view and redraws. The
 * lock and borders actions draw directly on the present picture instead, and follow_station only
 * moves the centre, leaving the redraw to its caller.
 */
#include "station/display/map_views.hpp"

#include <cmath>

#include "station/core/zorv.hpp"
#include "station/display/map_borders.hpp"
#include "station/display/map_selection.hpp"
#include "station/tables/prompt.hpp"

namespace zorv::display {

namespace {

// Moves `centre` past `at` when it lies more than `reach` from it.
bool follow_axis(float& centre, float at, float reach) {
  // With centre 10 and reach 2, a position of 13 moves the centre to 15, so the position ends 2
  // short of it. Written as a negated test, a position that is not a number moves nothing.
  if (!(std::fabs(at - centre) > reach)) return false;
  centre = at > centre ? at + reach : at - reach;
  return true;
}

}  // namespace

void save_view(Zorv& z) {
  const std::string key = menu_prompt(z, kSaveViewQuestion);
  // View 1 is not offered; read_map_list fills it from the map list's default.
  if (key.size() != 1 || (key != "3" && key != "5" && key != "7" && key != "9")) return;
  const Settings& s = z.settings;
  z.settings.SavedViews[static_cast<std::size_t>(key[0] - '0')] = {s.ViewLat, s.ViewLon,
                                                                   s.ViewRange};
}

void recall_view(Zorv& z, int n) {
  if (n < 0 || n >= static_cast<int>(z.settings.SavedViews.size())) return;
  const SavedView v = z.settings.SavedViews[static_cast<std::size_t>(n)];
  if (v.lat == 0) return;
  z.settings.ViewLat = v.lat;
  z.settings.ViewLon = v.lon;
  z.settings.ViewRange = v.range;
  choose_and_load_maps(z);
}

void recentre_on_cursor(Zorv& z, float range_factor, bool with_map_size) {
  Settings& s = z.settings;
  s.ViewLat = z.map.cursor.lat;
  s.ViewLon = z.map.cursor.lon;
  s.ViewRange *= range_factor;
  // Holds only while the same map stays in use: outside borders mode, choose_and_load_maps sets
  // the size to the view range when the map changes.
  if (with_map_size) z.map.map_size *= range_factor;
  choose_and_load_maps(z);
}

void zoom(Zorv& z, float range_factor) {
  z.settings.ViewRange *= range_factor;
  choose_and_load_maps(z);
}

void return_to_saved_view(Zorv& z) {
  const SavedView& v = z.config.saved_view;
  z.settings.ViewLat = v.lat;
  z.settings.ViewLon = v.lon;
  z.settings.ViewRange = v.range;
  choose_and_load_maps(z);
}

void toggle_map_lock(Zorv& z) {
  MapSlots& m = z.map_slots;
  m.locked = !m.locked;
  // Colour 0 draws the frame over in black, which removes it.
  maps::draw_lock_frame(z.platform.screen, maps::ScreenGeometry::of(z.platform.screen),
                        m.locked ? 15 : 0);
}

void show_borders(Zorv& z) {
  z.map.borders = true;
  z.map.map_size = z.settings.ViewRange / 2;
  draw_map_borders(z);
}

void leave_map_modes(Zorv& z) {
  // With JustWxAlways on, choose_and_load_maps sets the weather filter again.
  z.plot.just.JustFilter.clear();
  z.plot.just.JustAll = true;
  z.plot.PhgPlotMode = 0;
  z.map.borders = false;
  z.map.map_size = z.settings.ViewRange;
  choose_and_load_maps(z);
}

bool follow_station(Zorv& z, float lat, float lon) {
  Settings& s = z.settings;
  const float c = std::cos(s.ViewLat / maps::kDegreesPerRadian);
  // At latitude 60 and range 75 the reach is 75 / (75 * 0.5) = 2 degrees of longitude, but 0.7 of
  // latitude. Both axes are moved before the results are joined, since || would skip the second
  // call.
  const bool moved_lon = follow_axis(s.ViewLon, lon, s.ViewRange / (75 * c));
  const bool moved_lat = follow_axis(s.ViewLat, lat, s.ViewRange * 0.7f / 75);
  return moved_lon || moved_lat;
}

}  // namespace zorv::display
