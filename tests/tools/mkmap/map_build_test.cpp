#include "tools/mkmap/map_build.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "common/maps/map_file.hpp"

namespace zorv::mkmap {
namespace {

MapRecipe annapolis_spec() {
  MapRecipe s;
  s.name = "TEST.MAP";
  s.comment = "Test map";
  s.centre_lat = 38.98;
  s.centre_lon = 76.5;
  s.range = 16;
  return s;
}

// A long wiggly shore across the map, a river and a border crossing its edge, and towns.
MapSources sources() {
  MapSources src;
  std::vector<GeoPoint> shore;
  for (int i = 0; i <= 20000; ++i)
    shore.push_back({38.98 + 0.05 * std::sin(i * 0.01) + 0.0005 * (i % 3), 77.0 - i * 0.00005});
  src.shores.push_back(shore);
  src.rivers.push_back({{38.9, 76.6}, {38.92, 76.55}, {38.95, 76.52}});
  src.borders.push_back({{38.5, 76.3}, {39.5, 76.3}});  // north and south beyond the box
  src.places = {{"Annapolis", {38.9784, 76.4922}, 40000},
                {"Saint Margarets Landing", {39.02, 76.45}, 0},
                {"Far Away", {45, 100}, 9000000}};
  return src;
}

TEST(BuildMap, FitsTheStationAndReadsBackAsWritten) {
  const MapRecipe recipe = annapolis_spec();
  const BuiltMap m = build_map(recipe, sources());
  EXPECT_LE(m.record_count(), maps::kZorvMaxRecords);
  EXPECT_GT(m.tolerance, 0.5);  // 20000 shore points had to be thinned
  EXPECT_EQ(m.points.back(), (maps::MapPoint{0, -1}));

  std::ostringstream out;
  const maps::MapSaveResult saved =
      maps::write_map(out, m.header, m.view(), maps::PointFormat::Compressed);
  EXPECT_EQ(saved.written, maps::PointFormat::Compressed);
  EXPECT_FALSE(saved.points_over);

  std::istringstream in(out.str());
  maps::MapHeader header;
  maps::ZorvMapTables tables;
  const maps::MapReadResult read =
      maps::read_map(in, maps::MapReadRules::zorv(1), header, tables.store());
  EXPECT_TRUE(read.end_seen);
  EXPECT_EQ(read.malformed_lines, 0);
  EXPECT_TRUE(read.capacity_note.empty());
  ASSERT_EQ(tables.point_count, m.record_count());
  // Every record comes back; the end record reads back with the number of the line after it.
  for (int i = 1; i < tables.point_count; ++i) EXPECT_EQ(tables.point[i], m.points[i]) << i;
  EXPECT_EQ(tables.point[tables.point_count].x, 0);

  // The header places the origin at the north-west corner of the view at the map's range.
  const MapBox box = box_for_view(recipe.centre_lat, recipe.centre_lon, recipe.range);
  EXPECT_NEAR(header.origin_lat, box.north, 1e-4);
  EXPECT_NEAR(header.origin_lon, box.west, 1e-4);
  EXPECT_FLOAT_EQ(header.center_lat, 38.98f);
  EXPECT_FLOAT_EQ(header.map_range, 16);

  // Colours by kind, in source order: shore, river, border.
  std::vector<int> colours;
  for (int i = 1; i < tables.point_count; ++i)
    if (tables.point[i].x == 0) colours.push_back(tables.point[i].y);
  ASSERT_GE(colours.size(), 3u);
  EXPECT_EQ(colours.front(), 11);
  EXPECT_EQ(colours[colours.size() - 2], 3);
  EXPECT_EQ(colours.back(), 6);

  // The border runs off both edges: its points stay on the map and it is cut at the frame.
  for (int i = 1; i < tables.point_count; ++i) {
    EXPECT_GE(tables.point[i].y, i > 0 && tables.point[i].x == 0 ? -1 : 0);
    EXPECT_LE(tables.point[i].y, 1799);
  }

  // Labels: the two places inside, names of 12 characters at most.
  ASSERT_EQ(tables.label_count, 2);
  EXPECT_EQ(tables.label[1].name, "Annapolis");
  EXPECT_EQ(tables.label[1].range, 64);
  EXPECT_EQ(tables.label[2].name, "StMargaretsL");
  EXPECT_NEAR(tables.label[1].lon, 76.4922, 1e-3);
}

TEST(BuildMap, TheLimitBoxCutsTheDataBox) {
  MapRecipe recipe = annapolis_spec();
  recipe.range = 3000;
  recipe.limit = MapBox{40, 38, 78, 75};
  const MapBox b = data_box(recipe);
  EXPECT_DOUBLE_EQ(b.north, 40);
  EXPECT_DOUBLE_EQ(b.east, 75);
  const BuiltMap m = build_map(recipe, {});
  EXPECT_FLOAT_EQ(m.header.ppd, 899);  // 1799 / 2 degrees high
  EXPECT_EQ(m.record_count(), 1);       // only the end record
}

TEST(BuildMap, MapListEntryIsNameCentreRangeComment) {
  EXPECT_EQ(map_list_entry(annapolis_spec()), "TEST.MAP,38.98,76.5,16,Test map");
}

}  // namespace
}  // namespace zorv::mkmap
