/*
 * Converts between latitude and longitude and screen pixels for both programs. The constructors
 * work out the scale factors once from the view centre and range, so a new view needs a new
 * object, and the range must not be zero because it is a divisor. Projection goes from degrees to
 * pixels directly, with the oblique view as a second step. KartosProjection goes through map dots,
 * so it also depends on the map's origin and scale.
 */
#include "common/maps/projection.hpp"

#include <cmath>

#include "common/platform/screen.hpp"

namespace zorv::maps {

ScreenGeometry ScreenGeometry::of(const platform::Screen& s) {
  ScreenGeometry g;
  bool tall = s.height() == 350;
  // A height other than 350 is treated as the 200-line screen: 4/7 is 200/350.
  g.vertical_factor = tall ? 1.0f : 4.0f / 7.0f;
  g.vertical_centre = tall ? 175.0f : 100.0f;
  g.text_rows = s.text_rows();
  g.row_height = s.cell_height();
  return g;
}

Projection::Projection(float view_lat, float view_lon, float range, ScreenGeometry g,
                       bool perspective)
    : view_lat_(view_lat),
      view_lon_(view_lon),
      range_(range),
      g_(g),
      perspective_(perspective),
      p_(10000 / range),
      h_(kAspect * std::cos(view_lat / kDegreesPerRadian)) {}

float Projection::longitude_to_screen_x(float lon) const {
  float d = view_lon_ - lon;
  float q = d / range_;
  // At range 10, a point 21 degrees west of the centre has q = -2.1 and returns -kOffScreen. The
  // negated test below also sends a NaN there.
  if (q > 2) return kOffScreen;
  if (!(q >= -2)) return -kOffScreen;
  return d * p_ * h_ + kCentreX;
}

float Projection::latitude_to_screen_y(float lat) const {
  float d = view_lat_ - lat;
  float q = d / range_;
  if (q > 2) return kOffScreen;
  if (!(q >= -2)) return -kOffScreen;
  return d * p_ * g_.vertical_factor + g_.vertical_centre;
}

GeoPoint Projection::screen_to_position(float x, float y) const {
  return {view_lat_ - (y - g_.vertical_centre) * g_.vertical_factor / p_,
          view_lon_ - (x - kCentreX) * h_ / p_};
}

ScreenPoint Projection::perspective_transform(ScreenPoint s) const {
  const float vf = g_.vertical_factor, c = g_.vertical_centre;
  const float d = 700 * vf, k = vf * d * 350 / 4;
  // Keeps the divisor d - y positive: d is 700 or 400, so at least 340 or 40 remains. Without the
  // cap, a y equal to d would divide by zero and a larger one would flip the picture.
  float y = s.y > 360 ? 360.0f : s.y;
  float e = k / (d - y) + c;
  return {640 - e * 320 / c + (e - c) * s.x / c, e};
}

ScreenPoint Projection::to_screen(float lat, float lon) const {
  ScreenPoint s{longitude_to_screen_x(lon), latitude_to_screen_y(lat)};
  return perspective_ ? perspective_transform(s) : s;
}

KartosProjection::KartosProjection(float view_lat, float view_lon, float range,
                                   const MapHeader& map)
    : view_lat_(view_lat),
      view_lon_(view_lon),
      range_(range),
      origin_lat_(map.origin_lat),
      origin_lon_(map.origin_lon),
      ppd_(map.ppd) {
  cos_ = std::cos(view_lat / kDegreesPerRadian);
  vertical_ = 10000 / (ppd_ * range_);
  // Needs vertical_ and cos_ set by the lines above.
  horizontal_ = vertical_ * kKartosAspect * cos_;
  // The view centre in map dots from the origin: an origin at 40 and a view at 39.5 with 500 dots
  // per degree give 250.
  centre_x_ = (origin_lon_ - view_lon_) * ppd_;
  centre_y_ = (origin_lat_ - view_lat_) * ppd_;
}

ScreenPoint KartosProjection::to_screen(float lat, float lon) const {
  // The dots are not rounded, so a label position need not fall on a whole map dot.
  return dots_to_screen((origin_lon_ - lon) * ppd_, (origin_lat_ - lat) * ppd_);
}

MapPoint KartosProjection::screen_to_dots(float x, float y) const {
  bool overflow = false;
  // Undoes dots_to_screen: x = 420 with 2 pixels per dot and the centre at dot 250 gives dot 300.
  return {to_dot((x - kCentreX) / horizontal_ + centre_x_, overflow),
          to_dot((y - kCentreY) / vertical_ + centre_y_, overflow)};
}

GeoPoint KartosProjection::screen_to_position(float x, float y) const {
  float p = 10000 / range_;
  return {view_lat_ - (y - kCentreY) / p, view_lon_ - (x - kCentreX) * kKartosAspect * cos_ / p};
}

}  // namespace zorv::maps
