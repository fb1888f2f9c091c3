// Mouse to command: the mouse moves the map cursor, and its buttons become keys for the
// command loop. The right button on the map shows the zoom bar; the next left click zooms by
// the label under it and redraws around the position where the bar was opened.
#pragma once

#include <optional>
#include <string>

#include "common/maps/projection.hpp"

namespace zorv::platform {
class Screen;
}

namespace zorv::display {

struct MouseCommand {
  std::optional<maps::GeoPoint> cursor;  // where the map cursor goes (redraw it there)
  std::string key;                       // the key produced, empty for none
  std::optional<int> page_y;             // the click's y, for the text page on screen
  float range_factor = 1;                // the view range is multiplied by this
  bool show_zoom_bar = false;            // draw the zoom bar (draw_zoom_bar)
};

class MouseToCommand {
 public:
  // A key is dropped when the mouse produced the last one no more than this long ago.
  static constexpr double kRepeatSeconds = 0.2;

  // The station put the mouse at (x, y), as it does after every redraw.
  void placed(int x, int y) { last_x_ = x, last_y_ = y; }

  // One mouse report: buttons (platform::Mouse bits), position, the time of day in seconds,
  // whether the map page is on screen and whether the screen dozes; `cursor` is the map
  // cursor's position before the report.
  MouseCommand handle(int buttons, int x, int y, double now, bool on_map_page, bool dozing,
                      const maps::Projection& projection, maps::GeoPoint cursor);

  bool zoom_bar_showing() const { return zoom_bar_; }

 private:
  int last_x_ = -1, last_y_ = -1;
  bool zoom_bar_ = false;
  maps::GeoPoint saved_;
  bool produced_ = false;
  double last_key_time_ = 0;
};

inline constexpr std::string_view kZoomBarText = "ZOOM .1 .2 .5  1  2  4  8  16";
void draw_zoom_bar(platform::Screen& s, const maps::ScreenGeometry& g);

}  // namespace zorv::display
