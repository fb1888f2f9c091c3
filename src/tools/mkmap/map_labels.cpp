/*
 * Chooses the text and display range of each town label. place_labels takes the towns in order of
 * population, gets the text from label_name and a first range from label_range_for, then halves
 * the range until overlap finds no clash. A label once placed is not moved again, so the order
 * decides who gets the room.
 */
#include "tools/mkmap/map_labels.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zorv::mkmap {

namespace {

constexpr double kAspect = 1.37143;
constexpr double kCellWidth = 8;
constexpr double kCellHeight = 14;
constexpr double kGapX = 8;  // clear space beside a label, pixels
constexpr double kGapY = 2;

constexpr std::size_t kNameLength = 12;

struct Shortening {
  std::string_view word;
  std::string_view short_word;
};
// Matched against whole words with exact case.
constexpr std::array<Shortening, 16> kShortenings{{
    {"Saint", "St"}, {"Sainte", "Ste"}, {"Mount", "Mt"}, {"Fort", "Ft"},
    {"North", "N"}, {"South", "S"}, {"East", "E"}, {"West", "W"},
    {"Heights", "Hts"}, {"Springs", "Spgs"}, {"Beach", "Bch"}, {"Village", "Vlg"},
    {"Junction", "Jct"}, {"Park", "Pk"}, {"City", "Cy"}, {"Island", "I"},
}};

// Repeated, leading and trailing spaces yield no empty words.
std::vector<std::string> words_of(std::string_view s) {
  std::vector<std::string> words;
  std::string word;
  for (char c : s) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::string joined(const std::vector<std::string>& words) {
  std::string s;
  for (const std::string& w : words) s += (s.empty() ? "" : " ") + w;
  return s;
}

struct Placed {
  double x = 0;  // dots of the map frame
  double y = 0;
  // Text length in characters; overlap turns it into pixels with kCellWidth.
  double chars = 0;
  double range = 0;
};

// Do two labels overprint at display range r? Pixel scales at r: 10000/r per degree down.
bool overlap(const Placed& a, const Placed& b, double r, double ppd, double sideways) {
  // At 100 dots per degree and range 50 this is 200 / 100 = 2 pixels per dot. Text keeps its pixel
  // size while points spread out as r falls, which is why halving the range separates labels.
  const double down = 10000 / r / ppd;  // pixels per dot
  const double across = down * sideways;
  const double ax = a.x * across, bx = b.x * across;
  const double ay = a.y * down, by = b.y * down;
  // Text occupies [x - 8 x chars, x] across and one cell down, centred on the point.
  const bool apart_x =
      ax + kGapX <= bx - kCellWidth * b.chars || bx + kGapX <= ax - kCellWidth * a.chars;
  // Needs 16 pixels: at 2 pixels per dot, labels 8 dots apart are clear and 7 dots apart are not.
  const bool apart_y = std::abs(ay - by) >= kCellHeight + kGapY;
  return !(apart_x || apart_y);
}

}  // namespace

double label_range_for(long population) {
  constexpr std::array<std::pair<long, double>, 7> kSteps{{{1000000, 2048},
                                                           {500000, 1024},
                                                           {250000, 512},
                                                           {100000, 256},
                                                           {50000, 128},
                                                           {20000, 64},
                                                           {10000, 32}}};
  // The steps run downwards, so the first match is the largest range: 60000 people give 128.
  for (const auto& [people, range] : kSteps)
    if (population >= people) return range;
  return population > 0 ? 16 : 8;
}

std::string label_name(std::string_view name) {
  std::string flat;
  for (char c : name) flat += c == ',' ? ' ' : c;
  std::vector<std::string> words = words_of(flat);
  // Shortens from the last word back and stops once the name fits: "North Myrtle Beach" becomes
  // "North Myrtle Bch" (16), then "N Myrtle Bch" (12).
  for (std::size_t i = words.size(); i-- > 0 && joined(words).size() > kNameLength;) {
    for (const Shortening& s : kShortenings)
      if (words[i] == s.word) words[i] = s.short_word;
  }
  std::string s = joined(words);
  // Dropping the spaces first saves letters from the cut: "San Luis Obispo" ends as
  // "SanLuisObisp".
  if (s.size() > kNameLength) std::erase(s, ' ');
  return s.substr(0, kNameLength);
}

std::vector<MapLabel> place_labels(std::vector<Place> places, const MapFrame& frame,
                                   const LabelRules& rules) {
  // The stable sort keeps towns of equal population in source order, so the same input gives the
  // same labels.
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return a.population > b.population; });
  // One cosine, taken at the map's centre, serves the whole map.
  const double sideways = kAspect * std::cos(rules.centre_lat * std::numbers::pi / 180);
  std::vector<MapLabel> labels;
  std::vector<Placed> placed;
  for (const Place& place : places) {
    if (labels.size() >= rules.max_labels) break;
    const DotPoint d = to_dots(frame, place.where);
    if (d.x < 1 || d.y < 0 || d.x > frame.width || d.y > frame.height) continue;
    const std::string name = label_name(place.name);
    if (name.empty()) continue;
    Placed candidate{d.x, d.y, static_cast<double>(name.size()), 0};
    for (double r = std::min(label_range_for(place.population), rules.top_range);
         r >= rules.smallest_range; r /= 2) {
      const bool clear = std::none_of(placed.begin(), placed.end(), [&](const Placed& p) {
        // Two labels appear together only up to the smaller of their ranges, and are closest on
        // screen exactly there. A candidate at 256 is therefore tested against a label of range 64
        // at 64.
        return overlap(candidate, p, std::min(r, p.range), frame.ppd, sideways);
      });
      if (clear) {
        candidate.range = r;
        break;
      }
    }
    // Range 0 means no tried range was clear; the town is left out and uses up no label slot.
    if (candidate.range == 0) continue;
    placed.push_back(candidate);
    labels.push_back({name, place.where, candidate.range});
  }
  return labels;
}

}  // namespace zorv::mkmap
