/*
 * Turns a recipe and its sources into the records, names and labels that a map file is written
 * from. build_map derives one dot frame from data_box and sends everything through it: lines are
 * converted to dots, clipped, thinned together and flattened into point records, then the labels
 * are placed in the same frame. Header and list entry take their numbers straight from the recipe.
 */
#include "tools/mkmap/map_build.hpp"

#include "common/text/basic.hpp"

namespace zorv::mkmap {

namespace {

// Clipping comes before thinning so that no point records are spent outside the frame. One source
// line can add several pieces, or none when it misses the frame.
void add_lines(std::vector<SourceLine>& out, const std::vector<std::vector<GeoPoint>>& lines,
               FeatureKind kind, const MapFrame& frame) {
  for (const auto& line : lines) {
    DotLine dots;
    dots.reserve(line.size());
    for (const GeoPoint& p : line) dots.push_back(to_dots(frame, p));
    for (DotLine& piece : clip_to_frame(dots, frame)) out.push_back({kind, std::move(piece)});
  }
}

}  // namespace

// The limit has to overlap the view, because intersect does not test for an empty result.
MapBox data_box(const MapRecipe& recipe) {
  const MapBox view = box_for_view(recipe.centre_lat, recipe.centre_lon, recipe.range);
  return recipe.limit ? intersect(view, *recipe.limit) : view;
}

maps::MapView BuiltMap::view() const {
  return {points, record_count(), labels, label_count(), names,
          static_cast<int>(names.size()) - 1};
}

BuiltMap build_map(const MapRecipe& recipe, const MapSources& sources) {
  const MapFrame frame = frame_for_box(data_box(recipe));
  std::vector<SourceLine> lines;
  add_lines(lines, sources.shores, FeatureKind::Shore, frame);
  add_lines(lines, sources.rivers, FeatureKind::River, frame);
  add_lines(lines, sources.borders, FeatureKind::Border, frame);
  const ThinnedMap thinned = thin_to_budget(lines, maps::kZorvMaxRecords);

  BuiltMap m;
  m.tolerance = thinned.tolerance;
  m.header.origin_lat = static_cast<float>(frame.origin_lat);
  m.header.origin_lon = static_cast<float>(frame.origin_lon);
  m.header.ppd = static_cast<float>(frame.ppd);
  m.header.center_lat = static_cast<float>(recipe.centre_lat);
  m.header.center_lon = static_cast<float>(recipe.centre_lon);
  m.header.map_range = static_cast<float>(recipe.range);
  m.header.reserved = 1;
  m.header.label[0] = "Decimal LAT  of map ORIGIN";
  m.header.label[1] = "Decimal LONG of map ORIGIN";
  m.header.format_line = "Compressed";

  // Slot 0 is filler: real entries start at 1, which is why the counts are size() - 1.
  m.points.push_back({});
  m.names.push_back({});
  for (const MapFeature& f : thinned.features) {
    // X = 0 marks a feature start and Y then carries the colour, so a shore of three dots takes
    // four records, beginning with {0, 11}.
    m.points.push_back({0, static_cast<std::int16_t>(f.colour)});
    m.names.push_back(f.name);
    // The casts fit: the default frame is at most 3599 by 1799 dots and the lines were clipped to
    // it.
    for (const MapDot& d : f.dots)
      m.points.push_back({static_cast<std::int16_t>(d.x), static_cast<std::int16_t>(d.y)});
  }
  // This is the one extra record that record_count(features) allows for, so the total stays within
  // the budget.
  m.points.push_back({0, -1});
  m.names.push_back("Labels follow");

  LabelRules rules;
  rules.top_range = recipe.label_top;
  rules.smallest_range = recipe.label_smallest;
  rules.max_labels = maps::kZorvMaxLabels;
  rules.centre_lat = recipe.centre_lat;
  m.labels.push_back({});
  for (const MapLabel& l : place_labels(sources.places, frame, rules))
    m.labels.push_back({l.name, static_cast<float>(l.where.lat), static_cast<float>(l.where.lon),
                        static_cast<float>(l.range)});
  return m;
}

// The numbers are narrowed to float as in the header, so entry and file agree.
std::string map_list_entry(const MapRecipe& recipe) {
  using text::number_text;
  return recipe.name + "," + number_text(static_cast<float>(recipe.centre_lat)) + "," +
         number_text(static_cast<float>(recipe.centre_lon)) + "," +
         number_text(static_cast<float>(recipe.range)) + "," + recipe.comment;
}

}  // namespace zorv::mkmap
