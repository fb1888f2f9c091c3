/*
 * Plays keys and mouse events to a test station showing the map and checks what they do to the
 * view, the cursor, the map in use and the pixels on the screen. Most tests start from KeyStation,
 * which has already read the fixture list and drawn the bay map; answers to prompts are queued
 * with type() before the key that asks for them. The rest call the follow rule and the border
 * colours directly, or build a station with a list of their own. Longitudes are positive to the
 * west and screen rows grow downwards, which decides the signs in the tables.
 */
#include "station/display/map_keys.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/platform/keyboard.hpp"
#include "map_station.hpp"
#include "station/display/map_borders.hpp"
#include "station/display/map_cursor.hpp"
#include "station/display/map_views.hpp"
#include "station/core/main_loop_handoffs.hpp"
#include "station/display/mouse_command.hpp"

namespace zorv::display {
namespace {

using platform::extended_key;
namespace scan = platform::scan;
using testing::ListStation;
using testing::MapEntry;
using testing::MapStation;

// The fixture on the bay map, the cursor north-west of the centre.
struct KeyStation : ListStation {
  // The cursor is placed after the first drawing and away from the view centre (39.2, 76.8 against
  // 38.95, 76.65), so a test can tell a key that works at the cursor from one that keeps the
  // centre. The saved view differs from both, for the End key.
  KeyStation() {
    show(38.95f, 76.65f, 32);
    move_map_cursor(z, 39.2f, 76.8f);
    z.config.saved_view = {38.5f, 96, 1024};
  }
  bool key(const std::string& k) { return map_key(z, k); }
  const Settings& s() { return z.settings; }
};

// A zoom can change the map as well as the range. After PgUp, 64 miles around the off-centre
// cursor no longer fit the bay map of range 70, so MIDATL is taken; Ctrl-PgDn goes from 32 to 4
// miles, which fits ANNAPLS.
TEST(MapKeys, ZoomAndRecentre) {
  struct Case {
    const char* what;
    std::string key;
    float lat, lon, range, map_size;
    const char* map;
  };
  const Case cases[] = {
      {"PgUp: twice the range at the cursor", extended_key(scan::kPgUp), 39.2f, 76.8f, 64, 64,
       "MIDATL"},
      {"PgDn: half the range at the cursor", extended_key(scan::kPgDn), 39.2f, 76.8f, 16, 16,
       "CHESBAY.MAP"},
      {"Ctrl-PgUp: eight times, the centre kept", extended_key(scan::kCtrlPgUp), 38.95f, 76.65f,
       256, 256, "MIDATL"},
      {"Ctrl-PgDn: an eighth", extended_key(scan::kCtrlPgDn), 38.95f, 76.65f, 4, 4, "ANNAPLS"},
      {"Home: the cursor at the same range", extended_key(scan::kHome), 39.2f, 76.8f, 32, 32,
       "CHESBAY.MAP"},
      {"End: the view saved with the configuration", extended_key(scan::kEnd), 38.5f, 96, 1024,
       1024, "USA"},
  };
  for (const Case& c : cases) {
    KeyStation st;
    EXPECT_TRUE(st.key(c.key)) << c.what;
    EXPECT_FLOAT_EQ(st.s().ViewLat, c.lat) << c.what;
    EXPECT_FLOAT_EQ(st.s().ViewLon, c.lon) << c.what;
    EXPECT_FLOAT_EQ(st.s().ViewRange, c.range) << c.what;
    EXPECT_FLOAT_EQ(st.z.map.map_size, c.map_size) << c.what;
    EXPECT_EQ(st.in_use(), c.map) << c.what;
    EXPECT_FLOAT_EQ(st.z.map.cursor.lat, c.lat) << "the cursor returns to the centre";
  }
}

// PgDn from 0.125 halves the range to 0.0625 on the map with 2400 pixels per degree, but leaves it
// alone on the one with 600.
TEST(MapKeys, BelowAnEighthOfAMileOnlyAFineMapZoomsIn) {
  for (float ppd : {600.0f, 2400.0f}) {
    MapStation st;
    st.write_list({{"FINE", 39, 77, 10, ppd}});
    st.view(39, 77, 0.125f);
    read_map_list(st.z);
    choose_and_load_maps(st.z);
    map_key(st.z, extended_key(scan::kPgDn));
    EXPECT_FLOAT_EQ(st.z.settings.ViewRange, ppd >= 2400 ? 0.0625f : 0.125f) << ppd;
  }
}

TEST(MapKeys, ArrowsAndTheNumberPadMoveTheCursorByPixels) {
  struct Case {
    std::string key;
    int dx, dy;
  };
  const Case cases[] = {
      {extended_key(scan::kRight), 5, 0},
      {extended_key(scan::kLeft), -5, 0},
      {extended_key(scan::kUp), 0, -5},
      {extended_key(scan::kDown), 0, 5},
      {"6", 20, 0},
      {"4", -20, 0},
      {"8", 0, -20},
      {"2", 0, 20},
  };
  for (const Case& c : cases) {
    KeyStation st;
    map_key(st.z, std::string(1, 27));  // Esc: back to the view centre
    // A copy, because the key changes the station's cursor and the old position is still needed to
    // check that its ring was wiped.
    const MapCursor before = st.z.map.cursor;
    ASSERT_TRUE(before.shown);
    ASSERT_EQ(before.x, 320);
    // The top of the yellow ring, three pixels above its centre.
    EXPECT_EQ(st.screen().point(before.x, before.y - 3), 14);
    EXPECT_TRUE(st.key(c.key));
    const MapCursor& after = st.z.map.cursor;
    EXPECT_EQ(after.x, before.x + c.dx) << c.key;
    EXPECT_EQ(after.y, before.y + c.dy) << c.key;
    EXPECT_EQ(st.screen().point(after.x, after.y - 3), 14) << c.key;
    EXPECT_EQ(st.screen().point(before.x, before.y - 3), 0) << "the map shows again";
    EXPECT_FLOAT_EQ(st.s().ViewLat, 38.95f) << "the view stays";
  }
}

// Slot 3 is filled by hand, slot 0 is left empty, and slot 1 was filled when the fixture read the
// list: its header range of 300 became 256. An empty view still counts as a handled key.
TEST(MapKeys, TheViewKeysRecallWhatWasSaved) {
  KeyStation st;
  st.z.settings.SavedViews[3] = {38.98f, 76.45f, 8};
  EXPECT_TRUE(st.key("3"));
  EXPECT_FLOAT_EQ(st.s().ViewLat, 38.98f);
  EXPECT_FLOAT_EQ(st.s().ViewRange, 8);
  EXPECT_EQ(st.in_use(), "ANNAPLS");
  EXPECT_TRUE(st.key("0"));  // view 0 is empty: nothing changes
  EXPECT_FLOAT_EQ(st.s().ViewLat, 38.98f);
  EXPECT_TRUE(st.key("1"));  // view 1 is the map list's default
  EXPECT_FLOAT_EQ(st.s().ViewLat, 39.5f);
  EXPECT_FLOAT_EQ(st.s().ViewRange, 256);
}

// S asks for a view number, and the even digits are refused, as is a letter. The scan over slots 2
// to 10 also catches a view stored under the wrong number: the answer 5 must fill slot 5 alone,
// and X, which is 40 after subtracting '0', matches no slot.
TEST(MapKeys, MapsSaveKeepsTheViewInThreeFiveSevenOrNine) {
  for (char answer : std::string("3456789X")) {
    KeyStation st;
    st.type(std::string("S") + answer);
    EXPECT_TRUE(st.key("M"));
    EXPECT_TRUE(st.platform->script_done());
    for (int n = 2; n <= 10; ++n) {
      const bool kept = n == answer - '0' && n % 2 == 1;
      EXPECT_EQ(st.s().SavedViews[static_cast<std::size_t>(n)].lat, kept ? 38.95f : 0.0f)
          << answer << " view " << n;
    }
  }
}

// L works as a toggle, and the pixel at (1, 200) lies on the frame at the left edge. Without the
// lock the same PgUp would have switched to MIDATL, as the zoom test shows.
TEST(MapKeys, TheLockFrameShowsWhileTheMapIsLocked) {
  KeyStation st;
  st.type("L");
  st.key("M");
  EXPECT_TRUE(st.z.map_slots.locked);
  EXPECT_EQ(st.screen().point(1, 200), 15);
  st.key(extended_key(scan::kPgUp));
  EXPECT_EQ(st.in_use(), "CHESBAY.MAP") << "no other map while locked";
  EXPECT_EQ(st.screen().point(1, 200), 15) << "drawn again with the map";
  st.type("L");
  st.key("M");
  EXPECT_FALSE(st.z.map_slots.locked);
  EXPECT_EQ(st.screen().point(1, 200), 0);
}

TEST(MapKeys, BordersModeShowsTheListedMapsUntilSpace) {
  KeyStation st;
  st.show(38.95f, 76.65f, 128);
  st.type("PB");
  st.key("M");
  EXPECT_TRUE(st.z.map.borders);
  // Borders mode starts with a map size of half the view range, 128 / 2 = 64, so the bay map of
  // range 70 is among the maps outlined.
  EXPECT_FLOAT_EQ(st.z.map.map_size, 64);
  // The bay map (range 70) as a box 70 miles high and 1.8 times as wide, in colour 15.
  const int half_h = 91, half_w = 164;
  // The offsets count from the view centre at (320, 175), and 91 * 1.8 = 163.8 gives the half
  // width of 164. Points on the left, right and top edges are probed.
  EXPECT_EQ(st.screen().point(320 - half_w, 150), border_colour(70));
  EXPECT_EQ(st.screen().point(320 + half_w, 200), border_colour(70));
  EXPECT_EQ(st.screen().point(250, 175 - half_h), border_colour(70));
  EXPECT_EQ(text::rtrim(st.row(st.bottom() - 2)),
            " Showing BORDERS of all MAPS in  MAPLIST.USA  file with ranges of about 64mi.");
  st.key(extended_key(scan::kF1 + 3));  // F4: larger maps, drawn with the map
  EXPECT_FLOAT_EQ(st.z.map.map_size, 128);
  EXPECT_EQ(st.screen().point(320 - half_w, 150), 0) << "the bay map is smaller than that";
  st.key(" ");
  EXPECT_FALSE(st.z.map.borders);
  // Leaving borders mode removes the boxes but keeps the map size chosen with F4.
  EXPECT_FLOAT_EQ(st.z.map.map_size, 128);
  EXPECT_EQ(st.screen().point(320 - half_w, 150), 0);
}

// The colours fit 9 plus the number of whole doublings from one mile, starting over after seven:
// 70 has six doublings and gives 15, 128 has seven and gives 9 again, 3000 has eleven and gives 9
// + 4 = 13. Ranges below one mile stay at 9.
TEST(MapKeys, BorderColoursGoByRange) {
  struct Case {
    float range;
    int colour;
  };
  const Case cases[] = {{0.5f, 9}, {1, 9}, {2, 10}, {70, 15}, {100, 15}, {128, 9}, {3000, 13}};
  for (const Case& c : cases) EXPECT_EQ(border_colour(c.range), c.colour) << c.range;
}

// On another page map_key answers false for these keys and must leave the view untouched.
TEST(MapKeys, OffTheMapPageTheListKeysAreNotTheMaps) {
  KeyStation st;
  st.z.frame.CurrentPage = "POSITS";
  for (int code : {scan::kPgUp, scan::kPgDn, scan::kHome, scan::kCtrlPgUp}) {
    EXPECT_FALSE(st.key(extended_key(code))) << code;
  }
  EXPECT_FLOAT_EQ(st.s().ViewRange, 32);
  EXPECT_FALSE(st.key("Z"));
}

TEST(FollowRule, TheViewMovesPastAStationNearItsEdge) {
  struct Case {
    const char* what;
    float lat, lon;
    bool moved;
    float view_lat, view_lon;
  };
  // At 32 miles the reach is 32 / (75 cos 39) = 0.549 degrees of longitude and 0.299 of
  // latitude.
  const float reach_lon = 32 / (75 * std::cos(39 / 57.296f)), reach_lat = 32 * 0.7f / 75;
  // A station too far out puts the new centre one reach beyond it, so far west gives 78 + 0.549.
  // The two axes move separately; the south-east case moves both. Its longitude reach still uses
  // the cosine of 39, the latitude of the view before the move, not the station's 38.5.
  const Case cases[] = {
      {"near the centre", 39.1f, 77.2f, false, 39, 77},
      {"far west", 39, 78, true, 39, 78 + reach_lon},
      {"far east", 39, 76, true, 39, 76 - reach_lon},
      {"far north", 39.5f, 77, true, 39.5f + reach_lat, 77},
      {"far south-east", 38.5f, 76, true, 38.5f - reach_lat, 76 - reach_lon},
  };
  for (const Case& c : cases) {
    MapStation st;
    st.view(39, 77, 32);
    EXPECT_EQ(follow_station(st.z, c.lat, c.lon), c.moved) << c.what;
    EXPECT_FLOAT_EQ(st.z.settings.ViewLat, c.view_lat) << c.what;
    EXPECT_FLOAT_EQ(st.z.settings.ViewLon, c.view_lon) << c.what;
  }
}

TEST(JustBanner, ARestrictedDisplayIsAnnouncedWithTheMap) {
  struct Case {
    std::string filter;
    const char* banner;
  };
  const Case cases[] = {{"DoL", "ONLY LATEST  (within 2 hrs)"},
                        {"DoM", "ONLY Mobiles"},
                        {"spcl", "ONLY SPECIAL SYMBOLS"},
                        {"DoD", "Displaying Just     Symbols"},
                        {"/>", "Displaying Just     Symbols"}};
  for (const Case& c : cases) {
    KeyStation st;
    st.z.plot.just = {c.filter, false};
    st.show(38.95f, 76.65f, 32);
    EXPECT_EQ(text::rtrim(st.row(1).substr(17, 34)), c.banner) << c.filter;
    if (c.banner[0] != 'D') continue;
    // The banner starts at column 17 and "Displaying Just" takes 15 cells, so the five blank cells
    // begin at x = 32 * 8 = 256 and end before 296. A two-character filter such as "/>" has its
    // glyph drawn there; "DoD" leaves the gap empty.
    int gap_pixels = 0;  // in the blank cells of the banner
    for (int y = 0; y < 14; ++y) {
      for (int x = 258; x < 294; ++x) gap_pixels += st.screen().point(x, y) == 15;
    }
    EXPECT_EQ(gap_pixels > 0, c.filter.size() == 2) << "the one symbol in the gap";
  }
  KeyStation st;
  st.z.settings.JustWxAlways = kOn;
  st.show(38.95f, 76.65f, 32);
  EXPECT_EQ(st.z.plot.just.JustFilter, "DoW");
  EXPECT_EQ(text::rtrim(st.row(1).substr(17, 34)), "ONLY WEATHER Symbols");
  // Switching the setting off is not enough by itself: the filter is looked at again after the
  // Space key, which must clear it and show all symbols.
  st.z.settings.JustWxAlways = kOff;
  st.key(" ");
  EXPECT_EQ(st.z.plot.just.JustFilter, "");
  EXPECT_TRUE(st.z.plot.just.JustAll);
}

}  // namespace
}  // namespace zorv::display

namespace zorv::display {
namespace {

// The station's mouse on the map: the zoom bar opens on the right button and the next left
// click zooms by the label under it and recentres through the Home key.
TEST(MapMouse, TheZoomBarZoomsByTheLabelClicked) {
  struct Case {
    int x;
    float range;
  } cases[] = {{250, 4}, {320, 32}, {420, 512}};
  for (const Case& c : cases) {
    KeyStation st;
    st.z.frame.CurrentPage = "MAP";
    const int cy = static_cast<int>(st.z.display.vertical_centre);
    st.z.map.mouse.placed(320, cy);
    EXPECT_EQ(map_mouse(st.z, {platform::Mouse::kRight, 320, cy}), "c");
    EXPECT_NE(st.z.platform.screen.text_dump().find(std::string(kZoomBarText)), std::string::npos);
    st.z.platform.clock().advance(1);
    // The range is already set when map_mouse answers. The Home key it returns is not played here,
    // so the recentring itself is not checked.
    EXPECT_EQ(map_mouse(st.z, {platform::Mouse::kLeft, c.x, cy}), extended_key(scan::kHome))
        << c.x;
    EXPECT_FLOAT_EQ(st.s().ViewRange, c.range) << c.x;
  }
}

// Moving the mouse moves the map cursor by the projection.
TEST(MapMouse, MotionMovesTheMapCursor) {
  KeyStation st;
  st.z.frame.CurrentPage = "MAP";
  const int cy = static_cast<int>(st.z.display.vertical_centre);
  st.z.map.mouse.placed(320, cy);
  EXPECT_EQ(map_mouse(st.z, {0, 320, cy - 100}), "");
  EXPECT_FLOAT_EQ(st.z.map.cursor.lon, st.s().ViewLon);
  // At 32 miles a pixel is 32 / 10000 of a degree of latitude, so 100 pixels up is 0.32 degrees
  // north.
  EXPECT_NEAR(st.z.map.cursor.lat, st.s().ViewLat + 100 * 32 / 10000.0f, 1e-4);
}

}  // namespace
}  // namespace zorv::display
