/*
 * Checks how a station record turns into pixels: its colour and age, whether and where it is
 * drawn, its label, vector, overlays and hook circle. The drawing tests put Report records into a
 * PlotStation's table, draw them and probe the screen at the pixel the projection gives. What the
 * plotter leaves in z.plot, such as last_x and vector_x, shows where the last symbol and vector
 * ended. Screen, table and overlay log carry over between draws, so each case builds its own
 * station. The tests at the end read record fields and symbol classes without a screen.
 */
#include "station/display/station_plot.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "plot_station.hpp"
#include "station/display/extension_values.hpp"
#include "station/tables/station_table.hpp"

namespace zorv::display {
namespace {

using testing::overlays;
using testing::PlotStation;
using testing::Report;

// --- Colours and ages

TEST(StationColour, ByKindCodeMessageAlarmAndAge) {
  struct Case {
    const char* what;
    Report r;
    PlotMode mode;
    // Changes the settings for one case. It runs after the view is set to 39/77, so a case can
    // also move the view.
    std::function<void(Settings&)> set;
    int colour;
  };
  auto none = [](Settings&) {};
  auto with_kind = [](char k) {
    Report r;
    r.kind = k;
    return r;
  };
  auto with = [](std::string symbol, std::string ext = "") {
    Report r;
    r.symbol = symbol;
    r.ext = ext;
    return r;
  };
  Report old;
  // Only the heard column is old; the stamp inside the report still reads 12:00. Fading to grey
  // therefore goes by when the station was heard.
  old.heard = "120900";  // three hours ago
  const Case cases[] = {
      {"a report with time", with_kind('@'), PlotMode::Redraw, none, 15},
      {"a fixed position", with_kind('!'), PlotMode::Redraw, none, 15},
      {"an object", with_kind('*'), PlotMode::Redraw, none, 13},
      {"a beacon position", with_kind('/'), PlotMode::Redraw, none, 7},
      {"a grid square", with_kind('['), PlotMode::Redraw, none, 7},
      {"a status with position", with_kind('>'), PlotMode::Redraw, none, 7},
      {"an own object being sent", with_kind('+'), PlotMode::Redraw, none, 14},
      {"a killed object", with_kind('_'), PlotMode::Redraw, none, 8},
      {"a killed item", with_kind('-'), PlotMode::Redraw, none, 8},
      {"anything else", with_kind('='), PlotMode::Redraw, none, 12},
      {"the previous position", with_kind('@'), PlotMode::PreviousPosition, none, 1},
      {"a new report", with_kind('@'), PlotMode::NewReport, none, 15},
      {"a new report in DX mode", with_kind('@'), PlotMode::NewReport,
       [](Settings& s) { s.DxMode = kOn; }, 12},
      {"weather", with("/_", "180/005T072"), PlotMode::Redraw, none, 9},
      {"weather of the alternate table", with("\\_", "180/005T072"), PlotMode::Redraw, none, 10},
      {"an NWS site", with("/W", "180/005T072"), PlotMode::Redraw, none, 9},
      {"too hot", with("/_", "180/005T101"), PlotMode::Redraw,
       [](Settings& s) { s.WxHighTemp = 100; }, 12},
      {"too cold", with("/_", "180/005T-10"), PlotMode::Redraw,
       [](Settings& s) { s.WxLowTemp = 0; }, 12},
      {"too windy", with("/_", "180/045T072"), PlotMode::Redraw,
       [](Settings& s) { s.WxWindLimit = 40; }, 12},
      {"too wet", with("/_", "180/005T072R15"), PlotMode::Redraw,
       [](Settings& s) { s.WxRainLimit = 12; }, 12},
      {"too hot but too far away", with("/_", "180/005T101"), PlotMode::Redraw,
       [](Settings& s) {
         // The same heat gives colour 12 in the earlier case. Here the view is one degree of
         // latitude, 60 nautical miles, from the station and the alarm reaches only 30, so the
         // ordinary weather colour 9 remains.
         s.WxHighTemp = 100;
         s.WxAlarmRange = 30;
         s.ViewLat = 40;
       },
       9},
      {"a digipeater with an overlay", with("S#"), PlotMode::Redraw, none, 10},
      {"a plain digipeater", with("/#"), PlotMode::Redraw, none, 15},
      {"message code 7", with("/>", "000/000 .../M7/"), PlotMode::Redraw, none, 12},
      {"message code 6", with("/>", "000/000 .../M6/"), PlotMode::Redraw, none, 4},
      {"message code 5", with("/>", "000/000 .../M5/"), PlotMode::Redraw, none, 14},
      {"message code 4", with("/>", "000/000 .../M4/"), PlotMode::Redraw, none, 6},
      {"heard three hours ago", old, PlotMode::Redraw, none, 8},
      {"old, not fading", old, PlotMode::Redraw, [](Settings& s) { s.FadeGray = kOff; }, 15},
      {"old, in the space format", old, PlotMode::Redraw, [](Settings& s) { s.SpaceFormat = kOn; },
       15},
  };
  for (const Case& c : cases) {
    Settings s;
    s.ViewLat = 39;
    s.ViewLon = 77;
    c.set(s);
    const text::Rec80 r = testing::record_of(c.r);
    // The clock is passed in as day, hour and minute, 12th 12:00, so the ages do not depend on the
    // real time.
    EXPECT_EQ(station_colour(r, c.r.lat, c.r.lon, c.mode, "121200", s), c.colour) << c.what;
  }
}

TEST(StationAge, TimeFieldsInEveryZone) {
  struct Case {
    const char* what;
    // A leading character, six digits and a zone mark: a slash for local day and time, z for UTC
    // day and time, h for UTC hours, minutes and seconds without a day. The heard column has a
    // blank there and counts as local.
    const char* field;
    const char* now;
    // Says how to read now. With a zone of -5, a local 12:00 is 17:00 UTC, so a stamp of 15:00 UTC
    // is 2 hours old; a clock of 12:00 UTC is 07:00 local, so a local stamp of 05:00 is 2 hours
    // old too.
    bool utc_clock;
    // Ages stay between 0 and 48: four days count as 48 hours and a stamp later than the clock as
    // 0. From the 31st 10:00 to the 1st 12:00 the day number falls, yet the age must be 26 hours.
    float hours;
  };
  const Case cases[] = {
      {"local stamp, local clock", "@121000/", "121200", false, 2},
      {"UTC stamp, local clock", "@121500z", "121200", false, 2},
      {"local stamp, UTC clock", "@120500/", "121200", true, 2},
      {"UTC stamp, UTC clock", "@121000z", "121200", true, 2},
      {"HHMMSS in UTC", "@150000h", "121200", false, 2},
      {"HHMMSS after the UTC midnight", "@020000h", "122200", false, 1},
      {"the heard column", "A121000 ", "121200", false, 2},
      {"over the end of the month", "@311000/", "011200", false, 26},
      {"never above two days", "@081200/", "121200", false, 48},
      {"a stamp from the future", "@121300/", "121200", false, 0},
  };
  for (const Case& c : cases) {
    Settings s;
    // The h case crosses the date: 22:00 local on the 12th is 03:00 UTC on the 13th, one hour
    // after 02:00.
    s.TimeZone = -5;
    s.ClockIsUtc = c.utc_clock ? kOn : kOff;
    EXPECT_NEAR(age_hours(c.field, c.now, s), c.hours, 1e-4) << c.what;
  }
}

// --- Where and whether a station is drawn

TEST(DrwUnit, AStationIsDrawnWhereTheProjectionPutsIt) {
  struct Case {
    platform::ScreenMode mode;
    float lat, lon;
  };
  const Case cases[] = {
      {platform::ScreenMode::Ega350, 39, 77},
      {platform::ScreenMode::Ega350, 39.2f, 76.7f},
      {platform::ScreenMode::Ega350, 38.75f, 77.35f},
      {platform::ScreenMode::Ega200, 39.1f, 76.8f},
  };
  for (const Case& c : cases) {
    PlotStation st;
    // The mode must be set before drawing and before asking for the projection, because the
    // expected pixel depends on the screen's geometry.
    st.screen().set_mode(c.mode);
    // A dot lies evenly around its centre, so the mean of its pixels can be compared with the
    // projected point to within half a pixel.
    st.z.plot.DotSymbols = true;
    st.z.map.features.calls = false;
    Report r;
    r.lat = c.lat, r.lon = c.lon;
    st.put(1, r);
    EXPECT_TRUE(st.draw(1).inside);
    const maps::ScreenPoint p = st.at(c.lat, c.lon);
    const PlotStation::Blot b = st.blot(15, p.x, p.y);
    EXPECT_GT(b.count, 8) << c.lat << "," << c.lon;
    EXPECT_NEAR(b.x, maps::to_pixel(p.x), 0.5) << c.lat << "," << c.lon;
    EXPECT_NEAR(b.y, maps::to_pixel(p.y), 0.5) << c.lat << "," << c.lon;
    EXPECT_EQ(st.z.plot.last_x, maps::to_pixel(p.x));
  }
}

TEST(DrwUnit, CoarsePositionsShowOnlyAtLargerRanges) {
  struct Case {
    // Blanks stand for digits the sender left out. Without hundredths of a minute the station
    // appears from a range of 8 up, without minutes only from 512; the full position shows even at
    // 1.
    const char* lon;  // record columns 35-43
    float range;
    bool shown;
  };
  const Case cases[] = {
      {"07700.1 W", 4, false},   {"07700.1 W", 8, true},   {"07700.1 W", 16, true},
      {"077  .  W", 256, false}, {"077  .  W", 512, true}, {"07700.12W", 1, true},
  };
  for (const Case& c : cases) {
    PlotStation st(39, 77, c.range);
    st.put(1, Report{});
    st.z.tables.Stations[1].set(35, c.lon);
    // The blanks change the decoded position, so the expected pixel must come from the record and
    // not from the 39/77 it was built with.
    const RecordPosition pos = decode_position(st.z.tables.Stations[1]);
    const maps::ScreenPoint p = st.at(pos.lat, pos.lon);
    // Holding a symbol back does not make the station outside: the result concerns the screen
    // area, not whether anything was drawn.
    EXPECT_TRUE(st.draw(1).inside) << c.lon << " at " << c.range;
    EXPECT_EQ(st.drawn_near(p.x, p.y), c.shown) << c.lon << " at " << c.range;
  }
}

TEST(DrwUnit, AStationAtZeroZeroIsInsideButNeverDrawn) {
  // The view is centred on 0/0, so the station would fall on pixel 320,175 if it were drawn. The
  // check can fail only because this position is treated as none.
  PlotStation st(0, 0, 64);
  Report r;
  r.lat = 0, r.lon = 0;
  st.put(1, r);
  EXPECT_TRUE(st.draw(1).inside);
  EXPECT_FALSE(st.drawn_near(320, 175, 20));
}

TEST(DrwUnit, OutsideTheScreenAreaNothingIsDrawn) {
  // The area reaches a little beyond the range: at a range of 32, a station 36 miles north is
  // still inside and one at 42 miles is not.
  PlotStation st(39, 77, 32);
  Report r;
  r.lat = 39.7f;  // 42 miles north at a range of 32
  st.put(1, r);
  EXPECT_FALSE(st.draw(1).inside);
  r.lat = 39.6f;  // 36 miles: just inside
  st.put(1, r);
  EXPECT_TRUE(st.draw(1).inside);
}

TEST(DrwUnit, AFadedStationIsGreyWithoutLabelOrVector) {
  PlotStation st;
  Report r;
  r.heard = "120900";
  // A course and speed that would give a white vector if the station were fresh.
  r.ext = "090/010";
  st.put(1, r);
  st.draw(1);
  const maps::ScreenPoint p = st.at(39, 77);
  EXPECT_GT(st.blot(8, p.x, p.y).count, 0);
  EXPECT_EQ(st.blot(15, p.x, p.y, 30).count, 0) << "no vector";
  EXPECT_EQ(text::trim(st.row((maps::to_pixel(p.y) + 1) / 14)), "") << "no label";
  // With no vector to draw, its end is set to the symbol's own pixel.
  EXPECT_EQ(st.z.plot.vector_x, st.z.plot.last_x);
}

TEST(DrwUnit, TheJustFilterShowsOnlyItsClassAndTheMarkedStations) {
  struct Case {
    const char* what;
    // A filter code beginning with Do picks a class; otherwise the text is a table and code pair
    // that the symbol must match. An empty filter shows nothing unless just_all is set.
    std::string filter;
    Report r;
    bool just_all;
    // The last key pressed. After * the filter no longer hides a station.
    std::string last_key;
    bool shown;
  };
  // A heard time of 120900 makes the station three hours old, which the latest filter leaves out.
  // The marks T and A let a station through any class filter.
  auto sym = [](std::string s, char mark = ' ', std::string heard = "121200") {
    Report r;
    r.symbol = s;
    r.mark = mark;
    r.heard = heard;
    return r;
  };
  const Case cases[] = {
      {"all", "", sym("/-"), true, "", true},
      {"no filter, not all", "", sym("/-"), false, "", false},
      {"latest: fresh", "DoL", sym("/-"), false, "", true},
      {"latest: old", "DoL", sym("/-", ' ', "120900"), false, "", false},
      {"mobiles: a car", "DoM", sym("/>"), false, "", true},
      {"mobiles: a house", "DoM", sym("/-"), false, "", false},
      {"mobiles: an overlaid car", "DoM", sym("3>"), false, "", true},
      {"weather", "DoW", sym("/_"), false, "", true},
      {"weather: a car", "DoW", sym("/>"), false, "", false},
      {"digipeaters", "DoD", sym("/#"), false, "", true},
      {"digipeaters: a house", "DoD", sym("/-"), false, "", false},
      {"not at home: a car", "DoN", sym("/>"), false, "", true},
      {"not at home: a house", "DoN", sym("/-"), false, "", false},
      {"one symbol", "/-", sym("/-"), false, "", true},
      {"one symbol: another", "/-", sym("/>"), false, "", false},
      {"tracked, whatever the filter", "DoW", sym("/-", 'T'), false, "", true},
      {"an alarm, whatever the filter", "DoW", sym("/-", 'A'), false, "", true},
      {"the calls display", "DoW", sym("/-"), false, "*", true},
  };
  for (const Case& c : cases) {
    PlotStation st;
    st.z.plot.just.JustAll = c.just_all;
    st.z.loop.LastKey = c.last_key;
    st.put(1, c.r);
    st.draw(1, PlotMode::Redraw, c.filter);
    const maps::ScreenPoint p = st.at(39, 77);
    EXPECT_EQ(st.drawn_near(p.x, p.y), c.shown) << c.what;
  }
}

TEST(DrwUnit, CourseAndSpeedGiveAVectorOfTheirLength) {
  struct Case {
    const char* what;
    std::string ext;
    PlotMode mode;
    bool headings;
    int vector_colour;  // -1 for none
  };
  const Case cases[] = {
      {"east at 10 knots", "090/010", PlotMode::Redraw, true, 15},
      {"the previous position", "090/010", PlotMode::PreviousPosition, true, 8},
      {"course 0 means no course", "000/010", PlotMode::Redraw, true, -1},
      {"headings off", "090/010", PlotMode::Redraw, false, -1},
  };
  for (const Case& c : cases) {
    PlotStation st;
    // Dead reckoning could move the symbol, and the vector is measured from the reported position.
    st.z.settings.DeadReckoning = kOff;
    st.z.map.features.headings = c.headings;
    st.z.map.features.calls = false;
    Report r;
    r.ext = c.ext;
    st.put(1, r);
    st.draw(1, c.mode);
    const maps::ScreenPoint p = st.at(39, 77);
    const int x = maps::to_pixel(p.x), y = maps::to_pixel(p.y);
    const auto& plot = st.z.plot;
    // A vector of no length ends on the symbol's pixel, so there is no colour to probe.
    if (c.vector_colour < 0) {
      EXPECT_EQ(plot.vector_x, x) << c.what;
      EXPECT_EQ(plot.vector_y, y) << c.what;
      continue;
    }
    // The length grows with the logarithm of the speed and is widened by latitude: 9 times ln 12
    // is about 22.4, and divided by cos 39 degrees, about 0.777, it gives 28.8 pixels. The speed
    // here is 10 knots.
    const float length = 9 * std::log(12.0f) / std::cos(39 / 57.296f);
    EXPECT_EQ(plot.vector_x, maps::to_pixel(p.x + length)) << c.what;
    EXPECT_EQ(plot.vector_y, y) << c.what;
    EXPECT_EQ(st.screen().point(plot.vector_x, y), c.vector_colour) << c.what;
  }
}

TEST(DrwUnit, AVectorDrawnLastIsErasedWhenAsked) {
  PlotStation st;
  st.z.map.features.calls = false;
  st.z.settings.DeadReckoning = kOff;
  Report r;
  r.ext = "090/010";
  st.put(1, r);
  st.draw(1);
  const int vx = st.z.plot.vector_x, vy = st.z.plot.vector_y;
  ASSERT_EQ(st.screen().point(vx, vy), 15);
  Report other;
  // Twelve miles south, so that drawing the second station does not touch the end of the first
  // one's vector.
  other.lat = 38.8f;
  st.put(2, other);
  UnitDraw u;
  // A value of 1 on entry asks DrwUnit to erase the vector drawn last. PlotStation::draw leaves
  // the value alone, so the call is made directly.
  u.value = 1;
  DrwUnit(st.z, 2, u);
  EXPECT_EQ(st.screen().point(vx, vy), 0);
}

TEST(DrwUnit, DeadReckoningMovesTheSymbolUnlessTooFar) {
  // 40 hours old at 30 knots: 1200 miles east.
  for (float range : {512.0f, 1024.0f}) {
    PlotStation st(39, 77, range);
    st.z.plot.DotSymbols = true;
    st.z.map.features.calls = false;
    Report r;
    // The 10th at 20:00 is 40 hours before the test clock. The heard column stays fresh, so the
    // station does not fade.
    r.stamp = "102000/";
    r.ext = "090/030";
    st.put(1, r);
    st.draw(1);
    const maps::ScreenPoint at = st.at(39, 77);
    // offset_point takes course and miles first, then longitude before latitude.
    const maps::ScreenPoint moved = offset_point(display::projection(st.z), 90, 1200, r.lon, r.lat);
    // Twice 512 is 1024, less than 1200, so the symbol stays where it was reported. Twice 1024 is
    // 2048, so there the move is made.
    if (range == 512) {
      EXPECT_EQ(st.z.plot.last_x, maps::to_pixel(at.x)) << "1200 miles exceed twice the range";
    } else {
      EXPECT_EQ(st.z.plot.last_x, maps::to_pixel(moved.x));
      EXPECT_GT(st.blot(11, moved.x, moved.y).count, 8) << "a moved white symbol turns cyan";
      EXPECT_GT(st.blot(15, at.x, at.y, 4).count, 0) << "the reported position ringed";
      EXPECT_EQ(st.screen().point(maps::to_pixel(at.x) + 20, maps::to_pixel(at.y)), 7)
          << "joined by a grey line";
    }
  }
}

TEST(DrwUnit, APerspectiveStationStandsAtItsAltitude) {
  PlotStation st(39, 77, 32);
  st.z.map.perspective = true;
  st.z.plot.DotSymbols = true;
  st.z.map.features.calls = false;
  // Set after the constructor, which makes the map size equal to the range of 32; the altitude
  // scale uses the map size.
  st.z.map.map_size = 16;
  Report r;
  r.lat = 38.8f;
  // Course and speed of zero keep a vector out of the picture, leaving the symbol and its altitude
  // line.
  r.ext = "000/000/A=005000";
  st.put(1, r);
  st.draw(1);
  // On the altitude scale: 5000 feet at a map size of 16 stand 73 pixels above its foot.
  const float height = 5000.0f / (10000 * 16) * 292 * 8;
  EXPECT_EQ(st.z.plot.last_y, maps::to_pixel(292 - height));
  const maps::ScreenPoint ground = st.at(38.8f, 77);
  EXPECT_EQ(st.screen().point(maps::to_pixel(ground.x), maps::to_pixel(ground.y) - 10), 7)
      << "a grey line up from the ground point";
}

// --- Labels

TEST(Indocalls, TheLabelStandsTwoColumnsRightOfTheSymbol) {
  struct Case {
    const char* what;
    int x, y;
    std::string symbol;
    float age;
    char mark;
    std::string last_key;
    // Row and column count from 1. Pixel 320,175 gives row (175 + 1) / 14 = 12 and column 320 / 8
    // + 3 = 43.
    int row, col;
    // From column 78 only two characters are written and column 80 stays free, so the call is cut
    // to K3.
    std::string shown;  // "" for no label
  };
  const Case cases[] = {
      {"an ordinary label", 320, 175, "/>", 0, ' ', "", 12, 43, "K3TEST"},
      {"cut at the right", 600, 100, "/>", 0, ' ', "", 7, 78, "K3"},
      {"no code, no label", 320, 175, "/ ", 0, ' ', "", 12, 43, ""},
      {"too near the top", 320, 14, "/>", 0, ' ', "", 1, 43, ""},
      {"in the status rows", 320, 336, "/>", 0, ' ', "", 24, 43, ""},
      {"after J: old stations unlabelled", 320, 175, "/>", 3, ' ', "J", 12, 43, ""},
      {"after J: new ones labelled", 320, 175, "/>", 1, ' ', "J", 12, 43, "K3TEST"},
      {"after *: only the special", 320, 175, "/>", 0, ' ', "*", 12, 43, ""},
      {"after *: a special one", 320, 175, "/>", 0, 'S', "*", 12, 43, "K3TEST"},
  };
  for (const Case& c : cases) {
    PlotStation st;
    st.z.loop.LastKey = c.last_key;
    // The call is padded to nine characters, as it stands in a record.
    indocalls(st.z, c.x, c.y, c.symbol, c.age, c.mark, "K3TEST   ", 15);
    const std::string row = st.row(c.row);
    // Compares the whole row, so stray text beside the label fails too. For cases without a label
    // it is the row where one would have stood.
    EXPECT_EQ(text::trim(row), c.shown) << c.what;
    if (!c.shown.empty()) {
      EXPECT_EQ(row.substr(static_cast<std::size_t>(c.col - 1), c.shown.size()), c.shown) << c.what;
    }
    // Holds for the cases without a label as well, so the name must be noted before indocalls
    // returns early.
    EXPECT_EQ(st.z.errors.progress, "indocalls");
  }
}

TEST(DrwUnit, MilePostsAndWeatherStationsHaveLabelsOfTheirOwn) {
  struct Case {
    const char* what;
    Report r;
    // The kind of weather label: 0 shows the callsign, 9 temperature and rain. In the example t072
    // becomes 072 degrees F and r005, in hundredths, becomes 0.05 inch; character 248 is the
    // degree sign of the PC character set.
    float range, wx_kind;
    std::string label;  // "" for none
    // Minus 16 is two character cells, so a mile post's label begins in the symbol's own column
    // instead of two to its right.
    int dx;             // label column shift in pixels
  };
  auto report = [](std::string symbol, std::string ext) {
    Report r;
    r.symbol = symbol;
    r.ext = ext;
    return r;
  };
  const Case cases[] = {
      {"a mile post", report("\\m", "{MP12} Route 50"), 32, 0, "MP12", -16},
      {"a mile post at a large range", report("\\m", "{MP12}"), 64, 0, "", 0},
      {"weather by callsign", report("/_", "270/010g015t072r005"), 32, 0, "K3TEST", 0},
      {"weather temperatures", report("/_", "270/010g015t072r005"), 32, 9,
       std::string("072") + static_cast<char>(248) + "F/0.05\"", 0},
  };
  for (const Case& c : cases) {
    PlotStation st(39, 77, c.range);
    st.z.settings.WxDisplayKind = c.wx_kind;
    st.put(1, c.r);
    st.draw(1);
    const maps::ScreenPoint p = st.at(39, 77);
    const int x = maps::to_pixel(p.x) + c.dx, y = maps::to_pixel(p.y);
    const std::string row = st.row((y + 1) / 14);
    if (c.label.empty()) {
      EXPECT_EQ(text::trim(row), "") << c.what;
    } else {
      EXPECT_EQ(row.substr(static_cast<std::size_t>(x / 8 + 2), c.label.size()), c.label) << c.what;
    }
  }
}

// --- Hand-offs

TEST(DrwUnit, TheOverlaysAroundAStationAreHandedOn) {
  {
    PlotStation st;
    // Must follow the construction of st, which resets the overlay answers.
    overlays().storm_colour = 12;
    Report storm;
    storm.symbol = "/@";
    storm.ext = "000/000/HC{050&020";
    st.z.plot.DotSymbols = true;
    st.z.map.features.calls = false;
    st.put(1, storm);
    st.draw(1);
    ASSERT_TRUE(overlays().called(OverlayStep::Storm));
    // The overlay is handed the plain station colour 15 and returns 12, which the symbol then
    // takes. The hand-off must therefore come before the symbol is drawn.
    EXPECT_EQ(overlays().calls[0].colour, 15);
    const maps::ScreenPoint p = st.at(39, 77);
    EXPECT_GT(st.blot(12, p.x, p.y).count, 8) << "drawn in the storm's colour";
    EXPECT_FALSE(overlays().called(OverlayStep::RangeCircle)) << "no PHG plot";
  }
  {
    PlotStation st;
    Report df;
    df.symbol = "/\\";
    st.put(1, df);
    // Switches the range plot on. The storm above left this mode alone and got no RangeCircle
    // step.
    st.z.plot.PhgPlotMode = -1;
    overlays().value = 42;
    UnitDraw u = st.draw(1);
    EXPECT_TRUE(overlays().called(OverlayStep::DfBearing));
    ASSERT_TRUE(overlays().called(OverlayStep::RangeCircle));
    EXPECT_EQ(u.value, 42) << "the PHG range comes back";
    const maps::ScreenPoint p = st.at(39, 77);
    EXPECT_EQ(overlays().calls.back().x, maps::to_pixel(p.x));
  }
  {
    PlotStation st;
    Report area;
    area.symbol = "\\l";
    area.ext = "012/34";
    overlays().corner = AreaCorner{360, 200, 0};
    // Packed as ten times the colour plus a shape digit, here 124.
    overlays().area_colour = 10 * 12 + 4;  // a box in colour 12
    st.put(1, area);
    st.draw(1);
    EXPECT_TRUE(overlays().called(OverlayStep::AreaCorner));
    EXPECT_GT(st.blot(12, 360, 200, 2).count, 0) << "the box reaches the corner";
  }
}

// --- Hooks

TEST(HookStepping, TheNextStationOnTheScreenIsHooked) {
  PlotStation st;
  auto at = [](float lat, float lon) {
    Report r;
    r.lat = lat, r.lon = lon;
    return r;
  };
  // Entries 0 and 2 are on the screen, 1 and 3 far outside.
  st.put(0, at(39, 77));
  st.put(1, at(45, 90));  // far away
  st.put(2, at(39.1f, 76.9f));
  st.put(3, at(30, 100));
  struct Step {
    int direction, hooked;
  };
  st.z.tables.Hooked = 0;
  // Stepping forward from 0 skips 1 and hooks 2, then skips 3 and wraps round to 0. Backwards it
  // wraps from 0 past 3 to 2, and then past 1 to 0.
  for (Step s : {Step{1, 2}, Step{1, 0}, Step{-1, 2}, Step{-1, 0}}) {
    step_hook_cursor(st.z, s.direction);
    EXPECT_EQ(st.z.tables.Hooked, s.hooked) << s.direction;
    // The note must stay away when a visible station was found, even though others were skipped on
    // the way.
    EXPECT_EQ(st.row(st.bottom() - 1).find("OFF SCREEN"), std::string::npos);
  }
  EXPECT_FLOAT_EQ(st.z.map.cursor.lat, 39) << "the cursor moves to the hooked station";
  EXPECT_TRUE(st.z.plot.hook_circle);
}

TEST(HookStepping, WhenNoOtherStationIsOnTheScreenTheOperatorIsTold) {
  PlotStation st;
  Report far;
  far.lat = 45;
  st.put(0, far);
  st.put(1, far);
  st.z.tables.Hooked = 0;
  step_hook_cursor(st.z, 1);
  // The hook still moves on by one entry, although that station cannot be seen either.
  EXPECT_EQ(st.z.tables.Hooked, 1);
  EXPECT_EQ(text::rtrim(st.row(st.bottom() - 1)), text::rtrim(kOffScreenNote));
}

TEST(HookCircle, ARingOfTwentyPixelsMarksTheHookedStation) {
  PlotStation st;
  st.put(1, Report{});
  Report other;
  other.lat = 39.2f;
  st.put(2, other);
  show_hook_circle(st.z, 1, 14);
  const maps::ScreenPoint p = st.at(39, 77);
  EXPECT_EQ(st.screen().point(maps::to_pixel(p.x) + 20, maps::to_pixel(p.y)), 14);
  // Only one ring is shown at a time: the second call first takes away the one around entry 1.
  show_hook_circle(st.z, 2, 10);
  EXPECT_EQ(st.screen().point(maps::to_pixel(p.x) + 20, maps::to_pixel(p.y)), 0) << "erased";
  const maps::ScreenPoint q = st.at(39.2f, 77);
  EXPECT_EQ(st.screen().point(maps::to_pixel(q.x) + 20, maps::to_pixel(q.y)), 10);
}

TEST(StationUpdate, TheOldPositionStaysBlueAndTheNewReportIsDrawn) {
  PlotStation st;
  st.z.plot.DotSymbols = true;
  st.z.map.features.calls = false;
  Report r;
  st.put(1, r);
  // Names the table entry that station_update replaces. The old position must be drawn from it
  // before the new record overwrites it.
  st.z.tables.CurStation = 1;
  r.lat = 39.1f;
  station_update(st.z, testing::record_of(r));
  const maps::ScreenPoint before = st.at(39, 77), after = st.at(39.1f, 77);
  EXPECT_GT(st.blot(1, before.x, before.y).count, 8) << "the previous position in blue";
  EXPECT_GT(st.blot(15, after.x, after.y).count, 8) << "the new report";
  // The entry now holds the new report: 39.1 degrees is 39 degrees and 6 minutes.
  EXPECT_EQ(st.z.tables.Stations[1].col(26, 8), "3906.00N");
}

// --- What the plotter reads of a record

TEST(ExtensionValues, CourseSpeedAndTheRangeFigures) {
  struct Case {
    std::string symbol, ext;
    // Text that is not a number gives course 0. A digit in place of the separator counts towards
    // the speed, so 0901045 is read as course 90 and speed 1045.
    float course, speed;
    // An extension fills columns 45 to 51 and a separator column 52, so the comment starts at 53.
    // Without an extension it starts at 45.
    int comment;
    // Figures from the record when it has any, with Pwr rewritten as PHG and DFS kept. Otherwise a
    // default by symbol, such as PHG3020 for the car and PHG3130 for the house.
    std::string phg;
  };
  const Case cases[] = {
      {"/>", "090/045 moving", 90, 45, 53, "PHG3020"},
      {"/>", "090@045", 90, 45, 53, "PHG3020"},
      {"/>", "0901045", 90, 1045, 53, "PHG3020"},
      {"/>", "%%%/045", 0, 45, 53, "PHG3020"},
      {"/-", "PHG5132/home", 0, 0, 53, "PHG5132"},
      {"/-", "Pwr5132", 0, 0, 53, "PHG5132"},
      {"/-", "at home", 0, 0, 45, "PHG3130"},
      {"/_", "270/010g015", 270, 10, 53, "PHG3130"},
      {"/\\", "090/000/123/456/DFreport", 90, 0, 53, "PHG5230"},
      {"/\\", "DFS2360/123/456", 0, 0, 53, "DFS2360"},
  };
  for (const Case& c : cases) {
    Report r;
    r.symbol = c.symbol;
    r.ext = c.ext;
    const ExtensionValues e = extension_values(testing::record_of(r), c.symbol);
    EXPECT_EQ(e.course, c.course) << c.ext;
    EXPECT_EQ(e.speed, c.speed) << c.ext;
    EXPECT_EQ(e.comment_column, c.comment) << c.ext;
    EXPECT_EQ(e.phg, c.phg) << c.ext;
    // The text form keeps the leading zeros of the record, and a course that could not be read
    // becomes 000.
    EXPECT_EQ(e.course_text, c.course == 0 ? "000" : c.ext.substr(0, 3)) << c.ext;
  }
  Report df;
  df.symbol = "/\\";
  df.ext = "090/000/123/456/DFreport";
  const ExtensionValues e = extension_values(testing::record_of(df), "/\\");
  // Bearing and quality follow the course and speed in the same layout, so they begin where the
  // comment column points, at 53.
  EXPECT_EQ(e.bearing_text, "123");
  EXPECT_EQ(e.nrq_text, "456");
  EXPECT_FALSE(e.has_altitude);
}

TEST(ExtensionValues, AltitudeInTheComment) {
  const ExtensionValues up = extension_values(
      text::Rec80("W1ABC     121200 @121200z3903.50N/07701.25W>090/045/A=001234 up"), "/>");
  EXPECT_TRUE(up.has_altitude);
  EXPECT_EQ(up.altitude, 1234);
  // Without room for its six digits at the end of the record it is not an altitude.
  text::Rec80 cut("W1ABC     121200 @121200z3903.50N/07701.25W>");
  // The digits would start in column 78, and a record of 80 columns has room for only three of
  // them.
  cut.set(75, "/A=12");
  EXPECT_FALSE(extension_values(cut, "/>").has_altitude);
}

TEST(JustFilter, SymbolClasses) {
  struct Case {
    std::string symbol;
    // The classes overlap, and the symbol table matters: \_ is digipeater and weather, /_ weather
    // only; /k is a mobile and \k is not, while for n it is the other way round.
    bool digi, mobile, weather;
  };
  const Case cases[] = {
      {"/#", true, false, false},   {"S#", true, false, false},  {"/&", true, false, false},
      {"\\_", true, false, true},   {"/_", false, false, true},  {"SW", true, false, true},
      {"/>", false, true, false},   {"\\>", false, true, false}, {"/k", false, true, false},
      {"\\k", false, false, false}, {"/n", false, false, false}, {"\\n", false, true, false},
      {"/\"", false, false, true},  {"/-", false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(digipeater_symbol(c.symbol[0], c.symbol[1]), c.digi) << c.symbol;
    EXPECT_EQ(mobile_symbol(c.symbol[0], c.symbol[1]), c.mobile) << c.symbol;
    // Takes only the code character, so the symbol table makes no difference to the weather class.
    EXPECT_EQ(weather_symbol(c.symbol[1]), c.weather) << c.symbol;
  }
}

}  // namespace
}  // namespace zorv::display
