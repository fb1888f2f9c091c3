/*
 * Checks the conversions between latitude and longitude, screen pixels and map dots on a 350-line
 * and a 200-line screen. A ScreenGeometry carries the vertical factor and centre row, a Projection
 * adds the view centre and range, and a KartosProjection also takes a map header with its origin
 * and dots per degree. The tests compare the forward conversions with computed pixels and feed
 * points back through the reverse ones, which for Projection is no exact inverse away from the
 * centre.
 */
#include "common/maps/projection.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/platform/screen.hpp"

namespace zorv::maps {
namespace {

// The values are the vertical factor, the centre row, the text rows and the row height; 25 rows of
// 14 lines fill the 350.
ScreenGeometry tall() {
  return ScreenGeometry{1, 175, 25, 14};
}
// The 4/7 is 200 / 350, the ratio of the two line counts, and 25 rows of 8 lines fill the 200.
ScreenGeometry short_screen() {
  return ScreenGeometry{4.0f / 7, 100, 25, 8};
}

// A geometry is a snapshot of the screen: after a change of mode or text rows it has to be taken
// again with of().
TEST(ScreenGeometry, FollowsTheScreenModeAndTextRows) {
  platform::Screen s;
  s.set_mode(platform::ScreenMode::Ega350);
  ScreenGeometry g = ScreenGeometry::of(s);
  EXPECT_EQ(g.vertical_factor, 1);
  EXPECT_EQ(g.vertical_centre, 175);
  EXPECT_EQ(g.row_height, 14);
  s.set_text_rows(43);
  g = ScreenGeometry::of(s);
  EXPECT_EQ(g.text_rows, 43);
  EXPECT_EQ(g.row_height, 8);
  s.set_mode(platform::ScreenMode::Ega200);
  g = ScreenGeometry::of(s);
  EXPECT_NEAR(g.vertical_factor, 0.571429f, 1e-6);
  EXPECT_EQ(g.vertical_centre, 100);
  EXPECT_EQ(g.row_height, 8);
}

TEST(Projection, TheViewCentreIsTheScreenCentre) {
  for (ScreenGeometry g : {tall(), short_screen()}) {
    for (float range : {0.03125f, 1.0f, 64.0f, 8192.0f}) {
      Projection p(38.95f, 76.5f, range, g);
      EXPECT_FLOAT_EQ(p.longitude_to_screen_x(76.5f), 320);
      EXPECT_FLOAT_EQ(p.latitude_to_screen_y(38.95f), g.vertical_centre);
      GeoPoint c = p.screen_to_position(320, g.vertical_centre);
      EXPECT_FLOAT_EQ(c.lat, 38.95f);
      EXPECT_FLOAT_EQ(c.lon, 76.5f);
    }
  }
  MapHeader h;
  h.origin_lat = 39.5f, h.origin_lon = 77.25f, h.ppd = 240;
  KartosProjection k(38.95f, 76.5f, 8, h);
  ScreenPoint s = k.to_screen(38.95f, 76.5f);
  EXPECT_NEAR(s.x, 320, 1e-3);
  EXPECT_NEAR(s.y, 175, 1e-3);
  MapPoint d = k.screen_to_dots(320, 175);
  EXPECT_EQ(d.x, 180);  // (77.25 - 76.5) x 240
  // In float 38.95 is stored slightly too large, so the product falls just short of 132; an exact
  // match needs rounding to the nearest dot, not cutting off.
  EXPECT_EQ(d.y, 132);  // (39.5 - 38.95) x 240
}

TEST(Projection, ScalesAndDirections) {
  // One degree of latitude is P pixels (times the vertical factor); a degree of longitude
  // 1.37143 P at the equator and half of that at 60 degrees. West is to the left.
  for (ScreenGeometry g : {tall(), short_screen()}) {
    Projection equator(0, 76, 100, g);
    // At range 100 a degree of latitude is 100 pixels. One degree east is then 137.14 pixels at
    // the equator and 68.57 at 60 degrees, and one degree south is 57.14 pixels on the short
    // screen.
    float p = 10000.0f / 100;
    EXPECT_NEAR(equator.longitude_to_screen_x(75) - 320, 1.37143f * p, 1e-3);
    EXPECT_NEAR(equator.latitude_to_screen_y(-1) - g.vertical_centre, p * g.vertical_factor, 1e-3);
    Projection north(60, 76, 100, g);
    EXPECT_NEAR(north.longitude_to_screen_x(75) - 320, 1.37143f * p / 2, 1e-3 * p);
    EXPECT_LT(north.longitude_to_screen_x(77), 320);
    EXPECT_LT(north.latitude_to_screen_y(61), g.vertical_centre);
  }
}

TEST(Projection, FarPositionsGoFarOffTheScreen) {
  // At range 1 the limit lies 2 degrees from the centre. Longitude 73.9 is 2.1 degrees away, so
  // its x is the fixed kOffScreen instead of a scaled value.
  Projection p(38, 76, 1, tall());
  struct Case {
    float lat, lon, x, y;
  } cases[] = {{38, 73.9f, kOffScreen, 175},
               {38, 78.1f, -kOffScreen, 175},
               {35.9f, 76, 320, kOffScreen},
               {40.1f, 76, 320, -kOffScreen}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(p.longitude_to_screen_x(c.lon), c.x) << c.lon;
    EXPECT_FLOAT_EQ(p.latitude_to_screen_y(c.lat), c.y) << c.lat;
  }
  // Exactly two ranges away is still converted.
  EXPECT_NEAR(p.longitude_to_screen_x(74), 320 + 2 * 10000 * p.horizontal_factor(), 1);
  // NaN compares false with any limit; the result has to be a definite off-screen column, the same
  // one as for a place too far west.
  EXPECT_FLOAT_EQ(p.longitude_to_screen_x(std::nanf("")), -kOffScreen);
}

TEST(Projection, TheMouseMovesTheCursorFartherHorizontally) {
  // The mouse conversion multiplies by the horizontal factor where the forward one divides:
  // away from the centre the cursor lands (1.37143 cos lat) squared times as far.
  for (float lat : {0.0f, 38.0f, 60.0f}) {
    Projection p(lat, 76, 16, tall());
    GeoPoint g = p.screen_to_position(420, 225);
    // At latitude 0 the factor is 1.371 and 100 pixels become 188; at 60 degrees it is 0.686 and
    // they shrink to 47.
    float h = p.horizontal_factor();
    EXPECT_NEAR(p.longitude_to_screen_x(g.lon) - 320, 100 * h * h, 1e-2) << lat;
    EXPECT_NEAR(p.latitude_to_screen_y(g.lat) - 175, 50, 1e-2) << lat;
  }
  Projection s(38, 76, 16, short_screen());
  GeoPoint g = s.screen_to_position(320, 150);
  // Forward and reverse both multiply by the vertical factor, so 50 rows come back as 50 x 16/49,
  // about 16.3.
  float vf = 4.0f / 7;
  EXPECT_NEAR(s.latitude_to_screen_y(g.lat) - 100, 50 * vf * vf, 1e-2);
}

TEST(Projection, PerspectiveSqueezesTheTopTowardTheMiddle) {
  for (ScreenGeometry g : {tall(), short_screen()}) {
    Projection p(38, 76, 16, g, true);
    float bottom = g.vertical_centre * 2;  // 350 or 200: the screen's last row
    for (float x : {0.0f, 100.0f, 639.0f}) {
      ScreenPoint b = p.perspective_transform({x, bottom});
      EXPECT_NEAR(b.x, x, 1e-3) << x;
      EXPECT_NEAR(b.y, bottom, 1e-3);
    }
    // The centre column stays; rows above are squeezed toward it and pushed down.
    for (float y : {-500.0f, 0.0f, 100.0f, 175.0f}) {
      EXPECT_NEAR(p.perspective_transform({320, y}).x, 320, 1e-3);
      ScreenPoint l = p.perspective_transform({0, y}), r = p.perspective_transform({640, y});
      EXPECT_GT(l.x, 0);
      EXPECT_LT(r.x, 640);
      EXPECT_NEAR(l.x + r.x, 640, 1e-3);
      EXPECT_GT(l.y, g.vertical_centre);
    }
    // Rows below 360 are held there.
    ScreenPoint a = p.perspective_transform({10, 360}), b = p.perspective_transform({10, 5000});
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    // The whole conversion applies it.
    ScreenPoint c = p.to_screen(38, 76);
    // With the perspective on, even the view centre leaves the middle row, so to_screen must match
    // the transform of the flat centre point.
    ScreenPoint want = p.perspective_transform({320, g.vertical_centre});
    EXPECT_FLOAT_EQ(c.x, want.x);
    EXPECT_FLOAT_EQ(c.y, want.y);
  }
}

TEST(KartosProjection, DotsAndScreenAgree) {
  MapHeader h;
  h.origin_lat = 40, h.origin_lon = 78, h.ppd = 600;
  KartosProjection k(39, 77, 4, h);
  // 10000 / 2400 gives 4.17 screen rows per map dot.
  EXPECT_FLOAT_EQ(k.vertical_per_dot(), 10000.0f / (600 * 4));
  EXPECT_NEAR(k.horizontal_per_dot(), k.vertical_per_dot() * 1.371429f * std::cos(39 / 57.296f),
              1e-5);
  // Dot 600,600 is the view centre, one degree from the origin both ways. The last point lies some
  // 5800 rows below it, far off the screen, and must still come back exactly.
  for (MapPoint d : {MapPoint{600, 600}, MapPoint{610, 590}, MapPoint{1, 2000}}) {
    ScreenPoint s = k.dots_to_screen(d.x, d.y);
    EXPECT_EQ(k.screen_to_dots(s.x, s.y), d);
  }
  GeoPoint g = k.screen_to_position(320, 275);
  // One degree is 10000 / 4 = 2500 rows, so 100 rows below the centre is 0.04 degrees south, at
  // 38.96.
  EXPECT_NEAR(g.lat, 39 - 100 / 2500.0f, 1e-5);
  EXPECT_FLOAT_EQ(g.lon, 77);
}

}  // namespace
}  // namespace zorv::maps
