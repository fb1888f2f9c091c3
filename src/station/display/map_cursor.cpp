#include "station/display/map_cursor.hpp"

#include <cmath>

#include "common/maps/feature_walk.hpp"
#include "station/core/zorv.hpp"

namespace zorv::display {

namespace {

// The image's centre within it (the circle was drawn at (4, 3)).
constexpr int kCentreX = 4, kCentreY = 3;
constexpr float kFar = 8000;

// The image is drawn and taken away by exclusive-or, so the map under it comes back.
void toggle_image(Zorv& z, int x, int y) {
  z.platform.screen.put(x - kCentreX, y - kCentreY, z.display.cursor_image, platform::PutMode::Xor);
}

}  // namespace

void forget_map_cursor(Zorv& z) {
  z.map.cursor.shown = false;
}

void move_map_cursor(Zorv& z, float lat, float lon) {
  MapCursor& c = z.map.cursor;
  if (c.shown) toggle_image(z, c.x, c.y);
  c.shown = false;
  c.lat = lat, c.lon = lon;
  if (z.frame.CurrentPage != "MAP") return;
  const maps::ScreenPoint q = projection(z).to_screen(lat, lon);
  if (!(std::fabs(q.x) < kFar && std::fabs(q.y) < kFar)) return;
  c.x = maps::to_pixel(q.x), c.y = maps::to_pixel(q.y);
  toggle_image(z, c.x, c.y);
  c.shown = true;
}

void nudge_map_cursor(Zorv& z, int dx, int dy) {
  // The exact inverse of the forward conversions, so the image moves by just these pixels.
  const maps::Projection p = projection(z);
  const MapCursor& c = z.map.cursor;
  const float lat = c.lat - dy / (p.pixels_per_degree() * p.geometry().vertical_factor);
  const float lon = c.lon - dx / (p.pixels_per_degree() * p.horizontal_factor());
  move_map_cursor(z, lat, lon);
}

}  // namespace zorv::display
