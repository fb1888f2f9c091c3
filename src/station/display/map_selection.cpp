/*
 * Turns the view held in the settings into a drawn map. The best entry of the map list is found by
 * comparing ranges, load_map puts it in use, and draw_map draws it. Callers therefore change the
 * view first and call choose_and_load_maps last.
 */
#include "station/display/map_selection.hpp"

#include <cmath>

#include "common/maps/view_range.hpp"
#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"

namespace zorv::display {

MapChoice best_fit_map(const maps::ZorvMapList& list, float view_lat, float view_lon,
                       float view_range) {
  MapChoice c;
  const float cos_lat = std::cos(view_lat / maps::kDegreesPerRadian);
  for (int i = 1; i <= list.active_count; ++i) {
    const maps::MapListEntry& e = list.entry[static_cast<std::size_t>(i)];
    // Degrees count 60 in latitude and 45 * cos(latitude) in longitude. With view range 64, a
    // latitude 3 degrees off needs 180 + 64 = 244 and fits an entry of range 256; 4 degrees off
    // needs 304 and does not.
    if (std::fabs(view_lon - e.lon) * 45 * cos_lat + view_range < e.range &&
        std::fabs(view_lat - e.lat) * 60 + view_range < e.range) {
      c.second = c.chosen;
      c.chosen = i;
    }
  }
  return c;
}

void choose_and_load_maps(Zorv& z) {
  Settings& s = z.settings;
  MapSlots& m = z.map_slots;
  z.frame.CurrentPage = "MAP";
  z.loop.redraw_needed = false;
  z.loop.map_load_time = z.platform.clock().timer();
  if (s.JustWxAlways != kOff) {
    z.plot.just.JustFilter = "DoW";
    z.plot.just.JustAll = false;
  }
  z.errors.progress = "Mapsize=" + text::str_form(z.map.map_size);

  if (!m.locked) {
    const MapChoice c = best_fit_map(z.map_list.list, s.ViewLat, s.ViewLon, s.ViewRange);
    m.chosen = c.chosen;
    m.second_choice = c.second;
    const int before = m.in_use;
    const MapLoad load =
        load_map(z, z.map_list.list.entry[static_cast<std::size_t>(c.chosen)].name);
    // Borders mode keeps the map size that show_borders set.
    if ((load == MapLoad::Read || m.in_use != before) && !z.map.borders) {
      z.map.map_size = s.ViewRange;
    }
  }
  if (!m.map_opened) {
    report_line(z, kNoMapsAtAll);
    throw EndProgram{};
  }
  // Must follow the load, because the limit depends on the ppd of the map now in use.
  s.ViewRange = maps::clamp_view_range(s.ViewRange, m.current().ppd);
  draw_map(z);
}

}  // namespace zorv::display
