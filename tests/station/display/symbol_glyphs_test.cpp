#include "station/display/symbol_glyphs.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "glyph_test_util.hpp"

namespace zorv::display {
namespace {

using namespace testing;
using platform::Screen;

std::vector<std::string> every_symbol() {
  std::vector<std::string> out;
  for (char table : {'/', '\\'}) {
    for (int code = 33; code <= 126; ++code) out.push_back(std::string{table, char(code)});
  }
  return out;
}

TEST(OverlayNumber, FollowsTheTableCharacter) {
  const std::pair<char, int> cases[] = {{'A', 11}, {'G', 17}, {'Z', 36}, {'1', 1},  {'9', 9},
                                        {'0', 10}, {'\\', 0}, {'/', -1}, {'a', -1}, {' ', -1}};
  for (auto [table, number] : cases) EXPECT_EQ(overlay_number(table), number) << table;
}

// An overlaid shape is the plain shape with the overlay character cut out of it in black.
TEST(OverlayShapes, AreFilledAndCarryTheirCharacterInBlack) {
  struct Case {
    const char* symbol;
    const char* plain;  // the same shape without an overlay character
    double course;
    const char* mark;  // the character's strokes, from one pixel right of the centre
  } cases[] = {
      {"/5", "\\0", 0, "bm+2,-3l5d2r4fdgl3h"},     // a numbered circle
      {"/B", "\\A", 0, "bm-3,+2u5r3fgl3r3fdgl3"},  // a lettered box
      {"3>", "\\>", 0, "bm-3,-2er3fglrfdgl3h"},    // the car ...
      {"3>", "\\>", 270, "bm-3,-2er3fglrfdgl3h"},  // ... turned west; its "3" stays upright
      {"/&", "\\&", 0, "bm+1,-2hl2gd3fr2eul"},     // "/&" carries a "G"
      {"1s", "\\s", 0, "u3ged5rl2"},
      {"W^", "\\^", 123, "bm-3,-2d5e3f3u5"},
      {"K0", "\\0", 0, "ne4nf4ng4nh4"},  // "K" has no colour of its own: black too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.symbol) + " at " + std::to_string(c.course));
    Screen overlaid = drawn(c.symbol, c.course), plain = drawn(c.plain, c.course);
    Pixels mark = strokes_at(kX + 1, kY, c.mark);
    // The plain shape is filled around its centre.
    EXPECT_EQ(plain.point(kX, kY - 1), 14);
    EXPECT_EQ(plain.point(kX, kY + 1), 14);
    // The character lies on the shape, and is all that differs.
    int on_shape = 0;
    for (auto p : mark) on_shape += plain.point(p.first, p.second) == 14;
    EXPECT_GE(on_shape * 2, static_cast<int>(mark.size()));
    for (int y = kY - 30; y <= kY + 30; ++y) {
      for (int x = kX - 30; x <= kX + 30; ++x) {
        int expect = mark.count({x, y}) ? 0 : plain.point(x, y);
        ASSERT_EQ(overlaid.point(x, y), expect) << x - kX << "," << y - kY;
      }
    }
  }
}

TEST(OverlayShapes, LettersWithoutAGlyphLeaveTheShapeUnmarked) {
  for (char shape : std::string("&0A>s^#vun")) {
    Screen plain = drawn(std::string{'\\', shape}, 200);
    for (char letter : std::string("LMNOPQRSTUVXYZ")) {
      Screen s = drawn(std::string{letter, shape}, 200);
      EXPECT_EQ(std::memcmp(s.pixels(0), plain.pixels(0), 640 * 350), 0) << letter << shape;
    }
    for (char letter : std::string("0123456789ABCDEFGHIJKW")) {
      Screen s = drawn(std::string{letter, shape}, 200);
      Pixels cut;
      for (auto [x, y] : pixels_of(plain)) {
        if (s.point(x, y) == 0) cut.insert({x, y});
      }
      EXPECT_GE(cut.size(), 5u) << letter << shape;
      EXPECT_EQ(pixels_of(s),
                [&] {  // nothing but the cut differs
                  Pixels rest = pixels_of(plain);
                  for (auto p : cut) rest.erase(p);
                  return rest;
                }())
          << letter << shape;
    }
  }
}

TEST(OverlayShapes, PrimaryDigitsAndSomeLettersStandForNumberedShapes) {
  for (char k : std::string("0123456789BDEFIJ")) {
    std::string same{k, k <= '9' ? '0' : 'A'};
    Screen a = drawn(std::string{'/', k}), b = drawn(same);
    EXPECT_EQ(std::memcmp(a.pixels(0), b.pixels(0), 640 * 350), 0) << k << " as " << same;
  }
}

TEST(TurnRule, TurningGlyphsFollowTheCourseWithinOneTurn) {
  // Courses 0 to 360 turn; anything else draws the glyph unturned.
  const std::string turning[] = {"\\>", "\\s", "\\^", "\\n", "/'", "/^"};
  const std::string steady[] = {"/>", "/k", "\\#", "\\&", "\\A", "\\v", "\\u", "\\'", "/Y"};
  for (const std::string& sym : turning) {
    SCOPED_TRACE(sym);
    Pixels north = pixels_of(drawn(sym, 0));
    Pixels west = quarter_turned(north);
    EXPECT_NE(west, north);
    EXPECT_EQ(pixels_of(drawn(sym, 270)), west);
    EXPECT_EQ(pixels_of(drawn(sym, 180)), quarter_turned(west));
    EXPECT_EQ(pixels_of(drawn(sym, 90)), quarter_turned(quarter_turned(west)));
    for (double course : {400.0, -10.0, 450.0, 360.0, 0.4, -0.6}) {
      EXPECT_EQ(pixels_of(drawn(sym, course)), north) << course;
    }
  }
  for (const std::string& sym : steady) {
    EXPECT_EQ(pixels_of(drawn(sym, 270)), pixels_of(drawn(sym, 0))) << sym;
  }
}

TEST(TurnRule, TurnedGlyphsStayFilledAtEveryCourse) {
  for (const char* sym : {"\\>", "\\s", "\\^", "\\n", "/'", "/^"}) {
    const std::size_t north = pixels_of(drawn(sym, 0)).size();
    for (int course = 5; course < 360; course += 10) {
      EXPECT_GE(pixels_of(drawn(sym, course)).size() * 4, north * 3) << sym << " at " << course;
    }
  }
}

// The pictures of weather are larger than the other glyphs.
bool weather_picture(const std::string& sym) {
  static const std::set<std::string> big = {"/(",  "/T",  "\\\"", "\\(", "\\:", "\\D",
                                            "\\F", "\\G", "\\I",  "\\T", "\\U", "\\[",
                                            "\\`", "\\e", "\\f",  "\\p", "\\'"};
  return big.count(sym) > 0;
}

TEST(EveryGlyph, DrawsAPictureCloseAroundItsCentre) {
  for (auto mode : {platform::ScreenMode::Ega350, platform::ScreenMode::Ega200}) {
    Screen s;
    s.set_mode(mode);
    const int cy = s.height() / 2;
    for (const std::string& sym : every_symbol()) {
      const int rx = weather_picture(sym) ? 24 : 12, ry = weather_picture(sym) ? 16 : 12;
      for (double course : {0.0, 37.0, 200.0, 270.0}) {
        s.cls();
        draw_symbol(s, sym, course, 320, cy, 14);
        int count = 0;
        for (int y = cy - 40; y <= cy + 40; ++y) {
          for (int x = 280; x <= 360; ++x) {
            if (s.point(x, y) == 0) continue;
            ++count;
            ASSERT_TRUE(std::abs(x - 320) <= rx && std::abs(y - cy) <= ry)
                << sym << " at " << course << ": " << x - 320 << "," << y - cy << " on "
                << s.height() << " lines";
          }
        }
        EXPECT_GT(count, 8) << sym << " at " << course;
      }
    }
  }
}

TEST(EveryGlyph, StaysInsideItsBoxOverAMap) {
  // Map lines of other colours around the symbol must never let a fill run out.
  Screen map;
  for (int i = -60; i <= 60; i += 7) {
    map.line(kX + i, kY - 60, kX + i + 9, kY + 60, 3);
    map.line(kX - 60, kY + i, kX + 60, kY + i - 5, 7);
  }
  for (const std::string& sym : every_symbol()) {
    for (double course : {0.0, 37.0, 270.0}) {
      Screen s = map;
      draw_symbol(s, sym, course, kX, kY, 12);
      for (int y = kY - 60; y <= kY + 60; ++y) {
        for (int x = kX - 60; x <= kX + 60; ++x) {
          if (std::abs(x - kX) <= 24 && std::abs(y - kY) <= 16) continue;
          ASSERT_EQ(s.point(x, y), map.point(x, y)) << sym << " at " << course;
        }
      }
    }
  }
}

TEST(EveryGlyph, FillsStayInsideTheirOwnOutlineAmongNeighbours) {
  // Stations packed close together in one colour: a fill must not take in the space that
  // the neighbours close off, so the cluster is no more than its symbols drawn one by one.
  for (const std::string& sym : every_symbol()) {
    Screen cluster;
    Pixels alone;
    for (int i = 0; i < 9; ++i) {
      int x = kX + 11 * (i % 3 - 1), y = kY + 9 * (i / 3 - 1);
      draw_symbol(cluster, sym, 0, x, y, 14);
      Screen one;
      draw_symbol(one, sym, 0, x, y, 14);
      for (auto p : pixels_of(one, -1, 50)) alone.insert(p);
    }
    Pixels extra;
    for (auto p : pixels_of(cluster, -1, 50)) {
      if (!alone.count(p)) extra.insert(p);
    }
    EXPECT_TRUE(extra.empty()) << sym << ": " << extra.size() << " pixels between the symbols";
  }
}

TEST(EveryGlyph, DoesNotDependOnWhatWasDrawnBefore) {
  // The stroke interpreter keeps its colour and turn between strings; no glyph relies on them.
  Screen shared;
  for (const std::string& sym : every_symbol()) {
    draw_symbol(shared, "/'", 123, kX, kY, 12);
    draw_symbol(shared, "/a", 0, kX, kY, 9);
    shared.cls();
    draw_symbol(shared, sym, 0, kX, kY, 14);
    Screen fresh = drawn(sym);
    EXPECT_EQ(std::memcmp(shared.pixels(0), fresh.pixels(0), 640 * 350), 0) << sym;
  }
}

TEST(EveryGlyph, UsesOnlyItsColourApartFromFixedMarks) {
  const std::map<std::string, std::set<int>> marked =
      {
          {"/!", {12, 14}},  {"\\!", {12, 14}}, {"/#", {10, 14}},  {"/$", {2, 14}},
          {"/+", {4, 14}},   {"\\+", {4, 14}},  {"/P", {9, 14}},   {"/a", {12, 14}},
          {"\\a", {12, 14}}, {"/T", {15, 14}},  {"\\T", {15, 14}}, {"\\'", {15, 14}},
          {"/l", {1}},       {"\\l", {1}},  // the area object in the packed colour 14: a blue box
      };
  const std::set<std::string> plates = {"/A",  "/H",  "/h",  "/?",  "/w",  "/t",
                                        "\\9", "\\P", "\\R", "\\r", "\\?", "\\X"};
  for (const std::string& sym : every_symbol()) {
    std::set<int> used;
    Screen s = drawn(sym);
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (int c = s.point(x, y)) used.insert(c);
      }
    }
    std::set<int> expect = {14};
    if (marked.count(sym)) expect = marked.at(sym);
    if (plates.count(sym)) expect = {1, 14};
    EXPECT_EQ(used, expect) << sym;
  }
}

TEST(EveryGlyph, DigipeatersInTheirOwnColourAreAllOneColour) {
  Screen s = drawn("/#", 0, 10);
  EXPECT_EQ(pixels_of(s, 10), pixels_of(s));
  EXPECT_GT(pixels_of(s).size(), 40u);  // filled, not only the outline
}

TEST(UnknownCodes, DrawOnlyThePenPixel) {
  for (const char* sym : {"/ ", "\\ ", "/\x7f", "/", ""}) {
    EXPECT_EQ(pixels_of(drawn(sym)), (Pixels{{kX, kY}})) << '"' << sym << '"';
  }
}

TEST(WeatherGlyphs, CloudsRainSunAndLightningMakeThePictures) {
  auto extent = [](const Pixels& p) {
    std::array<int, 4> e = {99, -99, 99, -99};  // left, right, top, bottom
    for (auto [x, y] : p) {
      e[0] = std::min(e[0], x - kX), e[1] = std::max(e[1], x - kX);
      e[2] = std::min(e[2], y - kY), e[3] = std::max(e[3], y - kY);
    }
    return e;
  };
  // A cloud is wide and flat-bottomed, just above the centre.
  Pixels cloud = pixels_of(drawn("/("));
  auto c = extent(cloud);
  EXPECT_LE(c[0], -13);
  EXPECT_GE(c[1], 13);
  EXPECT_LE(c[3], 2);
  EXPECT_GT(cloud.size(), 250u);  // filled
  // Rain, drizzle, showers, snow, hail and freezing rain fall from the same cloud.
  for (const char* wet : {"\\`", "\\\"", "\\D", "\\I", "\\G", "\\:", "\\F"}) {
    Pixels p = pixels_of(drawn(wet));
    int missing = 0;
    for (auto q : cloud) missing += !p.count(q);
    EXPECT_EQ(missing, 0) << wet;
    EXPECT_GE(extent(p)[3], 6) << wet;
  }
  // Sleet is rain and ice without a cloud; the sun's rays reach far to both sides.
  auto sleet = extent(pixels_of(drawn("\\e")));
  EXPECT_GE(sleet[2], -4);
  EXPECT_GE(sleet[1] - sleet[0], 40);
  auto sun = extent(pixels_of(drawn("\\U")));
  EXPECT_LE(sun[0], -20);
  EXPECT_GE(sun[1], 20);
  // Partly cloudy: a cloud and a sun; a thunderstorm: a cloud and a white bolt below it.
  EXPECT_GT(pixels_of(drawn("\\p")).size(), pixels_of(drawn("/(")).size());
  for (const char* storm : {"/T", "\\T"}) {
    auto bolt = extent(pixels_of(drawn(storm), 15));
    EXPECT_GE(bolt[3], 8) << storm;
    EXPECT_GT(pixels_of(drawn(storm), 15).size(), 20u) << storm;
  }
}

}  // namespace
}  // namespace zorv::display
