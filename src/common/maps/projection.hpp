// The flat map projection of both programs: P = 10000 / R screen pixels per degree of
// latitude, and P times the aspect factor and the cosine of the view latitude per degree of
// longitude (longitude positive west). ZORV adds the perspective view.
#pragma once

#include "common/maps/map_data.hpp"

namespace zorv::platform {
class Screen;
}

namespace zorv::maps {

constexpr float kAspect = 1.37143f;  // ZORV's horizontal over vertical pixels per mile
constexpr float kKartosAspect = 1.371429f;
constexpr float kDegreesPerRadian = 57.296f;
constexpr float kOffScreen = 20000;  // a position far off the screen
constexpr float kCentreX = 320;

struct GeoPoint {
  float lat = 0, lon = 0;
};
struct ScreenPoint {
  float x = 0, y = 0;
};

// What the projection needs of ZORV's screen mode and text rows.
struct ScreenGeometry {
  float vertical_factor = 1;  // 1 on the 350-line screens, 4/7 on the 200-line one
  float vertical_centre = 175;
  int text_rows = 25;
  int row_height = 14;  // pixels per text row

  static ScreenGeometry of(const platform::Screen& s);
};

// ZORV's conversions for one redraw.
class Projection {
 public:
  Projection(float view_lat, float view_lon, float range, ScreenGeometry g,
             bool perspective = false);

  // Positions farther than twice R (in degrees) from the view centre give +-kOffScreen.
  float longitude_to_screen_x(float lon) const;
  float latitude_to_screen_y(float lat) const;
  // The same without that guard (map origins: the line plot clips far points itself).
  float unguarded_x(float lon) const { return (view_lon_ - lon) * p_ * h_ + kCentreX; }
  float unguarded_y(float lat) const {
    return (view_lat_ - lat) * p_ * g_.vertical_factor + g_.vertical_centre;
  }
  // The mouse conversion (its factors multiply where the forward ones divide: that is the
  // mouse's sensitivity on the map).
  GeoPoint screen_to_position(float x, float y) const;
  // The oblique view: rows near the top are squeezed toward the middle.
  ScreenPoint perspective_transform(ScreenPoint s) const;
  // The forward conversions, then the perspective view when it is on.
  ScreenPoint to_screen(float lat, float lon) const;

  float view_lat() const { return view_lat_; }
  float view_lon() const { return view_lon_; }
  float range() const { return range_; }
  float pixels_per_degree() const { return p_; }  // vertical, P
  float horizontal_factor() const { return h_; }  // 1.37143 x cos(view latitude)
  bool perspective() const { return perspective_; }
  const ScreenGeometry& geometry() const { return g_; }

 private:
  float view_lat_, view_lon_, range_;
  ScreenGeometry g_;
  bool perspective_;
  float p_, h_;
};

// KARTOS's projection: the screen centre (320, 175) shows the view centre; points are placed
// relative to the map dots of the view centre.
class KartosProjection {
 public:
  static constexpr float kCentreY = 175;

  KartosProjection(float view_lat, float view_lon, float range, const MapHeader& map);

  ScreenPoint dots_to_screen(float x, float y) const {
    return {(x - centre_x_) * horizontal_ + kCentreX, (y - centre_y_) * vertical_ + kCentreY};
  }
  ScreenPoint to_screen(float lat, float lon) const;
  // The map dots under a screen point, rounded.
  MapPoint screen_to_dots(float x, float y) const;
  // The mouse conversion of the editor.
  GeoPoint screen_to_position(float x, float y) const;

  float vertical_per_dot() const { return vertical_; }
  float horizontal_per_dot() const { return horizontal_; }
  float range() const { return range_; }

 private:
  float view_lat_, view_lon_, range_;
  float origin_lat_, origin_lon_, ppd_;
  float vertical_, horizontal_, centre_x_, centre_y_, cos_;
};

}  // namespace zorv::maps
