/*
 * Shows the symbol chart on a Screen object and reads characters and pixels back from it. The
 * expected position of each code is worked out here, independently of the chart. A SymbolChart
 * carries its shift from one showing to the next, so each test starts with a new one.
 */
#include "station/display/symbol_chart.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "glyph_test_util.hpp"
#include "station/display/symbol_glyphs.hpp"

namespace zorv::display {
namespace {

using platform::Screen;

// Where the chart puts code k: nine codes to a row, 72 pixels apart, rows 28 pixels apart.
struct Place {
  // x and y are the centre of the first of the two glyphs in pixels; the text position counts from
  // 1.
  int x, y, text_row, text_col;
};
// For '_' (95), i is 63, so row is 7 and x is 12: the glyph lies at y 206, its character at text
// row 16, column 3. vf scales y alone, since the text rows keep their numbers on the lower screen.
Place place_of(int code, double vf = 1) {
  int i = code - 32;
  int x = 12 + 72 * (i % 9), row = i / 9;
  return {x, static_cast<int>(std::lround(vf * (10 + 28 * row))), 2 * row + 2, (x + 10) / 8 + 1};
}

TEST(SymbolChart, ShowsEveryCodeUnderItsTwoGlyphs) {
  Screen s;
  s.print("left over");
  SymbolChart chart;
  show_symbol_chart(s, chart);
  for (int code = 33; code <= 125; ++code) {
    Place p = place_of(code);
    EXPECT_EQ(s.text_at(p.text_row, p.text_col), static_cast<char>(code)) << code;
  }
  EXPECT_EQ(s.text_row(1), std::string(80, ' '));  // the screen was cleared
  // The last code, '}', stands at column 30 of row 22, which leaves columns 37 to 79 of that row
  // for the caption.
  EXPECT_EQ(s.text_row(22).substr(36, 43), "Table [/] for left one, Table [\\] for right");
  // The glyphs: "/_" and "\_" are discs in yellow; "\>" is the car with a black "3".
  Place w = place_of('_');
  EXPECT_EQ(s.point(w.x, w.y - 1), 14);
  EXPECT_EQ(s.point(w.x + 20, w.y - 1), 14);
  Place car = place_of('>');
  Screen alone;
  draw_symbol(alone, "3>", 0, car.x + 20, car.y, 14);
  for (int y = car.y - 8; y <= car.y + 6; ++y) {
    for (int x = car.x + 14; x <= car.x + 26; ++x) ASSERT_EQ(s.point(x, y), alone.point(x, y));
  }
}

TEST(SymbolChart, MovesByOnePixelEveryOtherTime) {
  Screen s;
  SymbolChart chart;
  Place w = place_of('_');
  // dx is added to both coordinates because the chart shifts right and down together.
  auto disc_at = [&](int dx) {
    return s.point(w.x + dx - 4, w.y + dx) == 14 && s.point(w.x + dx - 6, w.y + dx) == 0;
  };
  show_symbol_chart(s, chart);
  EXPECT_TRUE(disc_at(0));
  show_symbol_chart(s, chart);
  EXPECT_TRUE(disc_at(1));
  EXPECT_EQ(s.point(w.x - 5, w.y), 0);
  show_symbol_chart(s, chart);
  EXPECT_TRUE(disc_at(0));
}

TEST(SymbolChart, FitsTheTwoHundredLineScreen) {
  Screen s;
  s.set_mode(platform::ScreenMode::Ega200);
  SymbolChart chart;
  show_symbol_chart(s, chart);
  // 200 lines over 350: the '_' glyph moves from y 206 to 118.
  const double vf = 4.0 / 7;
  for (int code : {'!', '_', '}'}) {
    Place p = place_of(code, vf);
    EXPECT_EQ(s.text_at(p.text_row, p.text_col), static_cast<char>(code)) << code;
  }
  Place w = place_of('_', vf);
  EXPECT_EQ(s.point(w.x, w.y - 1), 14);
  EXPECT_EQ(s.text_row(22).substr(36, 43), "Table [/] for left one, Table [\\] for right");
}

}  // namespace
}  // namespace zorv::display
