/*
 * Draws the line features of a map, with one plot function for each program. walk_features drives
 * both: one callback receives a feature's colour and picks its LineStyle, the other receives the
 * points and joins each to the one before. The style and the last pixel are locals shared by the
 * two callbacks, so a feature's colour must arrive before its points. ZORV's plot goes on to count
 * the slot's use and draw the scale, even when the lines were skipped or interrupted.
 */
#include <algorithm>

#include "common/maps/feature_walk.hpp"
#include "common/maps/map_drawing.hpp"
#include "common/maps/view_range.hpp"
#include "common/platform/screen.hpp"

namespace zorv::maps {

namespace {

using platform::LineShape;

constexpr std::uint16_t kSolid = 0xFFFF;

struct LineStyle {
  bool visible = true;
  int colour = 0;
  std::uint16_t pattern = kSolid;
};

// ZORV's filters: what is drawn of a feature of colour c, in which colour and line.
LineStyle zorv_style(int c, const FeatureFlags& f, bool overlay_dim) {
  LineStyle s;
  s.colour = c;
  // The first matching branch decides: 12 counts as a road and so is never dimmed, while 14
  // becomes 6 and 9 becomes 1.
  if (c == 4 || c == 7 || c == 12) {
    s.visible = f.roads;
  } else if (c == 3) {
    s.visible = f.water;
  } else if (c == 6) {
    s.visible = f.brdrs;
  } else if (c > 8 && (f.dim || overlay_dim)) {
    s.colour = c - 8;
  } else if (c == 8) {
    // Eight pixels on, eight off.
    s.pattern = 0x00FF;
    if (f.rr) s.colour = 7;
  }
  return s;
}

LineStyle kartos_style(int c, const KartosLineStyle& k, bool highlighted) {
  LineStyle s;
  // Highlighting overrides the other settings, including border_display.
  if (highlighted) return {true, 15, 0xCCCC};
  // Must come before the tests below, so that a whitened 8 also takes the dash pattern of 15.
  if (k.white_rr && c == 8) c = 15;
  s.colour = c;
  if (c == 0 || c == 15) {
    s.colour = 15;
    s.pattern = 0xCCCC;
  } else if (c == 8) {
    s.pattern = 0xF0F0;
  }
  // Tests c, not s.colour: 15 becomes 7 and 12 becomes 4, but a feature of colour 0 stays at 15.
  if (k.border_display && c > 8) s.colour = c - 8;
  return s;
}

}  // namespace

LinePlotResult plot_map_lines(platform::Screen& s, MapSlot& slot, const MapDrawing& d) {
  LinePlotResult r;
  if (d.progress) *d.progress = "in PltLines";
  if (d.mode == RedrawMode::Full) s.cls();
  const Projection& pr = d.projection;
  s.locate(1, 54);
  s.print("  Drawing  " + slot.name);

  if (d.flags.all && d.mode != RedrawMode::SymbolsOnly && resolution_allows(pr.range(), slot.ppd)) {
    r.lines_drawn = true;
    // Pixels per map dot: range 10 gives 1000 pixels per degree, and at 500 dots per degree that
    // is 2. The vertical factor is left out here because MapReadRules applies it to Y when the map
    // is read.
    const float v = pr.pixels_per_degree() / slot.ppd;
    const float hp = pr.horizontal_factor() * v;
    // The guarded conversions would replace a distant origin by +-kOffScreen and so shift the
    // whole map, though parts of it may be in view.
    const float x0 = pr.unguarded_x(slot.origin_lon), y0 = pr.unguarded_y(slot.origin_lat);
    const bool oblique = pr.perspective();
    LineStyle style{false, 0, kSolid};
    int px = 0, py = 0;
    const MapView m = slot.map.view();
    walk_features(
        m.point, 1, m.records(),
        [&](int, int colour) {
          // Keys are polled once per feature; returning false ends the walk, and what is already
          // drawn stays.
          if (d.key_waiting && d.key_waiting()) {
            r.interrupted = true;
            return false;
          }
          style = zorv_style(colour, d.flags, d.overlay_dim);
          return true;
        },
        [&](MapPoint p, bool starts, bool) {
          ScreenPoint q{p.x * hp + x0, p.y * v + y0};
          if (oblique) q = pr.perspective_transform(q);
          int x = to_pixel(q.x), y = to_pixel(q.y);
          if (starts) {
            s.pset(x, y, style.colour);
          } else if (style.visible) {
            s.line(px, py, x, y, style.colour, LineShape::Line, style.pattern);
          }
          // Kept up to date for hidden features too, so the pixel is always that of the last point
          // walked.
          px = x, py = y;
        });
  }
  ++slot.use_count;
  r.features_off = draw_scale(s, d);
  if (d.map_locked) draw_lock_frame(s, pr.geometry());
  return r;
}

void plot_kartos_lines(platform::Screen& s, const MapView& m, const KartosProjection& k,
                       const KartosLineStyle& ks) {
  const int last = m.records();
  // Records count from 1, so a smaller first_record is raised to it.
  const int first = std::max(1, ks.first_record);
  if (first > last) return;
  // A walk that starts inside a feature takes that feature's colour.
  int header = first;
  while (header > 1 && m.point[header].x != 0) --header;
  // A record with X = 0 starts a feature and holds its colour in Y. Starting at record 12 with
  // such a record at 9 uses the colour of 9, and highlights if 9 is the chosen feature. When none
  // is found back to record 1, colour 0 is used.
  LineStyle style = kartos_style(m.point[header].x == 0 ? m.point[header].y : 0, ks,
                                 header == ks.highlight_feature);
  int px = 0, py = 0;
  walk_features(
      m.point, first, last,
      [&](int i, int colour) {
        style = kartos_style(colour, ks, i == ks.highlight_feature);
        return true;
      },
      [&](MapPoint p, bool starts, bool ends) {
        ScreenPoint q = k.dots_to_screen(p.x, p.y);
        int x = to_pixel(q.x), y = to_pixel(q.y);
        if (starts) {
          s.pset(x, y, style.colour);
        } else {
          s.line(px, py, x, y, style.colour, LineShape::Line, style.pattern);
        }
        if (ks.points) s.circle(x, y, 1, 15);
        // The radii differ so that marks on the same point remain visible: 1 for a point, 2 for a
        // start, 3 for an end.
        if (ks.endpoints && starts) s.circle(x, y, 2, 9);
        if (ks.endpoints && ends) s.circle(x, y, 3, 10);
        px = x, py = y;
      });
}

}  // namespace zorv::maps
