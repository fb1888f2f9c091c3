// The features of a generated map: polylines of one kind each, coloured by kind, thinned
// together so that the whole map fits the station's 3000 point records.
#pragma once

#include <string>
#include <vector>

#include "tools/mkmap/map_geometry.hpp"

namespace zorv::mkmap {

enum class FeatureKind { Shore, River, Border };

// The map colour that names the kind: water 11, stream 3, border 6.
int feature_colour(FeatureKind kind);
// The feature name written with the header record.
std::string feature_name(FeatureKind kind);

struct SourceLine {
  FeatureKind kind = FeatureKind::Shore;
  DotLine dots;  // already in the map's dot frame, clipped
};

struct MapFeature {
  int colour = 0;
  std::string name;
  std::vector<MapDot> dots;
};

struct ThinnedMap {
  std::vector<MapFeature> features;
  double tolerance = 0;  // in dots
};

// Point records a set of features takes in a map file: one header per feature, its points,
// and the end record.
std::size_t record_count(const std::vector<MapFeature>& features);

// Thins every line with one tolerance, the smallest (from half a dot up) at which the map
// takes at most max_records records. Lines whose thinned extent is below the tolerance are
// dropped: at that scale they are specks.
ThinnedMap thin_to_budget(const std::vector<SourceLine>& lines, std::size_t max_records);

}  // namespace zorv::mkmap
