/*
 * Flips map feature flags from a menu key and returns the smallest redraw that shows the change.
 * Switching calls, headings or labels on only adds to the picture, while switching them off needs
 * the whole map to erase them.
 */
#include "station/display/feature_menu.hpp"

#include "common/platform/screen.hpp"
#include "common/text/basic.hpp"

namespace zorv::display {

RedrawAnswer apply_feature_key(maps::FeatureFlags& f, std::string_view key, bool tint_allowed) {
  if (key.empty() || key == "\r") return RedrawAnswer::Nothing;
  if (key.size() != 1) return RedrawAnswer::Map;
  switch (text::ucase(key)[0]) {
    case 'A':
      f.all = !f.all;
      if (f.all) {
        f.brdrs = f.calls = f.headings = f.labels = f.roads = f.water = true;
        f.dim = false;
      } else {
        // Switching All off leaves borders, calls and headings as they are.
        f.labels = f.roads = f.water = false;
      }
      break;
    case 'B':
      f.brdrs = !f.brdrs;
      break;
    case 'C':
      f.calls = !f.calls;
      // Switched off, this falls through to the full redraw at the end.
      if (f.calls) return RedrawAnswer::Symbols;
      break;
    case 'D':
      f.dim = !f.dim;
      break;
    case 'H':
      f.headings = !f.headings;
      if (f.headings) return RedrawAnswer::Symbols;
      break;
    case 'L':
      f.labels = !f.labels;
      if (f.labels) return RedrawAnswer::Labels;
      break;
    case 'R':
      f.roads = !f.roads;
      break;
    case '*':
      f.rr = !f.rr;
      break;
    case 'W':
      f.water = !f.water;
      break;
    case 'T':
      // Without tint support the flag stays put, yet the map is still redrawn.
      if (tint_allowed) f.tint = !f.tint;
      break;
    default:
      break;
  }
  return RedrawAnswer::Map;
}

void apply_tint(platform::Screen& s, const maps::FeatureFlags& f) {
  if (f.tint) {
    s.color(8, 15);
  } else {
    s.color(15, 0);
  }
}

}  // namespace zorv::display
