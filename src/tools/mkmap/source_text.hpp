// The two text inputs of the map maker: polylines in the multi-segment form that GMT prints
// (a line starting ">" begins a segment, then "longitude latitude" lines, east positive),
// and place lists as CSV lines "name,latitude,longitude[,population]" (east positive).
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "tools/mkmap/map_geometry.hpp"

namespace zorv::mkmap {

// Segments in the station's degrees (west positive). Lines that are neither a segment start
// nor two numbers are skipped and counted; a segment of one point is dropped.
struct SegmentText {
  std::vector<std::vector<GeoPoint>> segments;
  std::size_t skipped_lines = 0;
};
SegmentText read_segments(std::istream& in);

struct Place {
  std::string name;
  GeoPoint where;       // west positive
  long population = 0;  // 0 when not given
};

// Places in the station's degrees. A first line whose latitude is not a number is taken for
// a heading; other unreadable lines are skipped and counted.
struct PlaceText {
  std::vector<Place> places;
  std::size_t skipped_lines = 0;
};
PlaceText read_places(std::istream& in);

}  // namespace zorv::mkmap
