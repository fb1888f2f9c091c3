#include "tools/mkmap/map_labels.hpp"

#include <gtest/gtest.h>

namespace zorv::mkmap {
namespace {

TEST(LabelRange, BiggerPlacesShowAtLargerRanges) {
  const std::pair<long, double> cases[] = {
      {8000000, 2048}, {1000000, 2048}, {999999, 1024}, {500000, 1024}, {300000, 512},
      {100000, 256}, {60000, 128}, {20000, 64}, {10000, 32}, {9999, 16}, {1, 16}, {0, 8}};
  for (const auto& [people, range] : cases) EXPECT_EQ(label_range_for(people), range) << people;
}

TEST(LabelName, FitsTwelveCharactersAndNoComma) {
  const std::pair<const char*, const char*> cases[] = {
      {"Annapolis", "Annapolis"},
      {"Saint Michaels", "St Michaels"},
      {"Havre de Grace", "HavredeGrace"},     // no word to shorten: the blanks go
      {"North Beach Park", "North Bch Pk"},   // shortened from the last word, as far as needed
      {"Fort Washington", "FtWashington"},
      {"Fort Washington Forest", "FtWashington"},  // still too long: blanks go, then cut
      {"Baltimore, MD", "Baltimore MD"},
      {"  ", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(label_name(in), out) << in;
}

// A frame of 100 dots per degree, origin 40N 77W, 2 by 2 degrees.
const MapFrame kFrame{40, 77, 100, 200, 200};

TEST(Labels, TheBiggerOfTwoNeighboursKeepsItsRange) {
  // Two places a tenth of a degree apart east-west: at 64 miles that is 16 pixels.
  std::vector<Place> places{{"Smalltown", {39.5, 76.5}, 30000}, {"Bigcity", {39.5, 76.6}, 600000}};
  const auto labels = place_labels(places, kFrame, {.centre_lat = 0});
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].name, "Bigcity");
  EXPECT_EQ(labels[0].range, 1024);
  EXPECT_EQ(labels[1].name, "Smalltown");
  // Bigcity's text reaches 56 pixels west of its point; Smalltown's point lies 0.1 degree
  // (1371 / r pixels) east, its text 72 pixels wide: clear when 1371 / r >= 8 + 72 + ...
  EXPECT_LT(labels[1].range, 64);
  EXPECT_GE(labels[1].range, 8);
}

TEST(Labels, PlacesFarApartKeepTheirPopulationRanges) {
  std::vector<Place> places{{"Northtown", {39.9, 76.5}, 30000}, {"Southtown", {38.1, 76.5}, 30000}};
  const auto labels = place_labels(places, kFrame, {});
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].range, 64);
  EXPECT_EQ(labels[1].range, 64);
}

TEST(Labels, OnlyPlacesInsideTheFrameUpToTheTableSize) {
  std::vector<Place> places;
  for (int i = 0; i < 300; ++i)
    places.push_back({"P" + std::to_string(i), {39.99 - i * 0.0066, 76.99 - (i % 7) * 0.28}, 0});
  places.push_back({"Outside", {41, 76.5}, 5000000});
  places.push_back({"EastOut", {39, 74.5}, 5000000});
  const auto labels = place_labels(places, kFrame, {.smallest_range = 0.01, .max_labels = 199});
  EXPECT_EQ(labels.size(), 199u);
  for (const MapLabel& l : labels) {
    EXPECT_NE(l.name, "Outside");
    EXPECT_NE(l.name, "EastOut");
    EXPECT_GT(l.range, 0);
  }
}

TEST(Labels, TooCrowdedBelowTheSmallestRangeIsLeftOut) {
  std::vector<Place> places{{"Here", {39, 76}, 1000}, {"AlsoHere", {39, 76}, 900}};
  const auto labels = place_labels(places, kFrame, {.top_range = 64, .smallest_range = 4});
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].name, "Here");
  EXPECT_EQ(labels[0].range, 16);
}

TEST(Labels, TheTopRangeCapsEveryLabel) {
  const auto labels = place_labels({{"Metropolis", {39, 76}, 9000000}}, kFrame, {.top_range = 128});
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].range, 128);
}

}  // namespace
}  // namespace zorv::mkmap
