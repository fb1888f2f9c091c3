/*
 * Feeds MouseToCommand buttons, pixel positions and clock times and checks the command that comes
 * back: a cursor position, a key, a page row, a zoom factor or the request to show the zoom bar.
 * The caller passes the projection and the current cursor into each handle call, while the object
 * remembers the open zoom bar and the time of the last click. Each table case therefore starts
 * with a fresh object, so that neither carries over. The last test looks at the picture of the bar
 * itself.
 */
#include "station/display/mouse_command.hpp"

#include <gtest/gtest.h>

#include "common/platform/keyboard.hpp"
#include "common/platform/mouse.hpp"
#include "common/platform/screen.hpp"

namespace zorv::display {
namespace {

using maps::GeoPoint;
using maps::Projection;
using maps::ScreenGeometry;
using platform::Mouse;

const std::string kHome = platform::extended_key(platform::scan::kHome);

Projection view() {
  return Projection(38.5f, 76.5f, 16, ScreenGeometry{1, 175, 25, 14});
}

TEST(MouseToCommand, MovingTheMouseMovesTheCursor) {
  MouseToCommand m;
  // Gives the object a known mouse position, so the first handle call at the same pixel counts as
  // no movement and leaves the cursor empty.
  m.placed(320, 175);
  Projection p = view();
  MouseCommand c = m.handle(0, 320, 175, 100, true, false, p, {38, 76});
  EXPECT_FALSE(c.cursor.has_value());
  EXPECT_TRUE(c.key.empty());
  c = m.handle(0, 400, 100, 101, true, false, p, {38, 76});
  ASSERT_TRUE(c.cursor.has_value());
  GeoPoint want = p.screen_to_position(400, 100);
  EXPECT_EQ(c.cursor->lat, want.lat);
  EXPECT_EQ(c.cursor->lon, want.lon);
  EXPECT_TRUE(c.key.empty());
}

TEST(MouseToCommand, ButtonsBecomeKeys) {
  struct Case {
    const char* what;
    int buttons, x, y;
    // Dozing overrides the map page: a right click then gives Home and a page row, as on a text
    // page, and opens no zoom bar.
    bool map_page, dozing;
    std::string key;
    bool page_y, zoom_bar;
  } cases[] = {
      {"left on the map", Mouse::kLeft, 300, 200, true, false, "\r", false, false},
      {"left in the top-left corner", Mouse::kLeft, 103, 41, true, false, "P", false, false},
      {"left just outside the corner", Mouse::kLeft, 104, 41, true, false, "\r", false, false},
      {"left on a text page", Mouse::kLeft, 50, 30, false, false, "\r", true, false},
      {"right on the map", Mouse::kRight, 300, 200, true, false, "c", false, true},
      {"right on a text page", Mouse::kRight, 300, 200, false, false, kHome, true, false},
      {"right while dozing", Mouse::kRight, 300, 200, true, true, kHome, true, false},
  };
  for (const Case& c : cases) {
    MouseToCommand m;
    MouseCommand r = m.handle(c.buttons, c.x, c.y, 100, c.map_page, c.dozing, view(), {38, 76});
    EXPECT_EQ(r.key, c.key) << c.what;
    EXPECT_EQ(r.page_y.has_value(), c.page_y) << c.what;
    if (c.page_y) {
      EXPECT_EQ(*r.page_y, c.y) << c.what;
    }
    EXPECT_EQ(r.show_zoom_bar, c.zoom_bar) << c.what;
    EXPECT_EQ(m.zoom_bar_showing(), c.zoom_bar) << c.what;
    EXPECT_EQ(r.range_factor, 1) << c.what;
  }
}

TEST(MouseToCommand, TheZoomBarZoomsByTheLabelUnderTheClick) {
  struct Case {
    int x;
    // Labels lie 24 pixels apart and each doubles the factor. The cell of 1 begins at 312, so 311
    // still gives 0.5 and 336 already gives 2. The labels .1 and .2 are shortened, and a click on
    // .1 gives 0.125.
    float factor;
  } cases[] = {{250, 0.125f}, {320, 1}, {420, 16}, {312, 1}, {311, 0.5f}, {336, 2}};
  for (const Case& c : cases) {
    MouseToCommand m;
    Projection p = view();
    // Right click where the cursor should come back to, then move to the bar and click.
    MouseCommand r = m.handle(Mouse::kRight, 500, 60, 10, true, false, p, {38, 76});
    ASSERT_TRUE(r.cursor.has_value());
    GeoPoint opened = *r.cursor;
    // Hands the returned cursor back in, as a caller would. The times 10, 11 and 12 keep the
    // clicks far enough apart for none to be dropped.
    m.handle(0, c.x, 175, 10.5, true, false, p, *r.cursor);
    r = m.handle(Mouse::kLeft, c.x, 175, 11, true, false, p, p.screen_to_position(c.x, 175));
    EXPECT_EQ(r.range_factor, c.factor) << c.x;
    EXPECT_EQ(r.key, kHome) << c.x;
    ASSERT_TRUE(r.cursor.has_value());
    EXPECT_EQ(r.cursor->lat, opened.lat);
    EXPECT_EQ(r.cursor->lon, opened.lon);
    EXPECT_FALSE(m.zoom_bar_showing());
    // The next left click is an ordinary ENTER again.
    r = m.handle(Mouse::kLeft, c.x, 175, 12, true, false, p, opened);
    EXPECT_EQ(r.key, "\r");
    EXPECT_EQ(r.range_factor, 1);
  }
}

TEST(MouseToCommand, KeysCloserThanAFifthOfASecondAreDropped) {
  struct Case {
    // Seconds of the day, which start again at midnight: from 86399.9 to 0.05 is 0.15 seconds and
    // dropped, to 0.2 is 0.3 seconds and accepted.
    double first, second;
    bool produced;
  } cases[] = {{100, 100.1, false},
               {100, 100.19, false},
               {100, 100.25, true},
               {86399.9, 0.05, false},
               {86399.9, 0.2, true}};
  for (const Case& c : cases) {
    MouseToCommand m;
    Projection p = view();
    EXPECT_EQ(m.handle(Mouse::kLeft, 300, 200, c.first, true, false, p, {}).key, "\r");
    MouseCommand r = m.handle(Mouse::kRight, 300, 200, c.second, true, false, p, {});
    EXPECT_EQ(!r.key.empty(), c.produced) << c.first << " " << c.second;
    // A dropped click changes nothing: the zoom bar did not open.
    EXPECT_EQ(m.zoom_bar_showing(), c.produced);
  }
}

TEST(MouseToCommand, ZoomBarPicture) {
  platform::Screen s;
  draw_zoom_bar(s, ScreenGeometry::of(s));
  EXPECT_EQ(s.text_row(13).substr(25, 29), "ZOOM .1 .2 .5  1  2  4  8  16");
  EXPECT_EQ(s.point(186, 175), 14);
  EXPECT_EQ(s.point(440, 175), 14);
  EXPECT_EQ(s.point(300, 182), 14);
  // The lower mode has 200 lines instead of 350, so the bar's edges must scale by 4/7 while its
  // text stays in row 13.
  s.set_mode(platform::ScreenMode::Ega200);
  draw_zoom_bar(s, ScreenGeometry::of(s));
  EXPECT_EQ(s.text_row(13).substr(25, 4), "ZOOM");
  EXPECT_EQ(s.point(300, 96), 14);   // 168 x 4/7
  EXPECT_EQ(s.point(300, 104), 14);  // 182 x 4/7
}

}  // namespace
}  // namespace zorv::display
