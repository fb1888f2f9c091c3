// The walk over a map's records that both programs' line plots share, and the rounding of
// screen coordinates to pixels.
#pragma once

#include <cmath>

#include "common/maps/map_data.hpp"

namespace zorv::maps {

// A screen coordinate rounded to a pixel (halves to even, as the graphics statements round);
// coordinates beyond any screen are held at a far but safe value.
inline int to_pixel(float v) {
  constexpr float kFar = 1e8f;
  if (!(v > -kFar && v < kFar)) return v > 0 ? static_cast<int>(kFar) : -static_cast<int>(kFar);
  return static_cast<int>(std::nearbyint(v));
}

// Walks records first..last. A feature header calls feature(i, colour), which returns false to
// stop the walk; every point calls point(p, starts, ends), where `starts` marks the first point
// of a feature (or of the walk) and `ends` its last.
template <class Feature, class Point>
void walk_features(std::span<const MapPoint> pt, int first, int last, Feature&& feature,
                   Point&& point) {
  for (int i = first; i <= last; ++i) {
    const MapPoint p = pt[i];
    if (p.x == 0) {
      if (!feature(i, p.y)) return;
      continue;
    }
    point(p, i == first || pt[i - 1].x == 0, i == last || pt[i + 1].x == 0);
  }
}

}  // namespace zorv::maps
