/*
 * Works out the area and dot frame of a map, and cuts and simplifies polylines in that frame.
 * Lines go through to_dots, clip_to_frame, thin and to_map_dots in that order, staying in doubles
 * until the last step rounds them. No state is kept between calls; the MapFrame passed along ties
 * the steps together.
 */
#include "tools/mkmap/map_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorv::mkmap {

namespace {

constexpr double kAspect = 1.37143;
constexpr double kHalfHeightPixels = 175;
constexpr double kHalfWidthPixels = 320;

double cos_deg(double deg) { return std::cos(deg * std::numbers::pi / 180); }

// Projects p on the segment. Clamping t makes a point beyond either end measure to that end, and a
// segment of no length measures to a.
double distance_to_segment(const DotPoint& p, const DotPoint& a, const DotPoint& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Marks the points of line[first..last] that Douglas-Peucker keeps.
void mark_kept(const DotLine& line, std::size_t first, std::size_t last, double tolerance,
               std::vector<bool>& keep) {
  // A stack of spans replaces recursion, so a long shoreline cannot exhaust the call stack. The
  // caller marks first and last itself.
  std::vector<std::pair<std::size_t, std::size_t>> spans{{first, last}};
  while (!spans.empty()) {
    const auto [a, b] = spans.back();
    spans.pop_back();
    // Stays at -1 for neighbouring points with nothing between them, which ends that span.
    double worst = -1;
    std::size_t at = a;
    for (std::size_t i = a + 1; i < b; ++i) {
      const double d = distance_to_segment(line[i], line[a], line[b]);
      if (d > worst) {
        worst = d;
        at = i;
      }
    }
    if (worst > tolerance) {
      keep[at] = true;
      spans.push_back({a, at});
      spans.push_back({at, b});
    }
  }
}

}  // namespace

// Range must be above 0. At the equator, range 100 gives 100 pixels per degree, so 1.75 degrees up
// and down and 320 / 137.143 = 2.33 degrees sideways.
MapBox box_for_view(double centre_lat, double centre_lon, double range) {
  const double pixels_per_degree = 10000 / range;
  const double half_lat = kHalfHeightPixels / pixels_per_degree;
  const double half_lon = kHalfWidthPixels / (pixels_per_degree * kAspect * cos_deg(centre_lat));
  return {centre_lat + half_lat, centre_lat - half_lat, centre_lon + half_lon,
          centre_lon - half_lon};
}

// West holds the larger longitude, so it takes the minimum just as north does. Boxes that do not
// meet give south above north or east above west.
MapBox intersect(const MapBox& a, const MapBox& b) {
  return {std::min(a.north, b.north), std::max(a.south, b.south), std::min(a.west, b.west),
          std::max(a.east, b.east)};
}

MapFrame frame_for_box(const MapBox& box, double max_x, double max_y) {
  const double width_deg = box.west - box.east;
  const double height_deg = box.north - box.south;
  double ppd = std::min(max_x / width_deg, max_y / height_deg);
  // Rounding down keeps the extent within the limits. A box 10 degrees wide and 6 high allows
  // min(359.9, 299.8), so PPD is 299 and the extent 2990 by 1794 dots.
  ppd = ppd >= 10 ? std::floor(ppd) : std::floor(ppd * 10) / 10;
  return {box.north, box.west, ppd, width_deg * ppd, height_deg * ppd};
}

DotPoint to_dots(const MapFrame& frame, const GeoPoint& p) {
  return {(frame.origin_lon - p.lon) * frame.ppd, (frame.origin_lat - p.lat) * frame.ppd};
}

GeoPoint to_degrees(const MapFrame& frame, const DotPoint& d) {
  return {frame.origin_lat - d.y / frame.ppd, frame.origin_lon - d.x / frame.ppd};
}

std::vector<DotLine> clip_to_frame(const DotLine& line, const MapFrame& frame) {
  std::vector<DotLine> pieces;
  DotLine piece;
  // Closes the current piece. A lone point is discarded, and clear() puts the moved-from vector
  // back into a known empty state.
  auto finish = [&] {
    if (piece.size() >= 2) pieces.push_back(std::move(piece));
    piece.clear();
  };
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    // Liang-Barsky: the part t0..t1 of the segment a-b inside the frame.
    const DotPoint a = line[i];
    const DotPoint b = line[i + 1];
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0;
    double t1 = 1;
    bool inside = true;
    // One entry for each edge: left, right, top, bottom. Negative p means the segment runs inward
    // across that edge, positive p outward.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x, frame.width - a.x, a.y, frame.height - a.y};
    for (int k = 0; k < 4 && inside; ++k) {
      // Parallel to this edge: there is no crossing to compute, only which side the segment lies
      // on.
      if (p[k] == 0) {
        inside = q[k] >= 0;
      } else {
        const double t = q[k] / p[k];
        // With width 100, a segment from x = -50 to x = 150 enters at t0 = 50/200 = 0.25 and
        // leaves at t1 = 150/200 = 0.75, which gives x = 0 to 100.
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        inside = t0 <= t1;
      }
    }
    if (!inside) {
      finish();
      continue;
    }
    const DotPoint from{a.x + t0 * dx, a.y + t0 * dy};
    const DotPoint to{a.x + t1 * dx, a.y + t1 * dy};
    // A start outside the frame cannot continue the previous piece. Otherwise `from` is already
    // the last point of the piece and is not added twice.
    if (piece.empty() || t0 > 0) {
      finish();
      piece.push_back(from);
    }
    piece.push_back(to);
    if (t1 < 1) finish();
  }
  finish();
  return pieces;
}

DotLine thin(const DotLine& line, double tolerance) {
  if (line.size() <= 2) return line;
  std::vector<bool> keep(line.size(), false);
  keep.front() = keep.back() = true;
  const std::size_t last = line.size() - 1;
  const bool closed = line.front().x == line.back().x && line.front().y == line.back().y;
  if (closed) {
    // A ring has no base line: split it at the point farthest from its start.
    std::size_t far = 0;
    double far_d = -1;
    for (std::size_t i = 1; i < last; ++i) {
      const double d = std::hypot(line[i].x - line[0].x, line[i].y - line[0].y);
      if (d > far_d) {
        far_d = d;
        far = i;
      }
    }
    // A line that gets here has at least three points, so the search visited at least one and far
    // lies strictly between the ends.
    keep[far] = true;
    mark_kept(line, 0, far, tolerance, keep);
    mark_kept(line, far, last, tolerance, keep);
  } else {
    mark_kept(line, 0, last, tolerance, keep);
  }
  DotLine out;
  for (std::size_t i = 0; i < line.size(); ++i)
    if (keep[i]) out.push_back(line[i]);
  return out;
}

std::vector<MapDot> to_map_dots(const DotLine& line) {
  std::vector<MapDot> out;
  for (const DotPoint& p : line) {
    MapDot d{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    // The lift must come before the comparison: x = 0.2 and x = 1.1 at the same y both end as 1
    // and merge into one dot.
    d.x = std::max(d.x, 1);
    if (out.empty() || !(out.back() == d)) out.push_back(d);
  }
  return out;
}

}  // namespace zorv::mkmap
