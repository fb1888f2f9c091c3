#include <gtest/gtest.h>

#include "glyph_test_util.hpp"
#include "station/display/symbol_glyphs.hpp"

namespace zorv::display {
namespace {

using namespace testing;
using platform::Screen;

// The object at (kX, kY), its second corner 20 pixels left and 12 up (north-west).
constexpr AreaCorner kCorner{kX - 20, kY - 12, 0};

Screen area(int colour, int type, AreaCorner corner = kCorner) {
  Screen s;
  draw_symbol(s, "\\l", 0, kX, kY, 10 * colour + type, corner);
  return s;
}

TEST(AreaObject, TypeGivesTheShapeAndTheTensTheColour) {
  struct Case {
    int type;
    std::vector<std::pair<int, int>> lit, dark;  // points relative to the object
  } cases[] = {
      {0, {{20, 0}, {-20, 0}, {0, -15}}, {{0, -5}, {10, 0}}},      // circle
      {5, {{20, 0}, {-20, 0}, {0, -5}, {10, 0}}, {{22, 0}}},       // filled circle
      {1, {{-20, -12}, {-10, -6}, {0, 0}}, {{-10, 0}, {-20, 0}}},  // line to the corner
      {6, {{-20, -12}, {-10, -6}}, {{-10, 0}}},
      {4, {{-20, -12}, {0, -12}, {-20, 0}, {-10, 0}}, {{-10, -6}}},   // box
      {9, {{-20, -12}, {-10, -6}, {-1, -1}}, {{1, 1}}},               // filled box
      {3, {{-20, -12}, {-40, 0}, {-30, -6}, {-20, 0}}, {{-20, -6}}},  // triangle
      {8, {{-20, -12}, {-40, 0}, {-20, -6}, {-20, -2}}, {{-45, 0}}},  // filled triangle
  };
  for (const Case& c : cases) {
    Screen s = area(12, c.type);
    for (auto [dx, dy] : c.lit)
      EXPECT_EQ(s.point(kX + dx, kY + dy), 12) << c.type << ": " << dx << "," << dy;
    for (auto [dx, dy] : c.dark)
      EXPECT_EQ(s.point(kX + dx, kY + dy), 0) << c.type << ": " << dx << "," << dy;
    EXPECT_TRUE(pixels_of(s, 12, 60) == pixels_of(s, -1, 60)) << "one colour only";
  }
  for (int type : {2, 7}) EXPECT_TRUE(pixels_of(area(12, type), -1, 60).empty()) << type;
  EXPECT_EQ(area(5, 4).point(kX - 20, kY - 12), 5);
  EXPECT_EQ(area(15, 4).point(kX - 20, kY - 12), 15);
}

TEST(AreaObject, ACorridorAddsTwoDashedEdges) {
  // A line due west with a corridor 10 pixels wide: dashed lines 8 pixels above and below.
  Screen s = area(11, 1, {kX - 64, kY, 10});
  int above = 0, below = 0;
  for (int x = kX - 64; x <= kX; ++x) {
    above += s.point(x, kY - 8) == 11;
    below += s.point(x, kY + 8) == 11;
    EXPECT_EQ(s.point(x, kY), 11);
  }
  EXPECT_NEAR(above, 32, 2);  // half of each 16 pixels
  EXPECT_NEAR(below, 32, 2);
  EXPECT_EQ(pixels_of(area(11, 1, {kX - 64, kY, 0}), 11, 70).size(), 65u);
}

TEST(AreaObject, WithoutCornerValuesASmallSampleIsDrawn) {
  for (const char* sym : {"\\l", "/l"}) {
    Screen s;
    draw_symbol(s, sym, 0, kX, kY, 14);  // type 4, colour 1: a small blue box
    EXPECT_EQ(s.point(kX, kY), 1);
    EXPECT_EQ(s.point(kX + 8, kY + 8), 1);
    EXPECT_EQ(s.point(kX + 4, kY + 4), 0);
    EXPECT_EQ(pixels_of(s).size(), 32u);
  }
}

}  // namespace
}  // namespace zorv::display
