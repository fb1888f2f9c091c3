// Geometry of a generated map: the box a map covers, the dot frame of its file (origin at the
// north-west corner, X east, Y south, one dot = 1/PPD degree), clipping to that frame and
// Douglas-Peucker thinning measured in dots.
#pragma once

#include <vector>

namespace zorv::mkmap {

// Degrees, north positive and WEST positive (the station's sign rule).
struct GeoPoint {
  double lat = 0;
  double lon = 0;
};

// A box in the station's degrees: west holds the larger longitude.
struct MapBox {
  double north = 0;
  double south = 0;
  double west = 0;
  double east = 0;
};

// The area the station shows at range R miles around a centre: 175 pixels of 10000/R per
// degree up and down, 320 pixels of 10000/R x 1.37143 x cos(latitude) per degree sideways.
MapBox box_for_view(double centre_lat, double centre_lon, double range);

// The common part of two boxes.
MapBox intersect(const MapBox& a, const MapBox& b);

struct DotPoint {
  double x = 0;
  double y = 0;
};

// The dot frame of a map file: origin, pixels per degree and the extent in dots.
struct MapFrame {
  double origin_lat = 0;
  double origin_lon = 0;
  double ppd = 1;
  double width = 0;   // dots east of the origin
  double height = 0;  // dots south of the origin
};

// The frame for a box with the largest whole PPD (below 10: tenths) whose extent stays within
// max_x by max_y dots, the space of the compressed point encoding.
MapFrame frame_for_box(const MapBox& box, double max_x = 3599, double max_y = 1799);

DotPoint to_dots(const MapFrame& frame, const GeoPoint& p);
GeoPoint to_degrees(const MapFrame& frame, const DotPoint& d);

using DotLine = std::vector<DotPoint>;

// The parts of a polyline that lie inside 0..width by 0..height; a line that leaves and
// re-enters the frame becomes several pieces. Pieces are never joined along the frame edge.
std::vector<DotLine> clip_to_frame(const DotLine& line, const MapFrame& frame);

// Douglas-Peucker: the fewest points of the line that keep every dropped point within
// tolerance dots of the kept line. The end points stay; a closed line stays closed.
DotLine thin(const DotLine& line, double tolerance);

// A map point of the file: whole dots, X at least 1 (X = 0 marks a feature start).
struct MapDot {
  int x = 0;
  int y = 0;
  bool operator==(const MapDot&) const = default;
};

// Rounds to whole dots, lifts X = 0 to 1 and drops repeated points.
std::vector<MapDot> to_map_dots(const DotLine& line);

}  // namespace zorv::mkmap
