/*
 * Draws on a Screen and reads the pixels back to check its lines, circles, fills, stroke strings,
 * text cells, modes and pixel blocks. Most tests draw in a colour of their own and collect that
 * colour's pixels with pixels_of, then compare the set, its size or its extent with values worked
 * out by hand. The pen position and the turning angle are state that the Screen keeps from one
 * drawing call to the next, and several tests depend on that.
 */
#include "common/platform/screen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "common/platform/font.hpp"

namespace zorv::platform {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels of colour c inside a rectangle.
Pixels pixels_of(const Screen& s, int c, int x1 = 0, int y1 = 0, int x2 = 639, int y2 = 349) {
  Pixels out;
  // Both corners belong to the rectangle. The default covers a 350-line page.
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (s.point(x, y) == c) out.insert({x, y});
    }
  }
  return out;
}

TEST(ScreenLine, EveryStepLiesWithinHalfAPixelOfTheTrueLine) {
  const int ends[][4] = {{10, 10, 30, 17}, {30, 17, 10, 10}, {5, 40, 6, 90}, {100, 100, 60, 80},
                         {0, 0, 639, 349}, {200, 5, 200, 5}};
  for (const auto& e : ends) {
    Screen s;
    s.line(e[0], e[1], e[2], e[3], 15);
    Pixels p = pixels_of(s, 15);
    int dx = std::abs(e[2] - e[0]), dy = std::abs(e[3] - e[1]);
    // A line has one pixel per step along its longer axis, both ends included: 10,10 to 30,17
    // gives 21. The line of no length gives 1.
    EXPECT_EQ(p.size(), static_cast<std::size_t>(std::max(dx, dy) + 1));
    EXPECT_TRUE(p.count({e[0], e[1]}) && p.count({e[2], e[3]}));
    for (auto [x, y] : p) {
      // The deviation is measured across the longer axis, in y for flat lines and in x for steep
      // ones. A single point meets neither condition, which avoids dividing by zero.
      if (dx >= dy && dx > 0) {
        double ideal = e[1] + double(x - e[0]) * (e[3] - e[1]) / (e[2] - e[0]);
        EXPECT_LE(std::fabs(y - ideal), 0.5 + 1e-9) << x << "," << y;
      } else if (dy > 0) {
        double ideal = e[0] + double(y - e[1]) * (e[2] - e[0]) / (e[3] - e[1]);
        EXPECT_LE(std::fabs(x - ideal), 0.5 + 1e-9) << x << "," << y;
      }
    }
  }
}

TEST(ScreenLine, StylePatternStartsWithTheHighBit) {
  Screen s;
  // 255 is 0x00FF, and its highest bit belongs to the first pixel; after 16 pixels the pattern
  // starts over.
  s.line(0, 5, 31, 5, 8, LineShape::Line, 255);  // eight off, eight on
  for (int x = 0; x < 32; ++x) EXPECT_EQ(s.point(x, 5), (x / 8) % 2 ? 8 : 0) << x;
  s.line(0, 7, 15, 7, 7, LineShape::Line, 0xF0F0);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(s.point(x, 7), (x / 4) % 2 ? 0 : 7) << x;
}

TEST(ScreenLine, FarEndsAreClippedWithoutLosingThePixelsOnScreen) {
  Screen s;
  s.line(-20000, 100, 20000, 100, 12);
  // The ends lie far outside the page, yet no column between them may be missing after clipping.
  for (int x = 0; x < 640; ++x) EXPECT_EQ(s.point(x, 100), 12) << x;
  s.line(-20000, -20000, -19000, -20000, 9);  // wholly off the page
  EXPECT_TRUE(pixels_of(s, 9).empty());
}

TEST(ScreenLine, BoxesAndFilledBoxes) {
  Screen s;
  s.line(10, 10, 20, 15, 14, LineShape::Box);
  // The box is 11 wide and 6 high: two full rows and two columns of the 4 rows between them, so no
  // corner counts twice.
  EXPECT_EQ(pixels_of(s, 14).size(), 2u * 11 + 2u * 4);
  EXPECT_EQ(s.point(15, 12), 0);
  s.line(30, 10, 20 + 20, 15, 3, LineShape::FilledBox);
  EXPECT_EQ(pixels_of(s, 3).size(), 11u * 6);
  s.line(600, 340, 700, 400, 5, LineShape::FilledBox);  // clipped to the page
  // Columns 600 to 639 and rows 340 to 349 remain of the box.
  EXPECT_EQ(pixels_of(s, 5).size(), 40u * 10);
}

// The radius applies to the longer axis. Aspect 0.5 halves the height, 20 to 10, while aspect 2
// halves the width instead; 5 x 0.75 = 3.75 rounds to 4.
TEST(ScreenCircle, ExtremePointsFollowTheAspectRatio) {
  struct Case {
    double r, aspect;
    int rx, ry;
  } cases[] = {{20, 0.5, 20, 10}, {20, 2.0, 10, 20}, {5, 0.75, 5, 4}, {10, 1.0, 10, 10}};
  for (const Case& c : cases) {
    Screen s;
    s.circle(100, 100, c.r, 14, Screen::kFull, Screen::kFull, c.aspect);
    Pixels p = pixels_of(s, 14);
    int minx = 999, maxx = -1, miny = 999, maxy = -1;
    for (auto [x, y] : p) {
      minx = std::min(minx, x), maxx = std::max(maxx, x);
      miny = std::min(miny, y), maxy = std::max(maxy, y);
    }
    EXPECT_EQ(maxx, 100 + c.rx) << c.r << " " << c.aspect;
    EXPECT_EQ(minx, 100 - c.rx);
    EXPECT_EQ(maxy, 100 + c.ry);
    EXPECT_EQ(miny, 100 - c.ry);
    EXPECT_TRUE(p.count({100 + c.rx, 100}) && p.count({100, 100 - c.ry}));
  }
  // The mode's own aspect: 4/3 x 350/640 on the 350-line screen.
  Screen s;
  s.circle(300, 200, 40, 2);
  // The aspect is 0.729, so a radius of 40 reaches 29.2 rows up, which rounds to 29; row 30 above
  // the centre stays empty.
  EXPECT_EQ(s.point(300, 200 - 29), 2);
  EXPECT_EQ(pixels_of(s, 2, 0, 0, 639, 200 - 30).size(), 0u);
}

TEST(ScreenCircle, ArcsDrawOnlyTheirAnglesAndNegativeAnglesDrawRadii) {
  Screen s;
  // Angles run counter-clockwise from the right, so a quarter turn points up, towards smaller y.
  s.circle(100, 100, 20, 9, 0, 3.14159265 / 2, 1.0);  // the upper-right quarter
  EXPECT_EQ(s.point(120, 100), 9);
  EXPECT_EQ(s.point(100, 80), 9);
  EXPECT_EQ(s.point(80, 100), 0);
  EXPECT_EQ(s.point(100, 120), 0);
  Screen t;
  // A minus sign asks for the radius. Zero has no usable sign, so a tiny negative angle takes its
  // place.
  t.circle(100, 100, 20, 9, -0.0001, -3.14159265 / 2, 1.0);
  EXPECT_EQ(t.point(110, 100), 9);  // the radius to angle 0
  EXPECT_EQ(t.point(100, 90), 9);   // the radius to a quarter turn
}

TEST(ScreenPaint, StopsAtTheBorderAndDoesNotLeakThroughDiagonals) {
  Screen s;
  // A diamond of diagonal lines: its pixels touch only at corners.
  s.set_pen(100, 100);
  // bu20 moves up without drawing, then four diagonals of 20 go round by the right, bottom and
  // left corners and back to the top at 100,80.
  s.draw("c10bu20f20g20h20e20");
  s.paint(100, 100, 4, 10);
  EXPECT_EQ(s.point(100, 100), 4);
  EXPECT_EQ(s.point(100, 81), 4);
  EXPECT_EQ(s.point(79, 100), 0);  // just outside the left corner
  EXPECT_EQ(s.point(81, 100), 4);
  EXPECT_EQ(s.point(100, 79), 0);  // above the top corner
  EXPECT_EQ(pixels_of(s, 4, 0, 0, 639, 78).size(), 0u);
  // Filling over pixels of other colours, and a seed on the border, do what they should.
  Screen t;
  t.line(10, 10, 30, 30, 10, LineShape::Box);
  // This pixel already has the fill colour; the fill has to go on around it.
  t.pset(20, 20, 4);
  t.paint(15, 15, 4, 10);
  // The border runs from 10 to 30, which leaves 11 to 29, or 19 pixels each way.
  EXPECT_EQ(pixels_of(t, 4).size(), 19u * 19);
  // A seed on the border colour fills nothing.
  t.paint(10, 10, 2, 10);
  EXPECT_TRUE(pixels_of(t, 2).empty());
}

TEST(ScreenDraw, StrokeStringsOfTheGlyphTables) {
  // The overlay digit "1" drawn in colour 0 over a yellow field.
  Screen s;
  // Strokes in colour 0 could not be told from an empty page, hence the yellow field.
  s.line(40, 40, 60, 60, 14, LineShape::FilledBox);
  s.set_pen(50, 50);
  // From 50,50 the strokes go up to 50,47, down-left to 49,48 and back, down to 50,52, right to
  // 51,52 and left to 49,52, where the pen stays.
  s.draw("c0u3ged5rl2");
  Pixels expect = {{50, 47}, {50, 48}, {50, 49}, {50, 50}, {50, 51}, {50, 52},
                   {49, 48}, {49, 52}, {51, 52}};
  EXPECT_EQ(pixels_of(s, 0, 40, 40, 60, 60), expect);
  EXPECT_EQ(s.pen_x(), 49);
  EXPECT_EQ(s.pen_y(), 52);
}

// "b" moves without drawing and "n" draws and then returns to the start. A missing count means 1,
// and signs make "m" relative. "ta" turns counter-clockwise and holds until the next one, so after
// ta90 the stroke r2 goes up, and -270 does the same.
TEST(ScreenDraw, MovesPrefixesAndTurns) {
  struct Case {
    const char* strokes;
    Pixels drawn;
    int pen_x, pen_y;
  } cases[] = {
      {"c5r2", {{10, 10}, {11, 10}, {12, 10}}, 12, 10},
      {"c5br2r", {{12, 10}, {13, 10}}, 13, 10},
      {"c5nr2d", {{10, 10}, {11, 10}, {12, 10}, {10, 11}}, 10, 11},
      {"c5m12,12", {{10, 10}, {11, 11}, {12, 12}}, 12, 12},
      {"c5bm+2,-1m-1,+0", {{11, 9}, {12, 9}}, 11, 9},
      {"C5E2", {{10, 10}, {11, 9}, {12, 8}}, 12, 8},
      {"c5ta90r2", {{10, 10}, {10, 9}, {10, 8}}, 10, 8},
      {"c5TA-270r2", {{10, 10}, {10, 9}, {10, 8}}, 10, 8},
      {"c5ta180u2ta0r", {{10, 10}, {10, 11}, {10, 12}, {11, 12}}, 11, 12},
      {"c5h", {{10, 10}, {9, 9}}, 9, 9},
  };
  for (const Case& c : cases) {
    Screen s;
    s.set_pen(10, 10);
    s.draw(c.strokes);
    EXPECT_EQ(pixels_of(s, 5, 0, 0, 40, 40), c.drawn) << c.strokes;
    EXPECT_EQ(s.pen_x(), c.pen_x) << c.strokes;
    EXPECT_EQ(s.pen_y(), c.pen_y) << c.strokes;
  }
}

TEST(ScreenDraw, TurnedShapeIsTheUnturnedShapeRotated) {
  // A car-like shape turned by -270 degrees (course 270) stands on its side: every pixel of
  // the unturned drawing, turned a quarter turn counter-clockwise about the pen, is drawn.
  const char* shape = "bd6l4u2lu2ru4lu2ruer6fdrd2ld4rd2ld2l4";
  Screen flat, turned;
  flat.set_pen(100, 100);
  flat.draw(std::string("c7") + shape);
  turned.set_pen(100, 100);
  turned.draw(std::string("c7TA-270") + shape);
  // The window is square and centred on the pen, so a quarter turn cannot carry a pixel out of it.
  Pixels a = pixels_of(flat, 7, 60, 60, 140, 140), b = pixels_of(turned, 7, 60, 60, 140, 140);
  // Two empty drawings would compare equal and prove nothing.
  ASSERT_FALSE(a.empty());
  Pixels rotated;
  // A point 10 to the right of the pen goes to 10 above it: 110,100 becomes 100,90.
  for (auto [x, y] : a) rotated.insert({100 + (y - 100), 100 - (x - 100)});
  EXPECT_EQ(b, rotated);
}

// The exact position is kept in fractions and only the pixels are rounded. At 30 degrees r10 moves
// by 8.66 and -5, to 108.66,95, drawn at 109,95; from there the unturned r2 ends at 110.66, so the
// pen is at 111, not off by the earlier rounding.
TEST(ScreenDraw, TurnedStrokesRunOnTheExactTurtle) {
  // Ten single steps at 30 degrees end where one step of ten does, and a turned square
  // closes where it started, its corners on the exactly turned points.
  struct Case {
    const char* strokes;
    Pixels lit;
    int pen_x, pen_y;
  } cases[] = {
      {"c5TA30rrrrrrrrrr", {{109, 95}}, 109, 95},
      {"c5TA30r10", {{109, 95}}, 109, 95},
      {"c5TA30r10d10l10u10", {{109, 95}, {114, 104}, {105, 109}, {100, 100}}, 100, 100},
      {"c5TA30bm+10,0ta0r2", {{109, 95}, {111, 95}}, 111, 95},
  };
  for (const Case& c : cases) {
    Screen s;
    s.set_pen(100, 100);
    s.draw(c.strokes);
    for (auto p : c.lit) EXPECT_EQ(s.point(p.first, p.second), 5) << c.strokes;
    EXPECT_EQ(s.pen_x(), c.pen_x) << c.strokes;
    EXPECT_EQ(s.pen_y(), c.pen_y) << c.strokes;
  }
  // Any other move of the pen starts the turtle afresh.
  Screen s;
  s.set_pen(100, 100);
  s.draw("c5TA30r1");  // the turtle is at 100.87, 99.5
  s.pset(101, 100, 5);
  s.draw("r1");  // from 101, 100 exactly: to 101.87, 99.5
  EXPECT_EQ(s.pen_x(), 102);
  // Continuing from the old turtle would give 99 here; 99.5 from the fresh start rounds to 100.
  // The second string has no "ta", so the 30 degrees still hold.
  EXPECT_EQ(s.pen_y(), 100);
}

TEST(ScreenText, CellsSitAtTheirRowsAndColumnsInBothHeights) {
  for (int rows : {25, 43}) {
    Screen s;
    ASSERT_TRUE(s.set_text_rows(rows));
    // 350 lines divided by 25 rows give 14 lines a cell, and 43 rows fit with 8.
    int h = rows == 25 ? 14 : 8;
    EXPECT_EQ(s.cell_height(), h);
    s.color(12);
    s.locate(2, 3);
    s.print("AB");
    const Font& f = rows == 25 ? Font::cells14() : Font::cells8();
    for (int r = 0; r < h; ++r) {
      for (int b = 0; b < 8; ++b) {
        // The highest bit of a glyph row is its leftmost pixel. Column 3 starts at x = 2 x 8 = 16
        // and row 2 at y = h.
        int want = (f.row('A', r) >> (7 - b) & 1) ? 12 : 0;
        EXPECT_EQ(s.point(16 + b, h + r), want) << rows << " " << r << " " << b;
      }
    }
    EXPECT_EQ(s.text_at(2, 3), 'A');
    EXPECT_EQ(s.text_at(2, 4), 'B');
    EXPECT_EQ(s.cursor_col(), 5);
  }
}

TEST(ScreenText, CellsAreOpaqueAndTextWrapsAndScrollsInsideItsWindow) {
  Screen s;
  s.line(0, 0, 639, 349, 9, LineShape::FilledBox);
  s.locate(1, 1);
  s.print(" ");
  EXPECT_EQ(s.point(3, 5), 0);  // the blank cell covers the graphics
  EXPECT_EQ(s.point(8, 5), 9);
  s.view_print(3, 5);
  s.locate(5, 79);
  // X and Y fill columns 79 and 80 of the last window row, and Z needs a new row. Rows 3 to 5
  // scroll up by one, while row 2 lies outside the window and stays as it was.
  s.print("XYZ");
  EXPECT_EQ(s.text_at(4, 79), 'X');  // row 5 scrolled up into row 4
  EXPECT_EQ(s.text_at(4, 80), 'Y');
  EXPECT_EQ(s.text_at(5, 1), 'Z');
  EXPECT_EQ(s.text_row(2).substr(0, 3), "   ");
  // Printing the last cell of the window does not scroll until more text follows.
  s.locate(5, 80);
  s.print("Q");
  EXPECT_EQ(s.text_at(5, 80), 'Q');
  // The line end uses up the pending wrap, so the window moves by one row and Q ends in row 4, not
  // row 3.
  s.print_line();
  EXPECT_EQ(s.text_at(4, 80), 'Q');
}

TEST(ScreenModes, FallbacksRefusalsAndPalette) {
  Screen s;
  // Marking a mode as refused imitates a display without it: set_mode then returns false, and the
  // caller can try a lesser mode.
  s.set_refused(ScreenMode::Ega350, true);
  EXPECT_FALSE(s.set_mode(ScreenMode::Ega350));
  ASSERT_TRUE(s.set_mode(ScreenMode::Ega200));
  EXPECT_EQ(s.height(), 200);
  EXPECT_EQ(s.cell_height(), 8);
  // The 200-line mode has neither 43 rows nor a second page here, and both requests report that by
  // returning false.
  EXPECT_FALSE(s.set_text_rows(43));
  EXPECT_FALSE(s.set_pages(1, 1));
  s.pset(5, 199, 3);
  EXPECT_EQ(s.point(5, 199), 3);
  // Row 200 is the first one off the page, and reading there gives -1 instead of a colour.
  EXPECT_EQ(s.point(5, 200), -1);
  ASSERT_TRUE(s.set_mode(ScreenMode::Mono200));
  s.pset(1, 1, 14);
  // In the two-colour mode a nonzero colour such as 14 is stored as 1.
  EXPECT_EQ(s.point(1, 1), 1);
  Screen e;
  EXPECT_EQ(e.rgb(6), 0xAA5500u);  // brown by default
  // The default entry 6 is brown, not colour number 6, so setting 6 to 6 does change the picture.
  e.palette(6, 6);
  EXPECT_EQ(e.rgb(6), 0xAAAA00u);  // dark yellow
  EXPECT_EQ(e.rgb(14), 0xFFFF55u);
  // The first argument selects the page that pset and point work on, so the pixel drawn here is
  // not found once page 0 is selected again.
  ASSERT_TRUE(e.set_pages(1, 0));
  e.pset(3, 3, 7);
  EXPECT_EQ(e.point(3, 3), 7);
  ASSERT_TRUE(e.set_pages(0, 0));
  EXPECT_EQ(e.point(3, 3), 0);
}

TEST(ScreenBlocks, CaptureAndXorPutRestoreThePicture) {
  Screen s;
  s.circle(4, 3, 4, 14);
  // Both corners are included, so 0 to 8 and 0 to 6 make a block of 9 by 7.
  PixelBlock cursor = s.get(0, 0, 8, 6);
  EXPECT_EQ(cursor.width, 9);
  EXPECT_EQ(cursor.height, 7);
  s.cls();
  s.line(100, 100, 120, 100, 9);
  Pixels before = pixels_of(s, 9);
  // Where the block crosses the line, 9 xor 14 gives 7, so pixels of colour 9 disappear. The
  // second put at the same place cancels the first, which lets a cursor move without the picture
  // beneath it being saved.
  s.put(105, 97, cursor, PutMode::Xor);
  EXPECT_NE(pixels_of(s, 9), before);
  s.put(105, 97, cursor, PutMode::Xor);
  EXPECT_EQ(pixels_of(s, 9), before);
  EXPECT_TRUE(pixels_of(s, 14).empty());
}

}  // namespace
}  // namespace zorv::platform
