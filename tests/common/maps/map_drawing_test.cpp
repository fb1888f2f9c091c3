/*
 * Draws small maps built in memory on a Screen and checks what is left there: the number of pixels
 * of a colour, single pixels and text rows. The map tables count from 1, and slot_with() and
 * Editor fill them with a {0, colour} record before the points of each feature and {0, 0} at the
 * end. drawing() supplies default settings, which a test changes before it calls the plot
 * function. At kDotRange a vertical line of n dots covers n + 1 pixels, so the expected counts
 * follow from the map coordinates.
 */
#include "common/maps/map_drawing.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

#include "common/maps/feature_walk.hpp"
#include "common/platform/keyboard.hpp"
#include "common/platform/screen.hpp"

namespace zorv::maps {
namespace {

using platform::Screen;
using platform::ScreenMode;

// At 240 dots per degree the view centre lies (39 - 38.5) * 240 = 120 dots south of the origin and
// as many east of it, at map dot (120, 120).
constexpr float kOriginLat = 39, kOriginLon = 77, kPpd = 240;
constexpr float kViewLat = 38.5f, kViewLon = 76.5f;
// One map dot is one pixel vertically at this range.
constexpr float kDotRange = 10000 / kPpd;

// Pixels of colour c in the map area (between the top text row and the scale row).
int count_colour(const Screen& s, int c, int y1 = 20, int y2 = 300) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) n += s.point(x, y) == c;
  }
  return n;
}

// Needs a colour for each feature. One feature of two points fills records 1 to 4: the colour, the
// two points and the end record. Without features only the end record is written.
std::unique_ptr<MapSlot> slot_with(const std::vector<std::vector<MapPoint>>& features,
                                   const std::vector<int>& colours) {
  auto slot = std::make_unique<MapSlot>();
  slot->name = "TEST.MAP";
  slot->origin_lat = kOriginLat, slot->origin_lon = kOriginLon, slot->ppd = kPpd;
  ZorvMapTables& m = slot->map;
  for (std::size_t f = 0; f < features.size(); ++f) {
    m.point[++m.point_count] = {0, static_cast<std::int16_t>(colours[f])};
    for (MapPoint p : features[f]) m.point[++m.point_count] = p;
  }
  m.point[++m.point_count] = {0, 0};
  return slot;
}

// The geometry is taken from the screen at the time of the call, so a test that changes the mode
// must call set_mode() first.
MapDrawing drawing(const Screen& s, float range = kDotRange, bool perspective = false) {
  return MapDrawing(Projection(kViewLat, kViewLon, range, ScreenGeometry::of(s), perspective));
}

// A 40-dot vertical feature in the middle of the screen.
const std::vector<MapPoint> kVertical = {{120, 100}, {120, 140}};

// Each case draws kVertical, dots 100 to 140, which is 41 pixels when solid. A feature held back
// by a filter still leaves the pixel of its first point, hence 1, while 0 means that the plot drew
// no lines at all. The dashed railroad gives 18: the first pixel and 17 from the dashes.
TEST(PlotMapLines, FeatureFiltersColoursAndLineStyles) {
  struct Case {
    const char* what;
    int colour;
    std::function<void(MapDrawing&)> set;
    int drawn_colour;
    int pixels;  // the first point's pixel, plus the line when the feature is visible
  } cases[] = {
      {"road", 4, [](MapDrawing&) {}, 4, 41},
      {"road with Roads off", 4, [](MapDrawing& d) { d.flags.roads = false; }, 4, 1},
      {"street with Roads off", 7, [](MapDrawing& d) { d.flags.roads = false; }, 7, 1},
      {"big road keeps its colour with Dim", 12, [](MapDrawing& d) { d.flags.dim = true; }, 12, 41},
      {"water", 11, [](MapDrawing&) {}, 11, 41},
      {"water with Dim", 11, [](MapDrawing& d) { d.flags.dim = true; }, 3, 41},
      {"city with Dim", 14, [](MapDrawing& d) { d.flags.dim = true; }, 6, 41},
      {"city dimmed by an overlay", 14, [](MapDrawing& d) { d.overlay_dim = true; }, 6, 41},
      {"stream with Water off", 3, [](MapDrawing& d) { d.flags.water = false; }, 3, 1},
      {"border", 6, [](MapDrawing&) {}, 6, 41},
      {"border with Brdrs off", 6, [](MapDrawing& d) { d.flags.brdrs = false; }, 6, 1},
      {"railroad dashed", 8, [](MapDrawing&) {}, 8, 18},
      {"railroad with *RR", 8, [](MapDrawing& d) { d.flags.rr = true; }, 7, 18},
      {"colour 5 ignores the filters", 5,
       [](MapDrawing& d) { d.flags.roads = d.flags.water = d.flags.brdrs = false; }, 5, 41},
      {"All off", 4, [](MapDrawing& d) { d.flags.all = false; }, 4, 0},
      {"symbols only", 4, [](MapDrawing& d) { d.mode = RedrawMode::SymbolsOnly; }, 4, 0},
      {"too coarse for the range", 4,
       [](MapDrawing& d) {
         // Only the range changes; the screen geometry is carried over. At this range the map's
         // 240 dots per degree are too few and the whole map is left out.
         d.projection = Projection(kViewLat, kViewLon, 0.125f, d.projection.geometry());
       },
       4, 0},
  };
  for (const Case& c : cases) {
    Screen s;
    auto slot = slot_with({kVertical}, {c.colour});
    MapDrawing d = drawing(s);
    c.set(d);
    LinePlotResult r = plot_map_lines(s, *slot, d);
    EXPECT_EQ(count_colour(s, c.drawn_colour), c.pixels) << c.what;
    // When a setting changes the colour, no pixel of the map's own colour may remain.
    if (c.drawn_colour != c.colour) {
      EXPECT_EQ(count_colour(s, c.colour), 0) << c.what;
    }
    // A filtered feature with its single pixel still counts as lines drawn; only the cases with 0
    // pixels report false.
    EXPECT_EQ(r.lines_drawn, c.pixels > 0) << c.what;
    EXPECT_FALSE(r.interrupted);
  }
}

TEST(PlotMapLines, RailroadsAreDashedEightOffEightOn) {
  Screen s;
  auto slot = slot_with({kVertical}, {8});
  plot_map_lines(s, *slot, drawing(s));
  // The column and the top of the drawn feature.
  int x = -1, top = -1;
  // Stops after the first row that holds colour 8. Starting at row 20 keeps the text at the top
  // out of the search.
  for (int y = 20; y <= 300 && top < 0; ++y) {
    for (int i = 0; i < Screen::kWidth; ++i) {
      if (s.point(i, y) == 8) x = i, top = y;
    }
  }
  ASSERT_GE(top, 0);
  for (int k = 0; k <= 40; ++k) {
    // Pixels 1 to 7 are off, 8 to 15 on, 16 to 23 off, 24 to 31 on, 32 to 39 off and 40 on. With
    // pixel 0 that makes the 18 counted in the table above.
    bool on = k == 0 || (k / 8) % 2 == 1;  // the first point is set by the pen
    EXPECT_EQ(s.point(x, top + k) == 8, on) << k;
  }
}

// The projection itself supplies the expected pixel in both views. The flat view is also held
// against the fixed centre (320, 175), so that an error shared by the plot and the projection
// would still show.
TEST(PlotMapLines, PointsArePlacedByTheProjection) {
  for (bool perspective : {false, true}) {
    Screen s;
    // A short feature starting at the map dot under the view centre.
    MapPoint centre{static_cast<std::int16_t>((kOriginLon - kViewLon) * kPpd),
                    static_cast<std::int16_t>((kOriginLat - kViewLat) * kPpd)};
    auto slot = slot_with({{centre, {centre.x, static_cast<std::int16_t>(centre.y + 20)}}}, {4});
    MapDrawing d = drawing(s, kDotRange, perspective);
    plot_map_lines(s, *slot, d);
    ScreenPoint want = d.projection.to_screen(kViewLat, kViewLon);
    EXPECT_EQ(s.point(to_pixel(want.x), to_pixel(want.y)), 4) << perspective;
    if (!perspective) {
      EXPECT_EQ(s.point(320, 175), 4);
    }
  }
  // A map whose origin lies more than two ranges (in degrees) from a zoomed-in view is still
  // drawn: its feature 1200 dots east and south of the origin lands on the view centre.
  Screen s;
  auto slot = slot_with({{{1200, 1200}, {1200, 1220}}}, {4});
  // Longitude is west positive, so the origin moves 5 degrees north and west of the view, and 5 *
  // 240 = 1200 dots lead back to the centre.
  slot->origin_lat = kViewLat + 5, slot->origin_lon = kViewLon + 5;
  plot_map_lines(s, *slot, drawing(s, 2));
  EXPECT_EQ(s.point(320, 175), 4);
}

// Runs the walk twice over: first with a counter that interrupts at a chosen poll, then with a
// real Keyboard to show that polling does not take the key.
TEST(PlotMapLines, AWaitingKeyStopsTheWalkAndStaysQueued) {
  const std::vector<std::vector<MapPoint>> three = {
      {{100, 50}, {100, 60}}, {{200, 50}, {200, 60}}, {{300, 50}, {300, 60}}};
  {
    Screen s;
    auto slot = slot_with(three, {4, 5, 6});
    MapDrawing d = drawing(s);
    int polls = 0;
    // True at the second poll only. The first feature is therefore complete, 11 pixels for dots 50
    // to 60, and the other two are missing; a count of 2 afterwards shows that nothing polled
    // again after the stop.
    d.key_waiting = [&] { return ++polls == 2; };
    LinePlotResult r = plot_map_lines(s, *slot, d);
    EXPECT_TRUE(r.interrupted);
    EXPECT_EQ(polls, 2);
    EXPECT_EQ(count_colour(s, 4), 11);
    EXPECT_EQ(count_colour(s, 5), 0);
    EXPECT_EQ(count_colour(s, 6), 0);
    // An interrupted plot counts as a use of the slot as well.
    EXPECT_EQ(slot->use_count, 1);
  }
  Screen s;
  platform::Keyboard kb;
  kb.push("x");
  auto slot = slot_with(three, {4, 5, 6});
  MapDrawing d = drawing(s);
  d.key_waiting = [&] { return kb.waiting(); };
  EXPECT_TRUE(plot_map_lines(s, *slot, d).interrupted);
  // The key was there at the first poll, before any feature was drawn.
  EXPECT_EQ(count_colour(s, 4), 0);
  // Taking the key here proves that it was still queued, and it also clears the way for the next
  // call, which must run to the end.
  EXPECT_EQ(kb.inkey(), "x");
  EXPECT_FALSE(plot_map_lines(s, *slot, d).interrupted);
  EXPECT_EQ(count_colour(s, 6), 11);
  EXPECT_EQ(slot->use_count, 2);
}

TEST(PlotMapLines, ClearsInFullModeShowsTheNameAndTheLock) {
  struct Case {
    ScreenMode mode;
    RedrawMode redraw;
    bool locked;
  } cases[] = {{ScreenMode::Ega350, RedrawMode::Full, true},
               {ScreenMode::Ega350, RedrawMode::Overlay, false},
               {ScreenMode::Ega200, RedrawMode::Full, true}};
  for (const Case& c : cases) {
    Screen s;
    s.set_mode(c.mode);
    // A marker placed before the plot: a full redraw wipes it to 0, an overlay leaves it at 9.
    s.pset(5, 100, 9);
    auto slot = slot_with({}, {});
    MapDrawing d = drawing(s);
    d.mode = c.redraw;
    d.map_locked = c.locked;
    std::string progress;
    d.progress = &progress;
    plot_map_lines(s, *slot, d);
    EXPECT_EQ(s.point(5, 100), c.redraw == RedrawMode::Full ? 0 : 9);
    EXPECT_EQ(s.text_row(1).substr(53, 19), "  Drawing  TEST.MAP");
    EXPECT_EQ(progress, "in PltLines");
    // The lower marks of the lock sit at the top of the last of 25 text rows: 24 * 14 = 336 with
    // 350 lines and 24 * 8 = 192 with 200.
    int bottom = c.mode == ScreenMode::Ega350 ? 336 : 192;
    // The four points must be white when the map is locked and anything else when it is not, so
    // the unlocked case also guards against marks drawn by mistake.
    for (auto [x, y] : {std::pair{1, 1}, {639, 1}, {1, bottom}, {300, bottom}}) {
      EXPECT_EQ(s.point(x, y) == 15, c.locked) << x << "," << y;
    }
  }
}

// The first table checks the range text and the coloured boxes beside it, the second the list of
// features that are off. Ranges below 1 are shown without a leading zero, as in ".125".
TEST(ScaleRow, RangeTrackMemoryBoxesAndFeaturesOff) {
  struct Case {
    float range;
    bool metric;
    const char* text;
  } cases[] = {
      {8192, false, " <--- 8192 Statute Mi --- Track Mem 12 % "},
      {100, true, " <--- 160. Kilometers --- Track Mem 12 % "},
      {0.125f, false, " <--- .125 Statute Mi --- Track Mem 12 % "},
  };
  for (const Case& c : cases) {
    Screen s;
    MapDrawing d = drawing(s, c.range);
    d.metric = c.metric;
    d.track_memory_percent = 12;
    // With the flags at their defaults no feature is off, so the returned text is empty.
    EXPECT_EQ(draw_scale(s, d), "");
    EXPECT_EQ(s.text_row(24).substr(39), c.text);
    EXPECT_EQ(s.point(400, 322), 14);
    EXPECT_EQ(s.point(320, 330), 14);
    EXPECT_EQ(s.point(600, 335), 11);
  }
  // Each flag switched off adds its letter, and the letters come out in alphabetical order. Dim,
  // rr and tint are never listed: turning them on leaves the text empty.
  struct Off {
    std::function<void(FeatureFlags&)> set;
    const char* text;
  } offs[] = {
      {[](FeatureFlags&) {}, ""},
      {[](FeatureFlags& f) { f.roads = false; }, "Features OFF = R "},
      {[](FeatureFlags& f) { f.dim = f.rr = f.tint = true; }, ""},
      {[](FeatureFlags& f) { f.all = f.labels = f.roads = f.water = false; },
       "Features OFF = A L R W "},
      {[](FeatureFlags& f) { f.brdrs = f.calls = f.headings = false; }, "Features OFF = B C H "}};
  for (const Off& o : offs) {
    FeatureFlags f;
    o.set(f);
    EXPECT_EQ(features_off_text(f), o.text);
  }
}

// The label is always nine characters, a five-letter unit and the number set to the right in four,
// so 64 gets two blanks in front. The second table covers the altitude scale, which appears only
// in the perspective view.
TEST(RangeLabel, MilesKilometresAndTheAltitudeScale) {
  struct Case {
    float range;
    bool metric;
    const char* text;
  } cases[] = {{8192, false, "Nmile8192"}, {64, false, "Nmile  64"}, {0.125f, false, "Nmile.125"},
               {8, true, "KiloM  15"},     {2, true, "KiloM   4"},   {0.125f, true, "KiloM .25"}};
  for (const Case& c : cases) {
    Screen s;
    MapDrawing d = drawing(s, c.range);
    d.metric = c.metric;
    draw_range_label(s, d);
    EXPECT_EQ(s.text_row(1).substr(1, 9), c.text) << c.range;
    EXPECT_EQ(s.point(83, 5), 12);
    EXPECT_EQ(s.point(600, 100), 0);  // no altitude scale without the perspective view
  }
  // The labels rise in steps of 250 times the map size: size 2 gives 0, 500, 1,000, 1,500 and
  // 2,000. At size 1000 the top value would be 1,000,000, which is wider than the seven columns,
  // so that row stays blank.
  struct Alt {
    ScreenMode mode;
    float map_size;
    std::vector<std::string> rows;  // rows 21, 17, 13, 9, 5 from column 74
  } alts[] = {
      {ScreenMode::Ega350, 1, {"      0", "    250", "    500", "    750", "  1,000"}},
      {ScreenMode::Ega350, 1000, {"      0", "250,000", "500,000", "750,000", "       "}},
      {ScreenMode::Ega200, 2, {"      0", "    500", "  1,000", "  1,500", "  2,000"}},
  };
  for (const Alt& a : alts) {
    Screen s;
    s.set_mode(a.mode);
    MapDrawing d = drawing(s, 16, true);
    d.map_size = a.map_size;
    draw_range_label(s, d);
    for (int b = 0; b <= 4; ++b) {
      EXPECT_EQ(s.text_row(21 - 4 * b).substr(73, 7), a.rows[b]) << b;
      // Scales the tick positions from 350 to 200 lines, 200 / 350 = 4 / 7. The ticks are 56
      // pixels apart, four text rows of 14, and so keep step with the labels: the lowest is at
      // 294, or at 168 with 200 lines.
      float vf = a.mode == ScreenMode::Ega350 ? 1 : 4.0f / 7;
      EXPECT_EQ(s.point(10, static_cast<int>(std::nearbyint((294 - 56 * b) * vf))), 7) << b;
    }
    EXPECT_EQ(s.text_row(3).substr(73, 7), "ALT(ft)");
    EXPECT_EQ(s.text_row(23).substr(74, 5), "F4-UP");
    EXPECT_EQ(s.text_row(24).substr(74, 5), "F3-DN");
    if (a.mode == ScreenMode::Ega350) {
      EXPECT_EQ(s.point(600, 100), 8);
    }
  }
}

// A "$" stands for the symbol table "/" and takes one more character, while "#" takes both
// characters as they are. The next character is the size, 0 to 9 and then letters, so A is 10 and
// Z is 35. Names that break off early give what there is and size 0; a name without either sign is
// all text.
TEST(LabelText, SymbolLabelsSplitIntoSymbolSizeAndText) {
  struct Case {
    const char* name;
    const char* symbol;
    int size;
    const char* text;
  } cases[] = {{"$k3Home", "/k", 3, "Home"},
               {"#\\a7Club", "\\a", 7, "Club"},
               {"$kAHigh", "/k", 10, "High"},
               {"#/>Z", "/>", 35, ""},
               {"Plain name", "", 0, "Plain name"},
               {"$", "/", 0, ""},
               {"#x", "x", 0, ""}};
  for (const Case& c : cases) {
    LabelParts p = split_label(c.name);
    EXPECT_EQ(p.symbol, c.symbol) << c.name;
    EXPECT_EQ(p.size, c.size) << c.name;
    EXPECT_EQ(p.text, c.text) << c.name;
  }
}

struct SymbolCall {
  std::string symbol;
  int size, x, y;
  // Lets a whole list of calls be compared in one step, order included.
  friend bool operator==(const SymbolCall&, const SymbolCall&) = default;
};

TEST(PlotMapLabels, SymbolsTextsAndThePlacementRule) {
  Screen s;
  auto slot = slot_with({}, {});
  // Labels count from 1 like the points, so the counter goes up before the entry is written.
  auto add = [&](const char* name, float lat, float lon, float range) {
    slot->map.label[++slot->map.label_count] = MapLabel{name, lat, lon, range};
  };
  // The blanks at the end must not count towards the width: the text is expected at column 40 - 4,
  // not 40 - 6.
  add("$k3Home  ", kViewLat, kViewLon, 8);                 // at the view centre
  // At range 16 a degree is 10000 / 16 = 625 pixels, and 0.125 * 625 = 78.125, which puts the
  // label at y 253.125.
  add("#\\a7Club", kViewLat - 0.125f, kViewLon, 16);       // 78.125 pixels lower
  // 0.25 * 625 = 156.25 pixels above the centre is y 18.75, and 18.75 / 14 falls in row 1.
  add("$kAHigh", kViewLat + 0.25f, kViewLon, 8);           // in the top two rows: symbol only
  add("VeryLongLabelName", kViewLat, kViewLon + 0.3f, 8);  // would start left of column 1
  add("$kXSkip", kViewLat, kViewLon, 4);                   // its range is below the map size
  MapDrawing d = drawing(s, 16);
  d.map_size = 8;
  std::string progress;
  d.progress = &progress;
  std::vector<SymbolCall> calls;
  DrawSymbol draw = [&](std::string_view sym, int size, int x, int y) {
    calls.push_back({std::string(sym), size, x, y});
  };
  plot_map_labels(s, *slot, d, draw);
  EXPECT_EQ(progress, "finished PlotLabels");
  ScreenPoint high = d.projection.to_screen(kViewLat + 0.25f, kViewLon);
  // Exactly three calls in table order: "High" keeps its symbol although its text has no room,
  // while "Skip" loses both.
  EXPECT_EQ(calls,
            (std::vector<SymbolCall>{
                {"/k", 3, 320, 175}, {"\\a", 7, 320, 253}, {"/k", 10, 320, to_pixel(high.y)}}));
  EXPECT_EQ(s.text_row(12).substr(35, 4), "Home");  // row INT(175 / 14), column 40 - 4
  EXPECT_EQ(s.text_row(18).substr(35, 4), "Club");  // y 253.125
  EXPECT_EQ(s.text_dump().find("High"), std::string::npos);
  EXPECT_EQ(s.text_dump().find("VeryLong"), std::string::npos);
  EXPECT_EQ(s.text_dump().find("Skip"), std::string::npos);

  // Either setting alone must suppress the symbols as well as the texts.
  const std::function<void(MapDrawing&)> offs[] = {[](MapDrawing& m) { m.flags.labels = false; },
                                                   [](MapDrawing& m) { m.overlay_dim = true; }};
  for (const auto& off : offs) {
    Screen t;
    MapDrawing e = drawing(t, 16);
    e.map_size = 8;
    off(e);
    // The draw callback appends to this same list, so the calls of the earlier plot have to go
    // first.
    calls.clear();
    plot_map_labels(t, *slot, e, draw);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(t.text_dump().find("Home"), std::string::npos);
  }
}

TEST(PlotMapLabels, PerspectiveDropsLabelsBeyondTheHorizon) {
  Screen s;
  auto slot = slot_with({}, {});
  slot->map.label[1] = MapLabel{"Near", kViewLat, kViewLon, 8};
  slot->map.label[2] = MapLabel{"Far", kViewLat + 1, kViewLon, 8};
  slot->map.label_count = 2;
  MapDrawing d = drawing(s, 16, true);
  d.map_size = 8;
  // Neither name starts with "$" or "#", so there is no symbol to draw and a null callback will
  // do.
  plot_map_labels(s, *slot, d, nullptr);
  ScreenPoint near = d.projection.to_screen(kViewLat, kViewLon);
  ScreenPoint far = d.projection.to_screen(kViewLat + 1, kViewLon);
  // Checks the premise first: the far label must really project above y 238, or its absence below
  // would prove nothing about the horizon.
  ASSERT_LT(far.y, 238);
  EXPECT_EQ(s.text_row(static_cast<int>(near.y / 14)).substr(35, 4), "Near");
  EXPECT_EQ(s.text_dump().find("Far"), std::string::npos);
}

// KARTOS: one dot is one pixel vertically, the view centre at map dots (600, 600).
struct Editor {
  MapHeader header;
  std::unique_ptr<KartosMapTables> map = std::make_unique<KartosMapTables>();
  Editor() { header.origin_lat = 40, header.origin_lon = 78, header.ppd = kPpd; }
  // The centre is 2.5 degrees south and east of the origin, and 2.5 * 240 = 600 dots.
  KartosProjection projection() const { return KartosProjection(37.5f, 75.5f, kDotRange, header); }
  void add(int colour, std::vector<MapPoint> pts) {
    // Steps back so that the next feature overwrites the old end record. After a first feature of
    // two points the count is 4, and the second feature's colour goes into record 4. However many
    // are added, one {0, 0} stays at the end of the table.
    if (map->point_count > 0) --map->point_count;  // over the end record
    map->point[++map->point_count] = {0, static_cast<std::int16_t>(colour)};
    for (MapPoint p : pts) map->point[++map->point_count] = p;
    map->point[++map->point_count] = {0, 0};
  }
};

TEST(PlotKartosLines, LineStylesOfTheEditor) {
  // The feature ends on the view centre, which lets every case test pixel (320, 175) too. A solid
  // line has 41 pixels; dashes and dots both light half of 40 steps and one end pixel more, 21 in
  // all.
  const std::vector<MapPoint> vertical = {{600, 560}, {600, 600}};
  struct Case {
    const char* what;
    int colour;
    KartosLineStyle style;
    int drawn_colour, pixels;
  } cases[] = {
      {"road", 4, {}, 4, 41},
      {"railroad dashed F0F0", 8, {}, 8, 21},
      {"white railroads", 8, {.white_rr = true}, 15, 21},
      {"white dotted", 15, {}, 15, 21},
      {"black drawn white dotted", 0, {}, 15, 21},
      {"border display dims", 11, {.border_display = true}, 3, 41},
      {"found feature", 4, {.highlight_feature = 1}, 15, 21},
  };
  for (const Case& c : cases) {
    Screen s;
    Editor e;
    e.add(c.colour, vertical);
    plot_kartos_lines(s, e.map->view(), e.projection(), c.style);
    EXPECT_EQ(count_colour(s, c.drawn_colour, 0, 349), c.pixels) << c.what;
    EXPECT_EQ(s.point(320, 175), c.drawn_colour) << c.what;  // the view centre's dot
  }
}

TEST(PlotKartosLines, StartsAnywhereAndMarksPoints) {
  Screen s;
  Editor e;
  // Records 1 to 4 hold the first feature and 5 to 7 the second, with the end record at 8.
  e.add(4, {{600, 500}, {600, 540}, {600, 580}});
  e.add(7, {{610, 500}, {610, 520}});
  KartosLineStyle from_second;
  from_second.first_record = 3;  // the second point of the first feature
  plot_kartos_lines(s, e.map->view(), e.projection(), from_second);
  // Only dots 540 to 580 are drawn, 41 pixels; from the first point it would be 81. The colour is
  // still 4 although its record lies before the starting one.
  EXPECT_EQ(count_colour(s, 4, 0, 349), 41);
  EXPECT_EQ(count_colour(s, 7, 0, 349), 21);

  Screen m;
  KartosLineStyle marks;
  marks.endpoints = true;
  marks.points = true;
  plot_kartos_lines(m, e.map->view(), e.projection(), marks);
  // The line is vertical, so pixels to its right belong to the marks alone: colour 9 two pixels
  // from the first point, 10 three pixels from the last and 15 one pixel from a point between
  // them.
  ScreenPoint first = e.projection().dots_to_screen(600, 500);
  ScreenPoint last = e.projection().dots_to_screen(600, 580);
  EXPECT_EQ(m.point(to_pixel(first.x) + 2, to_pixel(first.y)), 9);
  EXPECT_EQ(m.point(to_pixel(last.x) + 3, to_pixel(last.y)), 10);
  ScreenPoint middle = e.projection().dots_to_screen(600, 540);
  EXPECT_EQ(m.point(to_pixel(middle.x) + 1, to_pixel(middle.y)), 15);
}

TEST(PlotKartosLabels, RangeShowAllDotAndText) {
  Screen s;
  // With 43 rows a text row is 8 pixels high, which is why the rows below come from y / 8 and not
  // y / 14.
  s.set_text_rows(43);
  Editor e;
  // Sets the count to 1 and writes the end record there, which gives a map with labels but no
  // lines.
  e.map->point[e.map->point_count = 1] = {0, 0};
  e.map->label[1] = MapLabel{"Centre", 37.5f, 75.5f, kDotRange};
  // Its range of 1 is far below the view's range of about 41.7, so it stays hidden until the last
  // argument asks for all labels.
  e.map->label[2] = MapLabel{"Small", 37.4f, 75.5f, 1};
  e.map->label_count = 2;
  plot_kartos_labels(s, e.map->view(), e.projection(), false);
  EXPECT_EQ(s.point(321, 175), 14);                   // the dot of radius 1 around the point
  EXPECT_EQ(s.text_row(21).substr(33, 6), "Centre");  // row INT(175 / 8), column 40 - 6
  EXPECT_EQ(s.text_dump().find("Small"), std::string::npos);
  // Draws over the same screen. "Small" lies 0.1 degree or 24 pixels lower, in row 24, clear of
  // "Centre" in row 21.
  plot_kartos_labels(s, e.map->view(), e.projection(), true);
  ScreenPoint small = e.projection().to_screen(37.4f, 75.5f);
  EXPECT_EQ(s.text_row(static_cast<int>(small.y / 8)).substr(34, 5), "Small");
}

}  // namespace
}  // namespace zorv::maps
