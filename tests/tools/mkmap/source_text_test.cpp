/*
 * Feeds small in-memory texts to the two source readers, read_segments for line work and
 * read_places for named points, and checks which lines become data, which count as skipped and
 * that longitudes come out west positive.
 */
#include "tools/mkmap/source_text.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace zorv::mkmap {
namespace {

TEST(Segments, ReadsGmtMultiSegmentTextWithEastPositiveLongitudes) {
  std::istringstream in(
      "# gmt coast output\n"
      "-77.5\t38.25\n"            // points before the first ">" form a segment too
      "-77.25 38.5\n"
      "> Shore Bin # 4641, Level 1\n"
      "-76.5 39\n"
      "not a point\n"
      "-76.25 39.25\r\n"
      "-76 39.5\n"
      ">\n"
      "-75 38\n"                   // a single point is no line
      "> Border\n"
      "10.5 -45\n"
      "11 -45.5\n");
  const SegmentText t = read_segments(in);
  ASSERT_EQ(t.segments.size(), 3u);
  // Only "not a point" counts: the comment, the ">" headers and the lone point are dropped
  // uncounted. The bad line does not split its segment either, which keeps its three points.
  EXPECT_EQ(t.skipped_lines, 1u);
  EXPECT_DOUBLE_EQ(t.segments[0][0].lon, 77.5);  // west positive
  EXPECT_DOUBLE_EQ(t.segments[0][0].lat, 38.25);
  ASSERT_EQ(t.segments[1].size(), 3u);
  EXPECT_DOUBLE_EQ(t.segments[1][1].lon, 76.25);
  EXPECT_DOUBLE_EQ(t.segments[2][1].lon, -11);  // east of Greenwich is negative
  EXPECT_DOUBLE_EQ(t.segments[2][1].lat, -45.5);
}

TEST(Segments, OutOfRangeAndHalfLinesAreSkipped) {
  std::istringstream in("-76 95\n-76\n1e999 3\n-76 38\n-75 38\n");
  const SegmentText t = read_segments(in);
  // Latitude 95 lies beyond the pole, the second line has one number and 1e999 overflows a double;
  // the two good points after them still form a segment.
  EXPECT_EQ(t.skipped_lines, 3u);
  ASSERT_EQ(t.segments.size(), 1u);
  EXPECT_EQ(t.segments[0].size(), 2u);
}

TEST(Places, ReadsNamesPositionsAndOptionalPopulation) {
  std::istringstream in(
      "name,latitude,longitude,population\n"
      "Annapolis,38.9784,-76.4922,40812\n"
      "St. Michaels, 38.785, -76.2233\n"
      "Oxford,38.6865,-76.1719,\n"
      "Broken,north,-76\n"
      ",38,-76,5\n"
      "Nowhere,38,-76,-5\n"
      "\n"
      "Lisbon,38.72,9.14,545000\n");
  const PlaceText t = read_places(in);
  ASSERT_EQ(t.places.size(), 4u);
  // Broken, the nameless line and the negative population count; the header and the blank line do
  // not.
  EXPECT_EQ(t.skipped_lines, 3u);
  EXPECT_EQ(t.places[0].name, "Annapolis");
  EXPECT_DOUBLE_EQ(t.places[0].where.lon, 76.4922);
  EXPECT_EQ(t.places[0].population, 40812);
  EXPECT_EQ(t.places[1].name, "St. Michaels");
  EXPECT_EQ(t.places[1].population, 0);
  EXPECT_EQ(t.places[2].population, 0);
  EXPECT_DOUBLE_EQ(t.places[3].where.lon, -9.14);
}

}  // namespace
}  // namespace zorv::mkmap
