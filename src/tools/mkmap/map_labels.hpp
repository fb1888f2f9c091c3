// Town labels of a generated map: each place gets a label range from its population (bigger
// places stay visible at larger ranges), then labels that would overprint each other on the
// station's screen are moved down to smaller ranges or left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/mkmap/map_geometry.hpp"
#include "tools/mkmap/source_text.hpp"

namespace zorv::mkmap {

struct MapLabel {
  std::string name;
  GeoPoint where;
  double range = 0;  // shown while the display range is at or below it, in miles
};

// The largest range at which a place of this population is labelled: 2048 miles from a
// million people, halving with each step down (500000, 250000, 100000, 50000, 20000, 10000),
// 16 for smaller places and 8 when the population is not known.
double label_range_for(long population);

// The label text: no comma (the label line's separator), at most 12 characters (what the
// station keeps), long names shortened word by word (Saint St, Mount Mt, Fort Ft, North N ...)
// before they are cut.
std::string label_name(std::string_view name);

struct LabelRules {
  double top_range = 2048;       // no label range above this
  double smallest_range = 1;     // labels pushed below this are left out
  std::size_t max_labels = 199;  // the station's label table
  double centre_lat = 0;         // the cosine for the screen's sideways scale
};

// Labels for the places inside the frame, biggest places first. A label takes the largest
// range (at most its population's) at which its text, written right-aligned against its point
// in 8 by 14 pixel cells, keeps clear of every label already placed that shows at that range.
std::vector<MapLabel> place_labels(std::vector<Place> places, const MapFrame& frame,
                                   const LabelRules& rules);

}  // namespace zorv::mkmap
