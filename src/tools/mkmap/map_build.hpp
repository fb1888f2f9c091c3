// One generated map from its sources: the box and dot frame from its centre and range, the
// shores, rivers and borders clipped and thinned to the station's record budget, the town
// labels, then the map file (compressed points) and its map-list entry.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/maps/map_data.hpp"
#include "tools/mkmap/map_features.hpp"
#include "tools/mkmap/map_geometry.hpp"
#include "tools/mkmap/map_labels.hpp"
#include "tools/mkmap/source_text.hpp"

namespace zorv::mkmap {

struct MapRecipe {
  std::string name;         // the map file's name, for example "CHESBAY.MAP"
  std::string comment;      // the map-list comment
  double centre_lat = 0;    // west positive
  double centre_lon = 0;
  double range = 0;         // miles: the station picks the map for views smaller than this
  std::optional<MapBox> limit;  // the data box is the view at `range`, cut to this box
  double label_top = 2048;      // no label range above this
  double label_smallest = 1;    // labels crowded out below this range are left out
};

// The box the map's data covers: the view at its range, within the limit box when given.
MapBox data_box(const MapRecipe& recipe);

struct MapSources {
  std::vector<std::vector<GeoPoint>> shores, rivers, borders;
  std::vector<Place> places;
};

struct BuiltMap {
  maps::MapHeader header;
  std::vector<maps::MapPoint> points;  // index 0 unused; the end record last
  std::vector<std::string> names;      // index 0 unused; one per feature, then "Labels follow"
  std::vector<maps::MapLabel> labels;  // index 0 unused
  double tolerance = 0;                // the thinning the record budget needed, in dots

  maps::MapView view() const;
  int record_count() const { return static_cast<int>(points.size()) - 1; }
  int label_count() const { return static_cast<int>(labels.size()) - 1; }
};

BuiltMap build_map(const MapRecipe& recipe, const MapSources& sources);

// The map-list line: name, centre latitude, centre longitude, range, comment.
std::string map_list_entry(const MapRecipe& recipe);

}  // namespace zorv::mkmap
