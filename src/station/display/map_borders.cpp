/*
 * Walks the active map list twice, so that filled boxes from the first pass cannot cover the
 * coloured outlines of the second. Projected positions may lie far off the screen and are clamped
 * before they become pixels. In borders mode the shared map_size is first brought into range and
 * then decides which entries get a box and in what style.
 */
#include "station/display/map_borders.hpp"

#include <algorithm>
#include <cmath>

#include "common/maps/feature_walk.hpp"
#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/screen_frame.hpp"

namespace zorv::display {

namespace {

constexpr float kFar = 30000;  // beyond any screen, still a safe pixel coordinate

int pixel(float v) {
  return maps::to_pixel(std::clamp(v, -kFar, kFar));
}

// A box outline drawn as four clipped lines (a map far larger than the screen stays cheap).
void outline(platform::Screen& s, float x1, float y1, float x2, float y2, int c) {
  const int a = pixel(x1), b = pixel(y1), e = pixel(x2), f = pixel(y2);
  s.line(a, b, e, b, c);
  s.line(e, b, e, f, c);
  s.line(e, f, a, f, c);
  s.line(a, f, a, b, c);
}

}  // namespace

int border_colour(float range) {
  // The small addend keeps an exact power of two from falling just below its whole logarithm.
  // Range 64 gives 9 + 6 = 15; range 128 gives 16, which wraps to 9. The range must be above zero.
  int c = 9 + static_cast<int>(text::int_floor(std::log2(range) + 0.00001));
  if (c < 9) c = 9;
  if (c > 15) c -= 7;
  return c;
}

void draw_map_borders(Zorv& z) {
  MapDisplay& m = z.map;
  if (m.perspective) return;
  platform::Screen& s = z.platform.screen;
  const float view_range = z.settings.ViewRange;
  // The view range is applied last, so it wins even when it is below 0.5. The F3 and F4 keys halve
  // and double map_size without limits of their own.
  if (m.borders) m.map_size = std::min(std::max(m.map_size, 0.5f), view_range);
  const maps::Projection pr = projection(z);
  // Pixels per sixtieth of a degree of latitude: a range of 60 gives a box half a height of one
  // degree.
  const float scale = pr.pixels_per_degree() * pr.geometry().vertical_factor / 60;
  const maps::ZorvMapList& list = z.map_list.list;
  for (bool first_pass : {true, false}) {
    for (int i = 1; i <= list.active_count; ++i) {
      const maps::MapListEntry& e = list.entry[static_cast<std::size_t>(i)];
      const float x = pr.unguarded_x(e.lon), y = pr.unguarded_y(e.lat);
      if (e.range > view_range / 2 && e.range < 2 * view_range) {
        const int c = e.range >= view_range ? 14 : 15;
        s.line(pixel(x - 3), pixel(y), pixel(x + 3), pixel(y), c);
        s.line(pixel(x), pixel(y - 3), pixel(x), pixel(y + 3), c);
      }
      if (!m.borders || !(e.range > m.map_size)) continue;
      const float h = e.range * scale, w = 1.8f * h;
      // Ranges from 4096 up are drawn in both passes, smaller ones only where the pass allows it.
      if (e.range >= 4096 || !first_pass) {
        if (e.range > 2 * m.map_size) {
          outline(s, x - w, y - h, x + w, y + h, 0);
        } else if (first_pass) {
          s.line(pixel(x - w), pixel(y - h), pixel(x + w), pixel(y + h), border_colour(e.range),
                 platform::LineShape::FilledBox);
        } else {
          outline(s, x - w, y - h, x + w, y + h, border_colour(e.range));
        }
      }
      if (view_range / 4 < e.range) {
        maps::write_map_label(s, text::rtrim(e.name), x + w, y - h, pr.geometry());
      }
    }
  }
  if (m.borders) {
    const int row = bottom_row(z) - 2;
    s.locate(row, 1);
    s.print(text::pad(" Showing BORDERS of all MAPS in  MAPLIST." +
                          text::mid(z.settings.MapListName, 9, 3) + "  file with ranges of about" +
                          text::str_form(static_cast<float>(text::int_floor(m.map_size))) + "mi.",
                      80));
    row_box(z, row, row, 14);
    second_line_message(
        z, " Use SPACE BAR to cancel.  Use F3 to see smaller maps and F4 to see larger maps.", 14);
    bottom_message(
        z, " DISPLAYS: A,B,D,H,L,P,V,@T,F1-H  | MENUS: Cntrls File Input Map Ops WX @Setup  ", 12);
  }
  z.errors.progress = "finished MapBrdrs";
}

}  // namespace zorv::display
