/*
 * Checks the geometry steps that turn degrees into map records: choosing the box and scale,
 * converting to dots, clipping at the frame, thinning, and rounding to whole dots. Longitudes are
 * west positive, so x grows as the longitude falls, and y grows southwards from the north-west
 * origin.
 */
#include "tools/mkmap/map_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zorv::mkmap {
namespace {

TEST(MapBox, CoversWhatTheStationShowsAtTheRange) {
  const MapBox equator = box_for_view(0, 10, 100);
  EXPECT_NEAR(equator.north, 1.75, 1e-9);  // 175 pixels of 100 per degree
  EXPECT_NEAR(equator.south, -1.75, 1e-9);
  EXPECT_NEAR(equator.west - 10, 3.2 / 1.37143, 1e-9);
  EXPECT_GT(equator.west, equator.east);  // west positive: the west edge is the larger number

  const MapBox north = box_for_view(60, 10, 100);
  // A degree of longitude shrinks with the cosine of the latitude, 0.5 at 60 degrees, so the same
  // width spans twice as many degrees. The height is unchanged.
  EXPECT_NEAR((north.west - north.east) / (equator.west - equator.east), 2.0, 1e-9);
  EXPECT_NEAR(north.north - north.south, 3.5, 1e-9);
}

TEST(MapFrame, FitsTheCompressedSpaceWithAWholeScale) {
  const MapBox box{40, 37, 79, 74};  // 5 degrees wide, 3 high
  const MapFrame f = frame_for_box(box);
  EXPECT_EQ(f.ppd, 599);  // 1799 / 3 = 599.67, below 3599 / 5
  EXPECT_LE(f.width, 3599);
  EXPECT_LE(f.height, 1799);
  EXPECT_DOUBLE_EQ(f.origin_lat, 40);
  EXPECT_DOUBLE_EQ(f.origin_lon, 79);

  const MapFrame wide = frame_for_box({50, 20, 130, 60});
  EXPECT_EQ(wide.ppd, 51);  // 3599 / 70
  const MapFrame coarse = frame_for_box({80, -80, 180, -180});
  // 3599 / 360 is 9.997, which is cut to 9.9 and not rounded up, so the width still fits.
  EXPECT_DOUBLE_EQ(coarse.ppd, 9.9);  // below 10 the scale keeps tenths
}

TEST(MapFrame, DotsFollowTheWestPositiveSignRule) {
  const MapFrame f{39, 77, 100, 500, 300};
  const DotPoint east_south = to_dots(f, {38.5, 76});  // one degree further east
  // x is (77 - 76) * 100 and y is (39 - 38.5) * 100.
  EXPECT_DOUBLE_EQ(east_south.x, 100);
  EXPECT_DOUBLE_EQ(east_south.y, 50);
  const GeoPoint back = to_degrees(f, east_south);
  EXPECT_DOUBLE_EQ(back.lat, 38.5);
  EXPECT_DOUBLE_EQ(back.lon, 76);
}

TEST(Clip, KeepsOnlyThePartsInsideAndSplitsAtEachExit) {
  const MapFrame f{0, 0, 1, 100, 50};
  // In, out over the east edge, back in, ending inside.
  const DotLine line{{10, 10}, {150, 10}, {150, 40}, {50, 40}};
  const auto pieces = clip_to_frame(line, f);
  ASSERT_EQ(pieces.size(), 2u);
  ASSERT_EQ(pieces[0].size(), 2u);
  EXPECT_DOUBLE_EQ(pieces[0][1].x, 100);
  EXPECT_DOUBLE_EQ(pieces[0][1].y, 10);
  ASSERT_EQ(pieces[1].size(), 2u);
  // The second piece starts where the line re-enters at x = 100, not at the outside point 150.
  EXPECT_DOUBLE_EQ(pieces[1][0].x, 100);
  EXPECT_DOUBLE_EQ(pieces[1][1].x, 50);

  // This segment spans the frame's height but stays left of x = 0, so nothing remains.
  EXPECT_TRUE(clip_to_frame({{-10, -10}, {-5, 60}}, f).empty());
  const DotLine inside{{1, 1}, {20, 30}, {40, 2}};
  const auto same = clip_to_frame(inside, f);
  ASSERT_EQ(same.size(), 1u);
  EXPECT_EQ(same[0].size(), 3u);
  // A segment crossing the whole frame keeps its middle.
  const auto across = clip_to_frame({{-50, 25}, {150, 25}}, f);
  ASSERT_EQ(across.size(), 1u);
  EXPECT_DOUBLE_EQ(across[0][0].x, 0);
  EXPECT_DOUBLE_EQ(across[0][1].x, 100);
}

TEST(Thin, DropsPointsWithinTheToleranceAndKeepsTheRest) {
  const DotLine wobbly{{0, 0}, {10, 0.4}, {20, -0.4}, {30, 0.3}, {40, 0}};
  const DotLine straight = thin(wobbly, 0.5);
  ASSERT_EQ(straight.size(), 2u);
  EXPECT_DOUBLE_EQ(straight[1].x, 40);

  const DotLine spike{{0, 0}, {10, 0.4}, {20, 8}, {30, 0.3}, {40, 0}};
  EXPECT_EQ(thin(spike, 0.5).size(), 5u);  // the flanks of the spike are 3.3 dots off its legs
  const DotLine kept = thin(spike, 4);
  // The flanks are now within tolerance, but the peak, 8 dots off the base line, is not. At 10 it
  // goes too.
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_DOUBLE_EQ(kept[1].y, 8);
  EXPECT_EQ(thin(spike, 10).size(), 2u);
}

TEST(Thin, AClosedRingStaysARing) {
  DotLine ring;
  for (int i = 0; i <= 64; ++i) {
    const double a = i * 2 * M_PI / 64;
    ring.push_back({50 + 20 * std::cos(a), 50 + 20 * std::sin(a)});
  }
  // The computed last point can differ from the first by rounding, so it is copied to close the
  // ring exactly.
  ring.back() = ring.front();
  const DotLine thinned = thin(ring, 2);
  // Four points are the smallest ring with an area: a triangle with its start repeated.
  EXPECT_GE(thinned.size(), 4u);
  EXPECT_LT(thinned.size(), ring.size());
  EXPECT_DOUBLE_EQ(thinned.front().x, thinned.back().x);
  EXPECT_DOUBLE_EQ(thinned.front().y, thinned.back().y);
  for (std::size_t i = 1; i + 1 < thinned.size(); ++i)
    EXPECT_NEAR(std::hypot(thinned[i].x - 50, thinned[i].y - 50), 20, 1e-9);
}

TEST(MapDots, AreWholeNeverAtXZeroAndNotRepeated) {
  // x = 0 marks a header record in the map format, so 0.2 becomes 1 instead of 0. The second and
  // fourth points round to the dot before them and are dropped.
  const auto dots = to_map_dots({{0.2, 5}, {0.4, 5.2}, {3.6, 7.5}, {3.5, 7.6}, {9, 0}});
  const std::vector<MapDot> expected{{1, 5}, {4, 8}, {9, 0}};
  EXPECT_EQ(dots, expected);
}

}  // namespace
}  // namespace zorv::mkmap
