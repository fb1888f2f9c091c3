/*
 * Turns each mouse report into at most one key plus a cursor position, and leaves acting on them
 * to the caller. Movement is handled before the buttons, so a click applies to the spot it was
 * made on. The zoom bar spans two clicks: the right click stores the position and the next
 * accepted left click uses it.
 */
#include "station/display/mouse_command.hpp"

#include <cmath>

#include "common/platform/keyboard.hpp"
#include "common/platform/mouse.hpp"
#include "common/platform/screen.hpp"

namespace zorv::display {

namespace {
constexpr double kDaySeconds = 86400;
}

MouseCommand MouseToCommand::handle(int buttons, int x, int y, double now, bool on_map_page,
                                    bool dozing, const maps::Projection& projection,
                                    maps::GeoPoint cursor) {
  MouseCommand c;
  if (x != last_x_ || y != last_y_) {
    c.cursor = cursor = projection.screen_to_position(static_cast<float>(x), static_cast<float>(y));
    last_x_ = x, last_y_ = y;
  }
  const bool right = buttons & platform::Mouse::kRight, left = buttons & platform::Mouse::kLeft;
  if (!right && !left) return c;
  if (produced_) {
    double since = now - last_key_time_;
    if (since < 0) since += kDaySeconds;  // past midnight
    // Only the key is dropped; a cursor movement in the same report is still returned.
    if (since <= kRepeatSeconds) return c;
  }
  if (right) {
    if (!on_map_page || dozing) {
      c.key = platform::extended_key(platform::scan::kHome);
      c.page_y = y;
    } else {
      zoom_bar_ = true;
      saved_ = cursor;
      c.show_zoom_bar = true;
      c.key = "c";
    }
  } else if (zoom_bar_) {
    zoom_bar_ = false;
    // Each label is 24 pixels wide and doubles the factor, counted from 312: x = 340 gives
    // floor(28 / 24) = 1 and factor 2, while x = 300 gives floor(-0.5) = -1 and factor 0.5.
    c.range_factor =
        static_cast<float>(std::ldexp(1.0, static_cast<int>(std::floor((x - 312) / 24.0))));
    c.cursor = saved_;
    c.key = platform::extended_key(platform::scan::kHome);
  } else if (!on_map_page) {
    c.key = "\r";
    c.page_y = y;
  } else {
    bool corner = x < 104 && y < 42 * projection.geometry().vertical_factor;
    c.key = corner ? "P" : "\r";
  }
  produced_ = true;
  last_key_time_ = now;
  return c;
}

void draw_zoom_bar(platform::Screen& s, const maps::ScreenGeometry& g) {
  s.locate(g.text_rows / 2 + 1, 26);
  s.print(kZoomBarText);
  const float vf = g.vertical_factor;
  s.line(186, static_cast<int>(std::lround(168 * vf)), 440, static_cast<int>(std::lround(182 * vf)),
         14, platform::LineShape::Box);
}

}  // namespace zorv::display
