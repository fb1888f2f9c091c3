/*
 * Checks how source lines become coloured map features that fit a record budget. thin_to_budget
 * starts at a tolerance of half a dot and coarsens it until the headers, points and end record
 * fit, dropping lines too small for that tolerance.
 */
#include "tools/mkmap/map_features.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zorv::mkmap {
namespace {

// A zigzag coast with `n` points whose teeth are `tooth` dots high.
SourceLine zigzag(FeatureKind kind, int n, double tooth, double y0) {
  SourceLine line{kind, {}};
  // Even points lie on y0, so a line's first dot identifies it later.
  for (int i = 0; i < n; ++i) line.dots.push_back({1.0 + i, y0 + (i % 2 ? tooth : 0)});
  return line;
}

TEST(Features, ColourNamesTheKind) {
  EXPECT_EQ(feature_colour(FeatureKind::Shore), 11);
  EXPECT_EQ(feature_colour(FeatureKind::River), 3);
  EXPECT_EQ(feature_colour(FeatureKind::Border), 6);
}

TEST(Features, RecordsCountHeadersPointsAndTheEnd) {
  const std::vector<MapFeature> f{{11, "Shore", {{1, 1}, {2, 2}}}, {3, "River", {{5, 5}, {6, 6}, {7, 9}}}};
  // One end record, then a header plus 2 points and a header plus 3 points: 8 in total.
  EXPECT_EQ(record_count(f), 1u + 3u + 4u);
  EXPECT_EQ(record_count({}), 1u);
}

TEST(Budget, AMapThatFitsKeepsHalfADotOfDetail) {
  const std::vector<SourceLine> lines{zigzag(FeatureKind::Shore, 50, 3, 10),
                                      zigzag(FeatureKind::River, 20, 3, 40)};
  const ThinnedMap m = thin_to_budget(lines, 3000);
  EXPECT_DOUBLE_EQ(m.tolerance, 0.5);
  ASSERT_EQ(m.features.size(), 2u);
  EXPECT_EQ(m.features[0].colour, 11);
  EXPECT_EQ(m.features[0].dots.size(), 50u);
  EXPECT_EQ(m.features[1].colour, 3);
}

TEST(Budget, ABigMapIsThinnedUntilItFits) {
  std::vector<SourceLine> lines;
  // Unthinned this is 10 * 1001 + 1 = 10011 records, well over the budget.
  for (int k = 0; k < 10; ++k) lines.push_back(zigzag(FeatureKind::Shore, 1000, 1 + k, 20.0 * k));
  const ThinnedMap m = thin_to_budget(lines, 3000);
  EXPECT_LE(record_count(m.features), 3000u);
  EXPECT_GT(m.tolerance, 0.5);
  // A smaller budget needs a coarser tolerance.
  const ThinnedMap half = thin_to_budget(lines, 1500);
  EXPECT_LE(record_count(half.features), 1500u);
  EXPECT_GT(half.tolerance, m.tolerance);
  // Coarser teeth survive longer than fine ones.
  std::size_t fine = 0, coarse = 0;
  // Lines starting below y = 100 have teeth of 1 to 5 dots, the others 6 to 10.
  for (const MapFeature& f : m.features) (f.dots.front().y < 100 ? fine : coarse) += f.dots.size();
  EXPECT_GT(coarse, fine);
}

TEST(Budget, SpecksBelowTheToleranceAreDropped) {
  SourceLine islet{FeatureKind::Shore, {{100, 100}, {101, 100}, {101, 101}, {100, 100}}};
  std::vector<SourceLine> lines{islet, zigzag(FeatureKind::Shore, 400, 30, 200)};
  const ThinnedMap m = thin_to_budget(lines, 100);
  ASSERT_FALSE(m.features.empty());
  // The islet starts at y = 100 and the zigzag at 200, so this shows the islet is gone.
  for (const MapFeature& f : m.features) EXPECT_NE(f.dots.front().y, 100);
  EXPECT_LE(record_count(m.features), 100u);
}

TEST(Budget, NoRoomGivesNoFeatures) {
  EXPECT_TRUE(thin_to_budget({zigzag(FeatureKind::Border, 10, 5, 5)}, 0).features.empty());
  // A budget of 1 is used up by the end record.
  EXPECT_TRUE(thin_to_budget({zigzag(FeatureKind::Border, 10, 5, 5)}, 1).features.empty());
}

}  // namespace
}  // namespace zorv::mkmap
