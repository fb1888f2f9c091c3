/*
 * Draws one station table entry in steps: tests that may end early, then colour, projection,
 * shifts for dead reckoning or altitude, symbol, vector, label and overlays. `draw_station`
 * refreshes the time stamp, which the colours and ages rely on, and hands the JUST filter to
 * `DrwUnit`, which leaves the label to `indocalls`. Screen points kept in `z.plot` outlast a call,
 * so the next vector or hook circle can first erase the one before.
 */
#include "station/display/station_plot.hpp"

#include <algorithm>
#include <cmath>

#include "common/maps/feature_walk.hpp"
#include "common/text/basic.hpp"
#include "station/core/time_stamp.hpp"
#include "station/core/zorv.hpp"
#include "station/display/extension_values.hpp"
#include "station/display/station_overlays.hpp"
#include "station/display/symbol_glyphs.hpp"
#include "station/display/weather_display.hpp"
#include "station/tables/position_text.hpp"

namespace zorv::display {

namespace {

using maps::to_pixel;

constexpr float kAbsurd = 8000;  // screen points and values beyond this are not drawn
constexpr float kHorizonRow = 238, kGroundRow = 292;

// Positions given with blanked minute digits are too coarse to plot below these ranges.
bool too_coarse(const text::Rec80& r, float range) {
  return (r.at(42) == ' ' && range < 8) || (r.view(38, 2) == "  " && range < 512);
}

bool inside_screen_area(const Settings& s, float lat, float lon) {
  // A degree of longitude narrows towards the poles, so its window widens by 1/cos: at view
  // latitude 60 and range 100 it reaches 5 degrees either side, latitude 2.
  const float c = std::cos(s.ViewLat / maps::kDegreesPerRadian);
  return std::fabs(s.ViewLon - lon) < s.ViewRange / (c * 40) &&
         std::fabs(s.ViewLat - lat) < s.ViewRange / 50;
}

// The mile-post label: the text between "{" and "}" from column 45.
std::string mile_post_text(const text::Rec80& r) {
  std::size_t open = text::instr(r.view(), "{", 45);
  if (!open) return {};
  std::size_t close = text::instr(r.view(), "}", open + 1);
  return close ? r.col(open + 1, close - open - 1) : std::string();
}

}  // namespace

void DrwUnit(Zorv& z, int index, UnitDraw& u) {
  u.inside = false;
  if (index < 0 || index >= kTableRecords) return;
  const text::Rec80 r = z.tables.Stations[static_cast<std::size_t>(index)];
  const Settings& s = z.settings;
  const bool permitted = !too_coarse(r, s.ViewRange);
  const RecordPosition p = decode_position(r);
  if (!inside_screen_area(s, p.lat, p.lon)) return;
  // Set before the filter, so a station can count as inside and still not be drawn.
  u.inside = true;

  StationPlot& plot = z.plot;
  const char code = p.symbol[1] == 'W' ? '_' : p.symbol[1];
  const char mark = r.at(10);
  z.errors.progress = "DrwUnit. Sym=" + p.symbol;
  int colour = station_colour(r, p.lat, p.lon, u.mode, z.stamps.stamp, s);

  if ((p.lat == 0 && p.lon == 0) || !permitted) return;
  const bool shown = mark != ' ' || plot.just.JustAll || z.loop.LastKey == "*" ||
                     (!u.filter.empty() && passes_filter(p.symbol, u.filter, colour));
  if (!shown) return;

  platform::Screen& scr = z.platform.screen;
  // Has to run before `z.plot` takes this station's points further down, since it erases with the
  // old ones.
  if (u.value != 0) scr.line(plot.last_x, plot.last_y, plot.vector_x, plot.vector_y, 0);
  const maps::Projection pr = projection(z);
  const float vf = pr.geometry().vertical_factor;
  float x = pr.longitude_to_screen_x(p.lon), y = pr.latitude_to_screen_y(p.lat);
  const ExtensionValues ext = extension_values(r, p.symbol);
  float course = ext.course;
  const float speed = ext.speed;

  std::string label = r.col(1, 9);
  if (code == '_' && s.WxDisplayKind != 0) {
    label = weather_label(r, s.WxDisplayKind, s.MetricUnits != kOff);
  }

  // Dead reckoning: the symbol goes where the station should be by now.
  if (code != 'l' && s.DeadReckoning != kOff && course != 0 && speed != 0 && colour != 8 &&
      code != '_') {
    const float distance = speed * age_hours(r.view(18, 8), z.stamps.stamp, s);
    // Speed 30 and an age of half an hour give 15: at range 10 the symbol moves, at range 7 it
    // stays at the reported point.
    if (distance < 2 * s.ViewRange) {
      const maps::ScreenPoint d = offset_point(pr, course, distance, p.lon, p.lat);
      if (!pr.perspective()) {
        scr.circle(to_pixel(x), to_pixel(y), 3, 15);
        scr.line(to_pixel(x), to_pixel(y), to_pixel(d.x), to_pixel(d.y), 7);
      }
      x = d.x, y = d.y;
      if ((colour == 15 || colour == 7) && code != '@') colour = 11;
    }
  }

  // The perspective view: the ground point, lifted to the altitude scale when it has one.
  if (pr.perspective()) {
    const maps::ScreenPoint t = pr.perspective_transform({x, y});
    x = t.x, y = t.y;
    float height = 0;
    if (ext.has_altitude && z.map.map_size > 0) {
      // With vf 1, map_size 8 and 5000 above GroundLevel this is 5000 / 80000 * 292 * 8 = 146. It
      // counts from the ground row, not the station's ground point, so the symbol stands at row
      // 146.
      height =
          std::max(0.0f, ext.altitude - s.GroundLevel) / (10000 * z.map.map_size) * kGroundRow * vf * 8;
      const float top = kGroundRow * vf - height;
      scr.line(to_pixel(x), to_pixel(y), to_pixel(x), to_pixel(top), 7);
      scr.circle(to_pixel(x), to_pixel(y), 3, 15);
      y = top;
    }
    if (height == 0 && y < kHorizonRow * vf) return;  // beyond the horizon
  }
  // Written as a negated <= so that NaN is rejected too, before the conversion to pixels.
  if (!(std::fabs(x) <= kAbsurd && std::fabs(y) <= kAbsurd)) return;
  const int px = to_pixel(x), py = to_pixel(y);

  StationOverlay o{r, index, u.mode, px, py, colour, u.df_colour, 0, ext, std::nullopt};
  if (code == '@' && colour != 8) {
    station_overlay(z, OverlayStep::Storm, o);
    colour = o.colour;
  }
  // Must precede `draw_symbol`: it may supply the corner and pack the type into `o.colour`, for
  // example colour 12 and type 3 as 123. The local `colour` stays plain for the label.
  if (code == 'l') station_overlay(z, OverlayStep::AreaCorner, o);
  if (plot.PhgPlotMode != 2 && std::fabs(course) <= kAbsurd && std::fabs(speed) <= kAbsurd) {
    draw_symbol(scr, plot.DotSymbols ? "//" : p.symbol, course, px, py,
                code == 'l' ? o.colour : colour, o.area);
  }

  // The symbol above was turned by the record's course; for entry 0 the vector follows the GPS
  // course instead.
  if (index == 0 && code != '_') course = z.gps.course;
  int vx = px, vy = py;
  if (course != 0 && speed >= 0 && colour != 8 && z.map.features.headings) {
    // The logarithm keeps the vectors of fast stations short: speed 0 gives about 6 pixels, speed
    // 60 about 37. Adding 2 keeps the result positive at speed 0.
    const float length = 9 * std::log(speed + 2);
    // Turns a compass course into a mathematical angle: course 90 gives 0, pointing right. The
    // sine is subtracted below because rows grow downwards.
    const float a = (90 - course) / 57.3f;
    vx = to_pixel(x + std::cos(a) * length / std::cos(s.ViewLat / maps::kDegreesPerRadian));
    vy = to_pixel(y - std::sin(a) * length * vf);
    if (code != ' ' && code != 'l' && !(code == '_' && speed == 0)) {
      scr.line(px, py, vx, vy, u.mode == PlotMode::PreviousPosition ? 8 : 15);
    }
  }
  plot.last_x = px, plot.last_y = py, plot.vector_x = vx, plot.vector_y = vy;

  o.colour = colour;
  if (code == '\\') station_overlay(z, OverlayStep::DfBearing, o);

  if ((z.map.features.calls || s.WxDisplayKind != 0) && colour != 8) {
    int lx = px;
    bool labelled = true;
    if (p.symbol == "\\m") {
      label = mile_post_text(r);
      // Cancels the two-column offset of `indocalls`, so the text starts on the symbol's own
      // column.
      lx -= 16;
      labelled = s.ViewRange <= 32;
    }
    if (labelled) {
      indocalls(z, lx, py, p.symbol, age_hours(r.view(10, 8), z.stamps.stamp, s), mark, label,
                colour);
    }
  }

  if (plot.PhgPlotMode != 0) {
    station_overlay(z, OverlayStep::RangeCircle, o);
    u.value = o.value;
  }
}

bool draw_station(Zorv& z, int index, PlotMode mode) {
  time_stamp_refresh(z);
  UnitDraw u;
  u.mode = mode;
  u.filter = z.plot.just.JustFilter;
  DrwUnit(z, index, u);
  return u.inside;
}

void indocalls(Zorv& z, int x, int y, std::string_view symbol, float age, char mark,
               std::string_view label, int colour) {
  z.errors.progress = "indocalls";
  platform::Screen& s = z.platform.screen;
  const int h = s.cell_height();
  // These limits also keep the text row between 1 and the last but one, and 616 - x positive for
  // the unsigned cast below.
  if (!(x > 8 && x < 616 && y > h && y < (s.text_rows() - 1) * h)) return;
  if (symbol == "/ " || symbol == "\\ ") return;
  const std::string& key = z.loop.LastKey;
  if ((key == "J" && age > 2) || (key == "*" && mark != 'S')) return;
  // At x = 600 two characters fit; at 615 none do and nothing is printed.
  const std::string text = text::left(text::rtrim(label), static_cast<std::size_t>((616 - x) / 8));
  if (text.empty()) return;
  const int fg = s.foreground();
  s.locate((y + 1) / h, x / 8 + 3);
  s.color(colour);
  s.print(text);
  s.color(fg);
}

void show_hook_circle(Zorv& z, int index, int colour) {
  StationPlot& plot = z.plot;
  platform::Screen& s = z.platform.screen;
  // Erasing comes before the index test, so an index outside the table simply removes the circle.
  if (plot.hook_circle) s.circle(plot.hook_x, plot.hook_y, 20, 0);
  plot.hook_circle = false;
  if (index < 0 || index >= kTableRecords) return;
  const RecordPosition p = decode_position(z.tables.Stations[static_cast<std::size_t>(index)]);
  const maps::ScreenPoint q = projection(z).to_screen(p.lat, p.lon);
  if (!(std::fabs(q.x) <= kAbsurd && std::fabs(q.y) <= kAbsurd)) return;
  plot.hook_x = to_pixel(q.x), plot.hook_y = to_pixel(q.y);
  s.circle(plot.hook_x, plot.hook_y, 20, colour);
  plot.hook_circle = true;
}

}  // namespace zorv::display
