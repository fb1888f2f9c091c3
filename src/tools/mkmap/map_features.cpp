/*
 * Turns clipped polylines into coloured, named features and finds the tolerance at which they fit
 * a record budget. Each attempt of thin_to_budget runs thin_all on the untouched input lines, so
 * errors do not add up from step to step, and record_count measures the result.
 */
#include "tools/mkmap/map_features.hpp"

#include <algorithm>

namespace zorv::mkmap {

namespace {

std::vector<MapFeature> thin_all(const std::vector<SourceLine>& lines, double tolerance) {
  std::vector<MapFeature> out;
  for (const SourceLine& line : lines) {
    std::vector<MapDot> dots = to_map_dots(thin(line.dots, tolerance));
    // Rounding to whole dots can merge neighbours, so the length is tested after it; a single dot
    // draws no line.
    if (dots.size() < 2) continue;
    const auto [xmin, xmax] = std::minmax_element(
        dots.begin(), dots.end(), [](const MapDot& a, const MapDot& b) { return a.x < b.x; });
    const auto [ymin, ymax] = std::minmax_element(
        dots.begin(), dots.end(), [](const MapDot& a, const MapDot& b) { return a.y < b.y; });
    // The larger side decides: at tolerance 2 a line of 1 by 1 dots goes, one of 2 by 1 stays.
    if (std::max(xmax->x - xmin->x, ymax->y - ymin->y) < tolerance) continue;
    out.push_back({feature_colour(line.kind), feature_name(line.kind), std::move(dots)});
  }
  return out;
}

}  // namespace

int feature_colour(FeatureKind kind) {
  switch (kind) {
    case FeatureKind::Shore: return 11;
    case FeatureKind::River: return 3;
    case FeatureKind::Border: return 6;
  }
  return 15;
}

std::string feature_name(FeatureKind kind) {
  switch (kind) {
    case FeatureKind::Shore: return "Shore";
    case FeatureKind::River: return "River";
    case FeatureKind::Border: return "Border";
  }
  return "";
}

std::size_t record_count(const std::vector<MapFeature>& features) {
  // Starts at 1 for the end record; features of 3 and 5 dots give 1 + 4 + 6 = 11.
  std::size_t n = 1;
  for (const MapFeature& f : features) n += 1 + f.dots.size();
  return n;
}

ThinnedMap thin_to_budget(const std::vector<SourceLine>& lines, std::size_t max_records) {
  // Even an empty map counts one record, so with a budget of 0 the search below would not end.
  if (max_records == 0) return {};
  // Tolerances grow by a quarter each step; the first that fits is kept. The loop ends: at a
  // tolerance above the largest extent every line is dropped.
  for (double tolerance = 0.5;; tolerance *= 1.25) {
    std::vector<MapFeature> features = thin_all(lines, tolerance);
    if (record_count(features) <= max_records) return {std::move(features), tolerance};
  }
}

}  // namespace zorv::mkmap
